#include "app/interface_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include "settings/interface_languages.h"
#include "core/ui_texts.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

TInterfaceLanguage& Running() {
    static TInterfaceLanguage language{{}, BaseLanguage, BaseLanguage, {BaseLanguage}, {}, nullptr};
    return language;
}

}  // namespace

TInterfaceLanguage SetUpInterfaceLanguage(QCoreApplication& app, const std::filesystem::path& programFile,
                                          const std::filesystem::path& layoutFile, bool noLanguage) {
    TInterfaceLanguage language;
    language.ProgramFile = programFile;
    language.Requested = RequestedLanguage(layoutFile, noLanguage);
    language.Current = BaseLanguage;
    language.Available = AvailableLanguages(programFile);
    const std::filesystem::path module = LanguageModulePath(programFile, language.Requested);
    std::error_code error;
    if (language.Requested != BaseLanguage && !LanguageAbbreviation(language.Requested).empty() &&
        std::filesystem::is_regular_file(module, error)) {
        auto* translator = new QTranslator(&app);
        if (translator->load(ToQ(module.string()))) {
            QCoreApplication::installTranslator(translator);
            language.Current = language.Requested;
            language.Translator = translator;
        } else {
            delete translator;
            language.LoadError = Ui("Не удалось загрузить языковый модуль \"%1\"!\n\n%2")
                                     .arg(ToQ(module.string()), Ui("Файл не является языковым модулем."));
        }
    }
    // The engine's texts go through the same module.
    if (language.Translator)
        SetTextTranslator([](const char* text) { return QCoreApplication::translate(UiContext, text).toStdString(); });
    else
        SetTextTranslator({});
    Running() = language;
    return language;
}

const TInterfaceLanguage& RunningInterfaceLanguage() { return Running(); }

std::filesystem::path RunningProgramFile() {
    return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace quintela::gui
