#include "app/help_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "app/engine.h"
#include "app/interface_language.h"
#include "app/introduction_dialog.h"
#include "app/introduction_links.h"
#include "app/main_menus.h"
#include "support/action_registry.h"
#include "support/dialog_script.h"
#include "support/dialogs.h"
#include "support/ui_text.h"
#include "systems/system_link.h"

namespace quintela::gui {

THelpCommands::THelpCommands(TPageHost& host) : TMainPart(host) {
    host.StartupHooks().ShowIntroduction = [this] { return ShowIntroduction(); };
}

void THelpCommands::CreateActions() {
    QAction* action = Host().Actions().Add(TActionSpec(QStringLiteral("GetHelp"), Ui("Справка"),
                                                       [this] { OpenHelp(); })
                                               .EnabledWhen([this] { return FHelp.Exists; })
                                               .WithShortcut(QKeySequence(Qt::Key_F1)));
    action->setStatusTip(Ui("Вызов файла справки"));
    Host().Menus().Add(menus::Help, action);
}

void THelpCommands::RestoreLayout() {
    LocateHelp(RunningProgramFolder(), RunningInterfaceLanguage().Current);
}

void THelpCommands::LocateHelp(const std::filesystem::path& programFolder, int language) {
    FHelp = FindHelpFileForLanguage(programFolder, language);
    Host().Engine().Stats().SetHelpFile(HelpLinkTarget(FHelp));
}

void THelpCommands::OpenHelp() {
    // The unpacked help opens at its contents; a packed one goes to the desktop's viewer whole.
    std::filesystem::path target = HelpContentsPage(FHelp.Path);
    if (target.empty()) target = FHelp.Path;
    const QString file = QString::fromStdString(target.string());
    // Tests drive the commands with a script: nothing is started outside the program then.
    if (TDialogScript* script = TDialogScript::Active()) {
        script->RecordOpenedFile(file);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        ShowErrorBox(Host().Window(), Ui("Не удалось открыть файл справки \"%1\".").arg(file));
}

bool THelpCommands::ShowIntroduction() {
    TIntroductionDialog dialog(
        Host().Window(), FHelp.Exists, ReadIntroductionLinks(Host().Engine().Settings().Path()), [this] { OpenHelp(); },
        [this](const QString& address) { OpenPage(address); });
    ExecModal(dialog);
    return dialog.DoNotShowAgain();
}

void THelpCommands::OpenPage(const QString& address) {
    const std::optional<QUrl> url = WebLink(address);
    if (!url) {
        ShowErrorBox(Host().Window(), Ui(LinkRefusedText));
        return;
    }
    if (TDialogScript* script = TDialogScript::Active()) {
        script->RecordOpenedFile(url->toString());
        return;
    }
    QDesktopServices::openUrl(*url);
}

std::filesystem::path RunningProgramFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace quintela::gui
