#include "app/language_commands.h"

#include <QAction>
#include <QWidget>

#include "app/engine.h"
#include "app/interface_language.h"
#include "settings/interface_languages.h"
#include "app/main_menus.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace keys = main_window_keys;

TLanguageCommands::TLanguageCommands(TPageHost& host) : TMainPart(host) {}

void TLanguageCommands::CreateActions() {
    const QString menu = menus::Service + QStringLiteral("/Язык интерфейса");
    for (const int language : RunningInterfaceLanguage().Available) {
        const QString name = QStringLiteral("InterfaceLanguage") + ToQ(LanguageAbbreviation(language));
        QAction* action = Host().Actions().Add(TActionSpec(name, ToQ(LanguageName(language)), [this, language] {
                                                   Choose(language);
                                               })
                                                   .InRadioGroup(QStringLiteral("InterfaceLanguage"))
                                                   .CheckedWhen([language] {
                                                       return RunningInterfaceLanguage().Current == language;
                                                   }));
        Host().Menus().Add(menu, action);
    }
}

void TLanguageCommands::Choose(int language) {
    if (language == RunningInterfaceLanguage().Current) return;
    const std::filesystem::path module = LanguageModulePath(RunningInterfaceLanguage().ProgramFile, language);
    std::error_code error;
    if (language != BaseLanguage && !std::filesystem::is_regular_file(module, error)) {
        ShowErrorBox(Host().Window(), Ui("Языковый модуль \"%1\" не найден!").arg(ToQ(module.string())));
        return;
    }
    Host().WriteLayoutInt(QString::fromUtf8(keys::Language), language);
    Host().StartupHooks().RestartProgram();
    Host().Window()->close();
}

}  // namespace quintela::gui
