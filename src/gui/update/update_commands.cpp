/*
 * Connects program updating to the window. The constructor gives the start-up sequence its
 * update-check and restart hooks, and CreateActions adds the manual command to the service menu.
 * CheckAndInstall gathers the update keys, the program location and the running version, then
 * hands the search, the offer dialog and the installation to the update service. When the manual
 * command gets urInstalled, it starts a new instance and closes the window.
 */
#include "update/update_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "app/engine.h"
#include "app/interface_language.h"
#include "settings/interface_languages.h"
#include "app/main_menus.h"
#include "app/startup_sequence.h"
#include "support/action_registry.h"
#include "support/busy_counter.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "update/update_offer_dialog.h"
#include "update/update_service.h"
#include "update/update_settings.h"

namespace quintela::gui {

namespace {

// Pairs the language's abbreviation with its index, because the service's language record takes
// both.
TUpdateLanguage LanguageOf(int language) { return {LanguageAbbreviation(language), language}; }

}  // namespace

TUpdateCommands::TUpdateCommands(TPageHost& host) : TMainPart(host) {
    // The description is wanted in the language the program shows, which may differ from
    // the layout's when that one has no module.
    host.StartupHooks().CheckForUpdates = [this](int mode, int) {
        // Mode 1 asks for a silent check; any other mode lets messages be shown.
        return CheckAndInstall(mode == 1, RunningInterfaceLanguage().Current);
    };
    host.StartupHooks().RestartProgram = [] { RestartThisProgram(); };
}

void TUpdateCommands::CreateActions() {
    QAction* action = Host().Actions().Add(TActionSpec(QStringLiteral("CheckUpdate"), Ui("Поиск обновлений"),
                                                       [this] {
                                                           const int language = RunningInterfaceLanguage().Current;
                                                           // Only after an installed update is a new instance
                                                           // started first, and then this window is closed.
                                                           if (CheckAndInstall(false, language) == urInstalled) {
                                                               Host().StartupHooks().RestartProgram();
                                                               Host().Window()->close();
                                                           }
                                                       }));
    action->setStatusTip(Ui("Поиск и установка обновлений программы"));
    Host().Menus().Add(menus::Service, action);
}

int TUpdateCommands::CheckAndInstall(bool silent, int language) {
    TEngine& engine = Host().Engine();
    // An installed package is updated by the system's package manager.
    if (!QFileInfo(QCoreApplication::applicationDirPath()).isWritable()) {
        if (!silent)
            ShowInfoBox(Host().Window(), Ui("Программа установлена в папку только для чтения: "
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
    // The engine stays busy through the search, the offer dialog and the installation.
    TBusyScope busy(engine.Busy(), engine.Port());
    // The offer callback returns the user's consent, true only when the dialog is accepted with
    // Install.
    TUpdateService service(settings, fetch, engine.Port(), [this](const TUpdateOffer& offer) {
        TUpdateOfferDialog dialog(Host().Window(), offer);
        return ExecModal(dialog) == QDialog::Accepted;
    });
    return service.CheckAndInstall(silent, LanguageOf(language));
}

void RestartThisProgram() {
    // The new process gets the single argument restart and runs on independently of this one.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("restart")});
}

}  // namespace quintela::gui
