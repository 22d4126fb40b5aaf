// "Справка": found beside the program for the layout's language, enabled while the help exists
// and nothing runs, opening the contents page; the method description window shows the
// help's page of the method.
#include <QTextBrowser>
#include <QUrl>

#include "app/help_commands.h"
#include "shot_folder.h"
#include "stats/filter_help_window.h"
#include "stats_fixture.h"

namespace quintela::gui::test {
namespace {

namespace fs = std::filesystem;

// The repository's own help, as the built program has it in its "help" sub-folder.
const fs::path SourceHelp = QUINTELA_HELP_DIR;

class HelpCommandsTest : public TStatsPageTest {
  protected:
    THelpCommands& Help() const {
        for (const auto& part : Window->Parts())
            if (auto* help = dynamic_cast<THelpCommands*>(part.get())) return *help;
        throw std::logic_error("no help part");
    }
    // A program folder whose help sub-folder holds the contents of the named languages.
    fs::path ProgramWithHelp(const std::vector<std::string>& abbreviations) const {
        const fs::path program = Dir.Path() / "program";
        fs::create_directories(program);
        for (const std::string& abbreviation : abbreviations) {
            const fs::path folder = program / "help" / ("Vorpan_" + abbreviation);
            fs::create_directories(folder);
            quintela::test::WriteFileBytes(folder / "index.htm", "<html><body>" + abbreviation + "</body></html>");
        }
        return program;
    }
};

TEST_F(HelpCommandsTest, EnabledWhileTheHelpExistsAndNothingRunsAndOpensItsContents) {
    OpenWithDraws(0);
    QAction* action = Action(QStringLiteral("GetHelp"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Справка");
    EXPECT_EQ(action->statusTip(), "Вызов файла справки");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F1));

    struct Case {
        const char* Name;
        std::vector<std::string> Installed;
        int Language;
        const char* Opened;  // relative to the program folder; empty: disabled
    };
    const Case cases[] = {
        {"no help", {}, 1049, ""},
        {"Russian", {"RUS", "ENU"}, 1049, "help/Vorpan_RUS/index.htm"},
        {"English", {"RUS", "ENU"}, 1033, "help/Vorpan_ENU/index.htm"},
        {"English missing", {"RUS"}, 1033, "help/Vorpan_RUS/index.htm"},
        {"Russian missing", {"ENU"}, 1049, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Dir.Path() / "program");
        const fs::path program = ProgramWithHelp(c.Installed);
        Help().LocateHelp(program, c.Language);
        Script.ClearRecords();
        Window->Actions().UpdateAll();
        const bool exists = *c.Opened != '\0';
        EXPECT_EQ(action->isEnabled(), exists);
        EXPECT_EQ(Window->Actions().Trigger("GetHelp"), exists);
        const std::vector<QString> expected =
            exists ? std::vector<QString>{QString::fromStdString((program / c.Opened).string())} : std::vector<QString>{};
        EXPECT_EQ(Script.OpenedFiles(), expected);
        if (!exists) continue;

        Window->Engine().Busy().Raise();
        EXPECT_FALSE(action->isEnabled()) << "while busy";
        EXPECT_FALSE(Window->Actions().Trigger("GetHelp"));
        Window->Engine().Busy().Lower();
        EXPECT_TRUE(action->isEnabled()) << "after work";
    }
}

TEST_F(HelpCommandsTest, TheDescriptionWindowShowsTheMethodsPageOfTheHelp) {
    OpenWithDraws(0);
    Help().LocateHelp(SourceHelp.parent_path(), 1049);
    ASSERT_TRUE(Help().Help().Exists);
    ASSERT_TRUE(SelectMethod("NUMS"));
    QUrl shown;
    QString text;
    Script.HandleDialog([&](QDialog& dialog) {
        QTextBrowser* browser = dynamic_cast<TFormFilterHelp&>(dialog).Browser();
        shown = browser->source();
        text = browser->toPlainText();
        if (!ShotFolder().isEmpty()) ShootDialog(dialog, QStringLiteral("help_method_page"));
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("FiltersInfo"));
    EXPECT_EQ(fs::path(shown.toLocalFile().toStdString()), SourceHelp / "Vorpan_RUS" / "Filters_1049_NUMS.htm");
    EXPECT_TRUE(text.contains("Код: NUMS")) << text.toStdString();
    EXPECT_TRUE(text.contains("Группа: { num } Числа тиража")) << text.toStdString();
    EXPECT_FALSE(text.contains("Описание метода не установлено.")) << "the page, not the summary";
}

}  // namespace
}  // namespace quintela::gui::test
