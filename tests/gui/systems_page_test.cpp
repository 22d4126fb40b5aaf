// The "Системы" page: the switch that shows it with the system-play commands and stores the
// key, the local systems listed, made, shown and deleted, and system play from the window.
#include "systems/systems_page.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <stdexcept>

#include "app/engine.h"
#include "stakes/multi_stake_dialog.h"
#include "stakes/stake_record.h"
#include "stakes_fixture.h"
#include "systems/system_dialog.h"
#include "systems/system_folder.h"
#include "systems/system_list_edit.h"

namespace quintela::gui::test {
namespace {

class SystemsPageTest : public TStakesWindowTest {
  protected:
    // Searches the window's parts for a TSystemsPage and throws std::logic_error if there is none,
    // so a missing page fails the test instead of giving a null reference.
    TSystemsPage& SystemsPage() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TSystemsPage*>(part.get())) return *page;
        throw std::logic_error("no systems page");
    }
    std::filesystem::path Folder() const { return SystemsFolder(Dir.Path()); }
    // Creates the systems folder first and writes the text byte for byte, so line ends stay CRLF.
    void WriteSystem(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(Folder());
        quintela::test::WriteFileBytes(Folder() / name, text);
    }
    bool TabVisible() const {
        return Window->RightPages()->isTabVisible(Window->RightPages()->indexOf(SystemsPage().Widget()));
    }
    TVirtualListView& Systems() const { return *SystemsPage().List(); }
    QString SystemCell(int row, int column) const {
        return Systems().model()->index(row, column).data().toString();
    }
    // Reads the ".frm" data file, where the switch stores its SystemsEnabled key.
    std::string FrmText() const { return quintela::test::ReadFileBytes(DataFile(".frm")); }
};

// The list 3 7 9 12 20, 1 3 7 9 12 has the numbers 3, 7, 9, 12, 20, 1: a six-number system.
const std::vector<std::vector<int>> WorkingList = {{3, 7, 9, 12, 20}, {1, 3, 7, 9, 12}};
// Over those numbers: 1 3 7 9 12 and 3 7 9 12 20 (both in the list), 1 7 9 12 20 (not).
constexpr const char* SixNumberSystem = "1 2 3 4 6\r\n1 2 3 4 5\r\n2 3 4 5 6\r\n";

// Turning the switch off hides the tab, writes SystemsEnabled=0 and hides and disables both play
// commands along with New, Prop and Del. After reopening, the key keeps the tab hidden; turning it
// on again shows the tab, makes it current and writes 1.
TEST_F(SystemsPageTest, TheSwitchShowsThePageWithItsCommandsAndStoresTheKey) {
    OpenWithStakes({});
    EXPECT_EQ(Window->RightPages()->tabText(Window->RightPages()->indexOf(SystemsPage().Widget())),
              "Системы");
    EXPECT_TRUE(TabVisible()) << "on by default";
    EXPECT_TRUE(Action("SystemsOn")->isChecked());
    for (const char* name : {"SystemStakeAll", "SystemStakeFilter"})
        EXPECT_TRUE(Action(name)->isVisible()) << name;
    EXPECT_TRUE(Action("SystemStakeAll")->text().startsWith(QChar('C'))) << "a Latin C";
    EXPECT_TRUE(Action("SystemStakeFilter")->text().startsWith(QChar('C')));

    ASSERT_TRUE(Window->Actions().Trigger("SystemsOn"));
    EXPECT_FALSE(TabVisible());
    EXPECT_FALSE(Action("SystemsOn")->isChecked());
    EXPECT_NE(FrmText().find("SystemsEnabled=0"), std::string::npos);
    for (const char* name : {"SystemStakeAll", "SystemStakeFilter"}) {
        EXPECT_FALSE(Action(name)->isVisible()) << name;
        EXPECT_FALSE(Enabled(name)) << name;
    }
    for (const char* name : {"SystemsNew", "SystemsLocalProp", "SystemsLocalDel"})
        EXPECT_FALSE(Enabled(name)) << name;

    Close();
    Open();
    EXPECT_FALSE(TabVisible()) << "the key decides at start";
    EXPECT_FALSE(Action("SystemStakeAll")->isVisible());
    ASSERT_TRUE(Window->Actions().Trigger("SystemsOn"));
    EXPECT_TRUE(TabVisible());
    EXPECT_EQ(Window->RightPages()->currentWidget(), SystemsPage().Widget());
    EXPECT_NE(FrmText().find("SystemsEnabled=1"), std::string::npos);
    EXPECT_TRUE(Action("SystemStakeFilter")->isVisible());
}

