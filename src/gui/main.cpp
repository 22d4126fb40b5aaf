// The desktop program. Its data files live in the folder of the executable, or in the user's
// data folder when that folder is read-only.
#include <QApplication>
#include <QFont>
#include <iostream>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/form_main.h"
#include "app/interface_language.h"
#include "settings/interface_languages.h"
#include "app/unattended_start.h"
#include "support/dialogs.h"
#include "settings/keychain_password_store.h"
#include "support/qt_translations.h"

// Starts the desktop program. It reads the command line and sets up passwords, the data folder and
// the interface language. It then either runs an unattended job that reports to standard error and
// returns its exit code, or builds the main window and runs the Qt event loop.
int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const quintela::TCommandLine commandLine = quintela::ParseCommandLine(args);
    // Runs before the QApplication is built, so its choice is in place when Qt starts.
    quintela::gui::ChooseUnattendedPlatform(commandLine);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintela"));
    quintela::gui::UseKeychainForPasswords(true);
    const quintela::gui::TDataFolder data = quintela::gui::ChooseDataFolder(QCoreApplication::applicationDirPath());
    // From here on, the chosen data folder holds the data files, and it is not always the
    // executable's folder.
    const std::filesystem::path& programDir = data.Path;
    // The language goes first: every window takes its texts when it is made.
    const quintela::gui::TInterfaceLanguage language = quintela::gui::SetUpInterfaceLanguage(
        app, quintela::gui::RunningProgramFile(), programDir / "Quintela_5r50.frm", commandLine.NoLanguage);
    if (language.Current == quintela::BaseLanguage) quintela::gui::InstallQtTranslations(app);
    // A language that fails to load does not stop the start. An unattended run has no window, so
    // there the error goes to standard error instead of a box.
    if (!language.LoadError.isEmpty()) {
        if (quintela::gui::IsUnattendedStart(commandLine))
            std::cerr << language.LoadError.toStdString() << "\n";
        else
            quintela::gui::ShowErrorBox(nullptr, language.LoadError);
    }
    // True only when the data lives in a separate folder that has no settings file yet. It is
    // checked before the window is built and the event loop runs.
    const bool firstStartThere = data.Separate && !std::filesystem::exists(programDir / "Quintela_5r50.ini");

    if (quintela::gui::IsUnattendedStart(commandLine))
        return quintela::gui::RunUnattended(programDir, commandLine, std::cerr);

    quintela::gui::TFormMain window(programDir, commandLine);
    if (window.ProgramEnded()) return 0;
    window.ShowRestored();
    if (firstStartThere) quintela::gui::ShowInfoBox(&window, quintela::gui::SeparateDataFolderNotice(programDir));
    const int code = app.exec();
    return code;
}
