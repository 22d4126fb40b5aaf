// The desktop program. Its data files live in the folder of the executable.
#include <QApplication>
#include <QFont>
#include <string>
#include <vector>

#include "app/form_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintela"));

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();

    quintela::gui::TFormMain window(programDir, quintela::ParseCommandLine(args));
    if (window.ProgramEnded()) return 0;
    window.ShowRestored();
    const int code = app.exec();
    return code;
}
