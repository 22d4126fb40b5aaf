// The interface language: the module loaded at start-up, no-language, a broken module, and
// the menu "Язык интерфейса" that switches by restarting.
#include <QMenu>
#include <QTranslator>

#include "app/engine.h"
#include "app/interface_language.h"
#include "settings/interface_languages.h"
#include "gui_fixture.h"
#include "support/ui_text.h"

namespace quintela::gui::test {
namespace {

namespace fs = std::filesystem;

// The built-in text of the missing-module message, with %1 for the module path. Comparing Ui()
// with it shows whether a translation replaced the built-in texts.
const QString NotFound = QStringLiteral("Языковый модуль \"%1\" не найден!");

class LanguageCommands : public TMainWindowTest {
  protected:
    // The program sits in a subfolder of Dir, so removing that subfolder clears the installed
    // modules without touching the layout file in Dir.
    fs::path ProgramFile() const { return Dir / "program" / "Quintela_5r50"; }
    fs::path Layout() const { return Dir / "Quintela_5r50.frm"; }

    // Copies the test language module into place as language 1033 beside the program.
    // std::filesystem::copy_file without options fails when the target already exists, which is
    // why the case loop removes the folder before installing.
    void InstallModule() {
        fs::create_directories(ProgramFile().parent_path());
        fs::copy_file(QUINTELA_LANGUAGE_MODULE, LanguageModulePath(ProgramFile(), 1033));
    }
    // Keeps the result in the fixture so that TearDown can remove and free the translator it
    // installed.
    TInterfaceLanguage SetUpLanguage(bool noLanguage) {
        Language = SetUpInterfaceLanguage(*QCoreApplication::instance(), ProgramFile(), Layout(), noLanguage);
        return Language;
    }
    // The window is closed before the translator is removed. The language is then reset to
    // no-language from a folder without modules, so later tests in the same process start from the
    // built-in texts.
    void TearDown() override {
        Close();
        if (Language.Translator) {
            QCoreApplication::removeTranslator(Language.Translator);
            delete Language.Translator;
        }
        // The next tests run with the built-in texts and no modules.
        SetUpInterfaceLanguage(*QCoreApplication::instance(), Dir / "none" / "Quintela_5r50", Layout(), true);
    }