TEST_F(SystemsPageTest, SystemPlayNeedsTheTabAWorkingListAndTheStakesFile) {
    OpenWithStakes({});
    // The working list is cleared directly on the engine, so UpdateAll recomputes the command
    // states before they are checked.
    Window->Engine().Combs().ClearCombs();
    Window->Actions().UpdateAll();
    EXPECT_FALSE(Enabled("SystemStakeAll")) << "empty working list";
    SetCombs(WorkingList);
    EXPECT_TRUE(Enabled("SystemStakeAll"));
    EXPECT_TRUE(Enabled("SystemStakeFilter"));
    // A raised busy flag or a closed stakes file each disables system play on its own.
    Window->Engine().Busy().Raise();
    EXPECT_FALSE(Enabled("SystemStakeAll")) << "busy";
    Window->Engine().Busy().Lower();
    Window->Engine().Stakes().Close();
    EXPECT_FALSE(Enabled("SystemStakeAll")) << "no stakes file";
}

// The working list has six numbers, so only the six-number file is used. Its positions map onto
// the numbers in the order they first appear (3, 7, 9, 12, 20, 1). For example, "2 3 4 5 6" gives
// 7 9 12 20 1, stored sorted as 1 7 9 12 20. The draw of 11 is taken from the manual stake already
// there.
TEST_F(SystemsPageTest, PlayingAWholeSystemMakesKindFourStakesForEveryLine) {
    WriteSystem("5-06-0_0001.dat", SixNumberSystem);
    WriteSystem("5-07-0_0001.dat", "1 2 3 4 7\r\n");
    OpenWithStakes({UncheckedStake(StakeKindManual, 11)});
    SetCombs(WorkingList);
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TMultiStakeDialog&>(d);
        EXPECT_EQ(dialog.DrawEdit()->value(), 11);
        EXPECT_EQ(dialog.DrawsEdit()->value(), 1);
        EXPECT_EQ(dialog.CommentEdit()->text(), "Системная игра для 6 чисел [вся система]: 5-06-0_0001");
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("SystemStakeAll"));
    const std::vector<TStakeRecord> records = StakeRecords();
    // Five records: the old manual stake, a separator, then one stake per system line.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_LE(records[1].Draw, 0) << "a separator after the stake there was";
    const std::vector<std::vector<int>> expected = {{1, 3, 7, 9, 12}, {3, 7, 9, 12, 20}, {1, 7, 9, 12, 20}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const TStakeRecord& stake = records[i + 2];
        EXPECT_EQ(stake.Kind, StakeKindSystem);
        EXPECT_EQ(stake.Draw, 11);
        // Selection holds the system's three lines, and each stake keeps the comment shown in the
        // dialog.
        EXPECT_EQ(stake.Selection, 3) << "the system's size";
        EXPECT_EQ(std::vector<int>(stake.Numbers.Nums, stake.Numbers.Nums + stake.Numbers.Count),
                  expected[i]);
        EXPECT_EQ(StakeComment(stake), "Системная игра для 6 чисел [вся система]: 5-06-0_0001");
    }
    EXPECT_EQ(Grid().SelectedRow(), 4) << "the grid goes to the last stake";
    EXPECT_TRUE(Script.Messages().empty());
}

