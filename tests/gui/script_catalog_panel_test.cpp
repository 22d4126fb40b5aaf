// The scenario catalog panel on the "Сценарий" page: its controls, the switch that shows it,
// the commands' rules and ticks on listed entries, and the properties dialog.
#include "catalog/script_catalog_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <stdexcept>

#include "catalog/script_catalog_commands.h"
#include "catalog/script_public_dialog.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "scenario_fixture.h"

namespace quintela::gui::test {
namespace {

// Adds to the scenario page fixture a way to reach the catalog panel through the window's parts.
class ScriptCatalogPanelTest : public TScenarioPageTest {
  protected:
    // Walks Window->Parts() for the part whose dynamic type is TScriptCatalogCommands. If no part
    // matches it throws logic_error, so the test fails with a message instead of a null
    // dereference.
    TScriptCatalogCommands& Catalog() const {
        for (const auto& part : Window->Parts())
            if (auto* commands = dynamic_cast<TScriptCatalogCommands*>(part.get())) return *commands;
        throw std::logic_error("no catalog commands");
    }
    TScriptCatalogPanel& Panel() const { return Catalog().Panel(); }
    // Reads the .frm data file as raw bytes, so the test can search it for the stored switch.
    std::string FrmText() const { return quintela::test::ReadFileBytes(DataFile(".frm")); }
};

// Builds a public entry titled from its id. Mine and Editable are set only when mine and usable
// both hold: Entry(3, true, true, -1) is editable, while Entry(1, false, true, 0) would be
// neither.
TScriptInfo Entry(int32_t id, bool usable, bool mine, int yourRating) {
    TScriptInfo info;
    info.Id = id;
    info.Title = "Сценарий " + std::to_string(id);
    info.UsableHere = usable;
    info.Mine = info.Editable = mine && usable;
    info.YourRating = yourRating;
    info.Public = true;
    return info;
}

// Checks the panel's object names, its place in the splitter and its eight-item filter. Then it
// checks that the switch hides the panel, stores ScriptLibraryOn=0 and still holds after a reopen.
TEST_F(ScriptCatalogPanelTest, ThePanelSitsUnderTheScenarioListAndItsSwitchIsStored) {
    OpenWith({});
    QWidget* panel = Panel().Widget();
    EXPECT_EQ(panel->objectName(), "pnlOnlineScripts");
    // Index 1 in the splitter is the pane right after the scenario list at index 0.
    EXPECT_EQ(Page().Splitter()->indexOf(panel), 1) << "below lvScript";
    EXPECT_EQ(Panel().List()->objectName(), "lvOnlineScripts");
    QComboBox* filter = Panel().Filter();
    EXPECT_EQ(filter->objectName(), "cbOnlineScriptsFilter");
    ASSERT_EQ(filter->count(), 8);
    EXPECT_EQ(filter->itemText(0), "Скрытые");
    // Of the eight filter items, item 2 is the one selected on open.
    EXPECT_EQ(filter->currentIndex(), 2) << "the default filter";
    EXPECT_TRUE(Panel().Shown());
    EXPECT_TRUE(Action("ScriptLibrary")->isChecked());

    ASSERT_TRUE(Window->Actions().Trigger("ScriptLibrary"));
    EXPECT_FALSE(Panel().Shown());
    EXPECT_FALSE(Action("ScriptLibrary")->isChecked());
    // Turning the switch off writes its key to the .frm file at once, before the window closes.
    EXPECT_NE(FrmText().find("ScriptLibraryOn=0"), std::string::npos);
    // Refresh depends on the panel being shown, so hiding the panel also disables refresh.
    EXPECT_FALSE(Enabled("ScriptLibraryRefresh")) << "refresh needs the panel";
    Close();
    // Close() and Open() rebuild the window from the stored files, so the stored key decides the
    // panel's state at start.
    Open();
    EXPECT_FALSE(Panel().Shown()) << "the key decides at start";
    // With the panel hidden from the start, no message is recorded.
    EXPECT_TRUE(Script.Messages().empty()) << "nothing is asked of the service while hidden";
}

// For each case the test sets whether the scenario has a line and which entry is selected. It then
// checks which of the eleven commands are enabled and which of the three rating items are ticked.
TEST_F(ScriptCatalogPanelTest, CommandRulesAndTicksFollowTheSelectedEntry) {
    OpenWith({});
    // Row 0 is not usable here. Row 1 is usable, not mine and rated 3. Row 2 is usable and mine,
    // with a rating of -1.
    Panel().SetEntries({Entry(1, false, false, 0), Entry(2, true, false, 3), Entry(3, true, true, -1)}, -1);
    struct TCase {
        int Row;  // -1: none selected
        bool Lines;
        std::vector<const char*> On;
        std::vector<const char*> Ticked;
    };
    const std::vector<const char*> all = {
        "ScriptLibraryRefresh", "ScriptLibraryDownload", "ScriptLibraryUpload", "ScriptLibraryReplace",
        "ScriptLibraryDelete",  "ScriptLibraryView",     "ScriptLibraryRates",  "ScriptLibraryRate1",
        "ScriptLibraryRate3",   "ScriptLibraryRate0",    "ScriptLibraryHide"};
    const std::vector<const char*> ratings = {"ScriptLibraryRate1", "ScriptLibraryRate3",
                                              "ScriptLibraryHide"};
    // With no selection, only refresh is on. Row 0 adds view and the rating commands, but not
    // download, upload or Rate0. Row 1, with a line present, adds download, upload and Rate0, and
    // its rating of 3 ticks Rate3. Row 2 enables all eleven, and its -1 ticks Hide.
    const TCase cases[] = {
        {-1, false, {"ScriptLibraryRefresh"}, {}},
        {0,
         false,
         {"ScriptLibraryRefresh", "ScriptLibraryView", "ScriptLibraryRates", "ScriptLibraryRate1",
          "ScriptLibraryRate3", "ScriptLibraryHide"},
         {}},
        {1,
         true,
         {"ScriptLibraryRefresh", "ScriptLibraryDownload", "ScriptLibraryUpload", "ScriptLibraryView",
          "ScriptLibraryRates", "ScriptLibraryRate1", "ScriptLibraryRate3", "ScriptLibraryRate0",
          "ScriptLibraryHide"},
         {"ScriptLibraryRate3"}},
        {2, true, all, {"ScriptLibraryHide"}},
    };
    for (const TCase& c : cases) {
        // Replaces the whole scenario with one line or with none, depending on the case.
        Store().ReplaceAll(c.Lines ? std::vector<std::string>{"FULL#RAND| NUMS:1| | | | | | |"}
                                   : std::vector<std::string>{});
        // Clears the selection first, so a row selected in the previous case does not carry over.
        Panel().List()->ClearSelection();
        if (c.Row >= 0) Panel().List()->SelectRow(c.Row);
        // Recomputes enabled and checked states from the new selection before they are read.
        Window->Actions().UpdateAll();
        for (const char* name : all) {
            // The name is wrapped in string_view so the comparison looks at the characters, not at
            // the pointers.
            const bool on = std::find(c.On.begin(), c.On.end(), std::string_view(name)) != c.On.end();
            EXPECT_EQ(Enabled(name), on) << "row " << c.Row << ": " << name;
        }
        for (const char* name : ratings) {
            const bool ticked =
                std::find(c.Ticked.begin(), c.Ticked.end(), std::string_view(name)) != c.Ticked.end();
            EXPECT_EQ(Action(name)->isChecked(), ticked) << "row " << c.Row << ": " << name;
        }
    }
    // Rate5 is outside the enabled checks, but its caption is still pinned here.
    EXPECT_EQ(Action("ScriptLibraryRate5")->text(), "[ 5 ] - Отлично");
    EXPECT_EQ(Action("ScriptLibraryRate0")->text(), "Удалить оценку");
    EXPECT_EQ(Action("ScriptLibraryHide")->text(), "Скрыть сценарий");
}

// The send button runs three checks in order: a non-empty title, a title that is not already taken
// (asked through the callback), then a non-empty author. Focus moves to the field that failed, and
// the dialog stays open until all three pass.
TEST_F(ScriptCatalogPanelTest, TheDialogChecksTitleThenFreeTitleThenAuthorAndKeepsTheFocusedField) {
    OpenWith({});
    TScriptData data;
    // The author is left empty, so the third check fails once the title passes.
    data.AuthorName = "";
    std::vector<std::string> asked;
    bool free = false;
    // The callback records each title it is asked about and answers with free, so the test decides
    // whether a title counts as taken.
    TFormScrPublic dialog(Window.get(), data, true, [&](const std::string& title) {
        asked.push_back(title);
        return free;
    });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Свойства сценария");
    EXPECT_EQ(dialog.TitleEdit()->maxLength(), 64);
    EXPECT_EQ(dialog.AuthorEdit()->maxLength(), 64);
    ASSERT_EQ(dialog.LanguageBox()->count(), 2);
    EXPECT_EQ(dialog.LanguageBox()->itemText(0), "Русский");
    EXPECT_EQ(dialog.LanguageBox()->itemText(1), "English");
    EXPECT_EQ(dialog.ThisProgramButton()->text(), "Только в \"Quintela_5r50\"");
    EXPECT_TRUE(dialog.PublicButton()->isChecked());

    // Clears the recorded messages, clicks send, and returns the last message text. It returns an
    // empty QString when no message was shown.
    const auto press = [&] {
        Script.ClearRecords();
        dialog.SendButton()->click();
        return Script.Messages().empty() ? QString() : Script.Messages().back().Text;
    };
    EXPECT_EQ(press(), "Название сценария должно быть указано обязательно!");
    EXPECT_TRUE(asked.empty()) << "an empty title is not asked about";
    // The surrounding spaces are trimmed before the title is asked about, as the recorded "Мой"
    // shows.
    dialog.TitleEdit()->setText("  Мой  ");
    EXPECT_EQ(press(), "Сценарий с таким названием уже существует!\nВыберите другое название.");
    EXPECT_EQ(asked, std::vector<std::string>{"Мой"});
    EXPECT_EQ(dialog.focusWidget(), dialog.TitleEdit());
    // The title is now reported free, so the check goes on to the empty author.
    free = true;
    EXPECT_EQ(press(), "Имя автора должно быть указано обязательно!");
    EXPECT_EQ(dialog.focusWidget(), dialog.AuthorEdit());
    EXPECT_TRUE(dialog.isVisible());
    dialog.AuthorEdit()->setText("Иван");
    dialog.UniversalButton()->setChecked(true);
    dialog.PrivateButton()->setChecked(true);
    dialog.LanguageBox()->setCurrentIndex(1);
    dialog.DescriptionEdit()->setPlainText("<b>не разметка</b>");
    // No message means every check passed and the dialog was accepted.
    EXPECT_EQ(press(), "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TScriptData& result = dialog.Result();
    EXPECT_EQ(result.Title, "Мой");
    EXPECT_EQ(result.AuthorName, "Иван");
    // The English item at index 1 is stored as 1033.
    EXPECT_EQ(result.Language, 1033);
    EXPECT_TRUE(result.Universal);
    EXPECT_FALSE(result.Public);
    // The description is kept as plain text, and its tags are stored unchanged.
    EXPECT_EQ(result.Description, "<b>не разметка</b>");
}

TEST_F(ScriptCatalogPanelTest, ViewOpensTheDialogReadOnlyOnADoubleClick) {
    OpenWith({});
    TScriptInfo entry = Entry(5, true, false, 0);
    entry.AuthorName = "Пётр";
    entry.Language = 1033;
    entry.Universal = true;
    Panel().SetEntries({entry}, 5);
    bool shown = false;
    // The handler is queued before the activation because the dialog is modal. The reference
    // dynamic_cast throws bad_cast if some other dialog opens, which fails the test.
    Script.HandleDialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<TFormScrPublic&>(d);
        shown = true;
        EXPECT_TRUE(dialog.TitleEdit()->isReadOnly());
        EXPECT_TRUE(dialog.AuthorEdit()->isReadOnly());
        EXPECT_TRUE(dialog.DescriptionEdit()->isReadOnly());
        EXPECT_FALSE(dialog.LanguageBox()->isEnabled());
        EXPECT_FALSE(dialog.PublicButton()->isEnabled());
        EXPECT_TRUE(dialog.SendButton()->isHidden());
        EXPECT_TRUE(dialog.CloseButton()->isDefault());
        EXPECT_EQ(dialog.TitleEdit()->text(), "Сценарий 5");
        EXPECT_EQ(dialog.AuthorEdit()->text(), "Пётр");
        EXPECT_EQ(dialog.LanguageBox()->currentText(), "English");
        EXPECT_TRUE(dialog.UniversalButton()->isChecked());
        dialog.CloseButton()->click();
    });
    // Row activation is sent straight as the list's signal, without a mouse event.
    emit Panel().List()->RowActivated(0);
    EXPECT_TRUE(shown);
    // Confirms that the queued handler was taken by the dialog.
    EXPECT_TRUE(Script.AllAnswersUsed());
}

}  // namespace
}  // namespace quintela::gui::test