    TInterfaceLanguage Language;
};

TEST_F(LanguageCommands, TheModuleOfTheRequestedLanguageReplacesTheTexts) {
    struct TCase {
        const char* Name;
        bool Module;
        const char* Layout;
        bool NoLanguage;
        int Current;
        bool English;
    };
    // 1049 is the built-in language and is always listed; 1033 is listed only when its module is
    // installed. In the no-language case the stored 1033 is ignored and 1049 stays current.
    const TCase cases[] = {
        {"English by default", true, "", false, 1033, true},
        {"Russian chosen", true, "[TFormMain]\r\nLanguage=1049\r\n", false, 1049, false},
        {"no-language ignores the key", true, "[TFormMain]\r\nLanguage=1033\r\n", true, 1049, false},
        {"no module: built-in texts, silently", false, "", false, 1049, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(ProgramFile().parent_path());
        fs::create_directories(ProgramFile().parent_path());
        if (c.Module) InstallModule();
        quintela::test::WriteFileBytes(Layout(), c.Layout);
        const TInterfaceLanguage language = SetUpLanguage(c.NoLanguage);
        EXPECT_EQ(language.Current, c.Current);
        // Even the no-module case sets no LoadError: a missing module is passed over silently.
        EXPECT_TRUE(language.LoadError.isEmpty());
        EXPECT_EQ(RunningInterfaceLanguage().Current, c.Current);
        // The built-in message survives exactly when English was not loaded.
        EXPECT_EQ(Ui("Языковый модуль \"%1\" не найден!") == NotFound, !c.English);
        EXPECT_EQ(language.Available, c.Module ? std::vector<int>({1033, 1049}) : std::vector<int>({1049}));
        // The translator of each case is removed so the next case starts from the built-in texts.
        // Nulling the pointer keeps TearDown from deleting it a second time.
        if (Language.Translator) {
            QCoreApplication::removeTranslator(Language.Translator);
            delete Language.Translator;
            Language.Translator = nullptr;
        }
    }
}

// A module file that is not a translation leaves 1049 current. The LoadError starts with the
// failure text and contains the module's full path.
TEST_F(LanguageCommands, ABrokenModuleKeepsTheBuiltInTextsAndSaysWhy) {
    fs::create_directories(ProgramFile().parent_path());
    quintela::test::WriteFileBytes(LanguageModulePath(ProgramFile(), 1033), "not a translation file");
    const TInterfaceLanguage language = SetUpLanguage(false);
    EXPECT_EQ(language.Current, 1049);
    EXPECT_TRUE(language.LoadError.startsWith("Не удалось загрузить языковый модуль \"")) << language.LoadError.toStdString();
    EXPECT_TRUE(language.LoadError.contains(QString::fromStdString(LanguageModulePath(ProgramFile(), 1033).string())));
    EXPECT_EQ(Ui("Языковый модуль \"%1\" не найден!"), NotFound);
}

// The layout asks for 1033, but there is no module. The menu then holds only the Russian item,
// ticked, placed in the single menu "Язык интерфейса".
TEST_F(LanguageCommands, WithoutModulesTheMenuHoldsTheBaseLanguageTicked) {
    quintela::test::WriteFileBytes(Layout(), "[TFormMain]\r\nLanguage=1033\r\n");
    SetUpLanguage(false);
    Open();
    QAction* russian = Action(QStringLiteral("InterfaceLanguageRUS"));
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(Window->Actions().Find(QStringLiteral("InterfaceLanguageENU")), nullptr);
    EXPECT_EQ(russian->text(), "Русский");
    EXPECT_TRUE(russian->isChecked());
    QStringList menus;
    for (QObject* place : russian->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(place)) menus << menu->title();
    EXPECT_EQ(menus, QStringList{"Язык интерфейса"});
}

TEST_F(LanguageCommands, ChoosingAnotherLanguageStoresItAndRestarts) {
    InstallModule();
    quintela::test::WriteFileBytes(Layout(), "[TFormMain]\r\nLanguage=1049\r\n");
    SetUpLanguage(false);
    Open();
    int restarts = 0;
    // A counter replaces the restart hook, so a successful switch is observed without the test
    // process restarting.
    Window->StartupHooks().RestartProgram = [&restarts] { ++restarts; };
    QAction* english = Action(QStringLiteral("InterfaceLanguageENU"));
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->text(), "English");
    EXPECT_FALSE(english->isChecked());
    EXPECT_TRUE(Action(QStringLiteral("InterfaceLanguageRUS"))->isChecked());

    // The current one does nothing.
    ASSERT_TRUE(Window->Actions().Trigger("InterfaceLanguageRUS"));
    EXPECT_EQ(restarts, 0);

    // A module that went missing meanwhile is reported, nothing is stored.
    fs::rename(LanguageModulePath(ProgramFile(), 1033), Dir / "away.lng");
    ASSERT_TRUE(Window->Actions().Trigger("InterfaceLanguageENU"));
    EXPECT_EQ(restarts, 0);
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Text, NotFound.arg(QString::fromStdString(LanguageModulePath(ProgramFile(), 1033).string())));
    EXPECT_EQ(Window->ReadLayoutInt(QStringLiteral("Language"), 0), 1049);

    fs::rename(Dir / "away.lng", LanguageModulePath(ProgramFile(), 1033));
    ASSERT_TRUE(Window->Actions().Trigger("InterfaceLanguageENU"));
    // Once the module is back, one trigger stores 1033 and asks for exactly one restart.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Window->ReadLayoutInt(QStringLiteral("Language"), 0), 1033);

    // Not while the program works.
    Window->Engine().Busy().Raise();
    Window->Actions().UpdateAll();
    EXPECT_FALSE(english->isEnabled());
    Window->Engine().Busy().Lower();
}

}  // namespace
}  // namespace quintela::gui::test
