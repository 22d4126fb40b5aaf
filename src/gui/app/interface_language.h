// The interface language of the running program: chosen at start-up, before the first window
// is made, from the command line and the layout file; its module is loaded into the
// application as a translator. Changing it takes a restart.
#pragma once
#include <QString>
#include <filesystem>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace quintela::gui {

struct TInterfaceLanguage {
    std::filesystem::path ProgramFile;  // the modules are beside it
    int Requested = 0;
    int Current = 0;              // the requested one when its module was loaded, else the base
    std::vector<int> Available;   // AvailableLanguages of the program file
    QString LoadError;            // the message when a module exists but could not be loaded
    QTranslator* Translator = nullptr;  // the module's, owned by the application
};

// Loads the module of the requested language into the application. A language without a
// module keeps the built-in texts silently; a module that does not load keeps them too and
// leaves the message in LoadError.
TInterfaceLanguage SetUpInterfaceLanguage(QCoreApplication& app, const std::filesystem::path& programFile,
                                          const std::filesystem::path& layoutFile, bool noLanguage);

// What SetUpInterfaceLanguage chose; before it ran, the base language alone.
const TInterfaceLanguage& RunningInterfaceLanguage();

// The program's own file.
std::filesystem::path RunningProgramFile();

}  // namespace quintela::gui
