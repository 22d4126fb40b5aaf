#include "update/update_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/startup_sequence.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/busy_counter.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "net/http_client.h"
#include "net/net_settings.h"
#include "update/update_offer_dialog.h"
#include "update/update_service.h"
#include "update/update_settings.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

TUpdateLanguage LanguageOf(int language) {
    if (language == keys::LanguageEnglish) return {"ENU", language};
    if (language == keys::LanguageRussian) return {"RUS", language};
    return {"", language};
}

}  // namespace

TUpdateCommands::TUpdateCommands(TPageHost& host) : TMainPart(host) {
    host.StartupHooks().CheckForUpdates = [this](int mode, int language) {
        return CheckAndInstall(mode == 1, language);
    };
    host.StartupHooks().RestartProgram = [] { RestartThisProgram(); };
}

void TUpdateCommands::CreateActions() {
    QAction* action = Host().Actions().Add(TActionSpec(QStringLiteral("CheckUpdate"), QStringLiteral("Поиск обновлений"),
                                                       [this] {
                                                           const int language = Host().ReadLayoutInt(
                                                               QString::fromUtf8(keys::Language), keys::LanguageEnglish);
                                                           if (CheckAndInstall(false, language) == urInstalled) {
                                                               Host().StartupHooks().RestartProgram();
                                                               Host().Window()->close();
                                                           }
                                                       }));
    action->setStatusTip(QStringLiteral("Поиск и установка обновлений программы"));
    Host().Menus().Add(menus::Service, action);
}

int TUpdateCommands::CheckAndInstall(bool silent, int language) {
    TEngine& engine = Host().Engine();
    // An installed package is updated by the system's package manager.
    if (!QFileInfo(QCoreApplication::applicationDirPath()).isWritable()) {
        if (!silent)
            ShowInfoBox(Host().Window(), QStringLiteral("Программа установлена в папку только для чтения: "
                                                        "обновления устанавливаются средствами системы."));
        return urNone;
    }
    const TUpdateKeys keys = ReadUpdateKeys(engine.Settings().Path());
    TUpdateSettings settings;
    settings.ConfigLocation = keys.ConfigLocation;
    settings.PublicKey = keys.PublicKey;
    settings.ProgramFolder = engine.ProgramDir();
    settings.ProgramFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    settings.RunningVersion = QUINTELA_VERSION;
    // The network settings' trusted authorities and time-outs; certificates are always verified.
    const THttpsFetch fetch = [iniPath = engine.Settings().Path()](const std::string& url,
                                                                   const std::filesystem::path& file) {
        HttpGetToFile(url, file, NetOptions(ReadNetSettings(iniPath)));
    };
    TBusyScope busy(engine.Busy(), engine.Port());
    TUpdateService service(settings, fetch, engine.Port(), [this](const TUpdateOffer& offer) {
        TUpdateOfferDialog dialog(Host().Window(), offer);
        return ExecModal(dialog) == QDialog::Accepted;
    });
    return service.CheckAndInstall(silent, LanguageOf(language));
}

void RestartThisProgram() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("restart")});
}

}  // namespace quintela::gui