TEST_F(SystemsPageTest, PlayingTheListTakesOnlyItsCombinationsAndAMissingSystemIsReported) {
    WriteSystem("5-06-0_0001.dat", SixNumberSystem);
    OpenWithStakes({UncheckedStake(StakeKindManual, 11)});
    SetCombs(WorkingList);
    Script.HandleDialog([](QDialog& d) { dynamic_cast<TMultiStakeDialog&>(d).OkButton()->click(); });
    // Playing by the list keeps only the mapped lines that are in the working list, so two stakes
    // are made with Selection 2. The second starts with 3, so it is 3 7 9 12 20.
    ASSERT_TRUE(Window->Actions().Trigger("SystemStakeFilter"));
    std::vector<TStakeRecord> records = StakeRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_LE(records[1].Draw, 0);
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(records[i].Kind, StakeKindSystem);
        EXPECT_EQ(records[i].Selection, 2) << "the working list's size";
        EXPECT_EQ(StakeComment(records[i]), "Системная игра для 6 чисел [комбинации]: 5-06-0_0001");
    }
    EXPECT_EQ(records[3].Numbers.Nums[0], 3);

    // The new list has ten numbers and no file matches, so one message is raised and the record
    // count stays the same.
    SetCombs({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    ASSERT_TRUE(Window->Actions().Trigger("SystemStakeAll"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.startsWith("Система для 10 чисел не найдена"))
        << Script.Messages()[0].Text.toStdString();
    EXPECT_EQ(StakeRecords().size(), records.size()) << "nothing made";
}

TEST_F(SystemsPageTest, LocalSystemsAreListedMadeShownAndDeleted) {
    // readme.txt is not a system and is not listed: one row. Its name and lines give 12 numbers,
    // block 2 and 2 combinations; the author is empty and the date text is 19 characters.
    WriteSystem("5-12-2_0042.dat", "1 2 3 4 5\r\n8 9 10 11 12\r\n");
    WriteSystem("readme.txt", "not a system");
    OpenWithStakes({});
    Window->RightPages()->setCurrentWidget(SystemsPage().Widget());
    EXPECT_EQ(Systems().objectName(), "lvSystems");
    // The catalog's columns; a system kept only here shows its file name, figures and status.
    const QStringList headers = {"Название",      "Автор",  "Числа",    "Блок",      "Комбинаций", "Дата создания",
                                 "Статус",        "Загрузок", "Последняя", "Комментарии", "Ссылка"};
    ASSERT_EQ(Systems().model()->columnCount(), headers.size());
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(Systems().model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    ASSERT_EQ(Systems().model()->rowCount(), 1);
    EXPECT_EQ(SystemCell(0, 0), "5-12-2_0042.dat");
    EXPECT_EQ(SystemCell(0, 1), "");
    EXPECT_EQ(SystemCell(0, 2), "12");
    EXPECT_EQ(SystemCell(0, 3), "2");
    EXPECT_EQ(SystemCell(0, 4), "2");
    EXPECT_EQ(SystemCell(0, 5).size(), 19);
    EXPECT_EQ(SystemCell(0, 6), "Загружена");
    EXPECT_FALSE(Enabled("SystemsLocalProp")) << "no row selected";

    // Returns a handler that fills the new-system dialog. NormaliseList is called because
    // setPlainText moves no focus, so the list would otherwise stay untidied.
    const auto fillNew = [](const char* list) {
        return [list](QDialog& d) {
            auto& dialog = dynamic_cast<TSystemDialog&>(d);
            EXPECT_FALSE(dialog.ListEdit()->isReadOnly());
            dialog.TitleEdit()->setText("Шесть");
            dialog.AuthorEdit()->setText("Я");
            dialog.DescriptionEdit()->setPlainText("Проба");
            dialog.BlockEdit()->setText("3");
            dialog.ListEdit()->setPlainText(list);
            dialog.NormaliseList();
            dialog.OkButton()->click();
        };
    };
    Script.HandleDialog(fillNew("1 2 3 4 5\n2 3 4 5 6"));
    ASSERT_TRUE(Window->Actions().Trigger("SystemsNew"));
    // Six numbers and block 3 give the name 5-06-3_0000.dat; the file holds the padded lines with
    // CRLF.
    const std::filesystem::path made = Folder() / "5-06-3_0000.dat";
    EXPECT_EQ(quintela::test::ReadFileBytes(made), "01 02 03 04 05\r\n02 03 04 05 06\r\n");
    ASSERT_EQ(Systems().model()->rowCount(), 2);
    EXPECT_EQ(Systems().SelectedRow(), 0) << "the new one is selected";
    EXPECT_EQ(SystemCell(0, 0), "5-06-3_0000.dat");

    const auto keptAndCancelled = [](const char* list) {
        return [list](QDialog& d) {
            auto& dialog = dynamic_cast<TSystemDialog&>(d);
            EXPECT_EQ(dialog.ListEdit()->toPlainText(), list) << "what was typed comes back";
            EXPECT_EQ(dialog.TitleEdit()->text(), "Шесть");
            d.reject();
        };
    };
    // The same figures target the same file, so a question is asked with No as the default. No
    // returns the dialog with the tidied list (order kept), and the second handler cancels it.
    Script.HandleDialog(fillNew("6 5 4 3 2\n1 2 3 4 6"));
    Script.AnswerYesNo(false);
    Script.HandleDialog(keptAndCancelled("06 05 04 03 02\n01 02 03 04 06"));
    ASSERT_TRUE(Window->Actions().Trigger("SystemsNew"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_FALSE(Script.Questions()[0].DefaultYes);
    EXPECT_EQ(quintela::test::ReadFileBytes(made), "01 02 03 04 05\r\n02 03 04 05 06\r\n") << "No keeps it";

    // Positions 2..7 give "Числа:" 6, and 7 lies outside six numbers: the save is refused, the
    // file it was to replace stays, and the dialog comes back with the list.
    Script.HandleDialog(fillNew("2 3 4 5 6\n3 4 5 6 7"));
    Script.AnswerYesNo(true);
    Script.HandleDialog(keptAndCancelled("02 03 04 05 06\n03 04 05 06 07"));
    ASSERT_TRUE(Window->Actions().Trigger("SystemsNew"));
    ASSERT_FALSE(Script.Messages().empty());
    EXPECT_TRUE(Script.Messages().back().Text.startsWith("Ошибка сохранения системы!"))
        << Script.Messages().back().Text.toStdString();
    EXPECT_EQ(quintela::test::ReadFileBytes(made), "01 02 03 04 05\r\n02 03 04 05 06\r\n");
    EXPECT_TRUE(Script.AllAnswersUsed());
    // With Yes and a list that fits six numbers, the file is replaced and keeps the typed order.
    Script.HandleDialog(fillNew("6 5 4 3 2\n1 2 3 4 6"));
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("SystemsNew"));
    EXPECT_EQ(quintela::test::ReadFileBytes(made), "06 05 04 03 02\r\n01 02 03 04 06\r\n");

    // Row 1 is the catalog file. It opens read-only and shows its text exactly as stored, with LF
    // and a final line end, not padded.
    Systems().SelectRow(1);
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TSystemDialog&>(d);
        EXPECT_TRUE(dialog.ListEdit()->isReadOnly());
        EXPECT_TRUE(dialog.OkButton()->isHidden());
        EXPECT_EQ(dialog.ListEdit()->toPlainText(), "1 2 3 4 5\n8 9 10 11 12\n");
        EXPECT_EQ(dialog.NumbersEdit()->text(), "12");
        EXPECT_EQ(dialog.BlockEdit()->text(), "2");
        dialog.CloseButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("SystemsLocalProp"));

    // No keeps the file; the question asks about deleting the selected record.
    Script.AnswerYesNo(false);
    ASSERT_TRUE(Window->Actions().Trigger("SystemsLocalDel"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "5-12-2_0042.dat"));
    EXPECT_EQ(Script.Questions().back().Text, "Удалить выделенную запись?");
    Script.AnswerYesNo(true);
    // Yes deletes only the selected system's file: one row stays, and readme.txt is left alone.
    ASSERT_TRUE(Window->Actions().Trigger("SystemsLocalDel"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "5-12-2_0042.dat"));
    ASSERT_EQ(Systems().model()->rowCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "readme.txt"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_TRUE(Script.Unexpected().empty());
}

}  // namespace
}  // namespace quintela::gui::test
