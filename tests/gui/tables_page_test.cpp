// The "Регуляры" page: its tab loads the regulars when shown and empties them when hidden,
// adding regulars from the selected combinations, the unique comment, a stake by a regular
// and the test over past draws.
#include "tables/tables_page.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <stdexcept>

#include "app/engine.h"
#include "stakes/regular_tables.h"
#include "stakes/stake_dialog.h"
#include "stakes/stakes_file.h"
#include "stakes_fixture.h"
#include "support/count_dialog.h"
#include "tables/regular_dialog.h"

namespace quintela::gui::test {
namespace {

// The numbers in start fill Start.Nums in order (callers pass five), and NewRegular turns the
// filled dialog result into a stored record.
TTableStakeRecord Regular(const std::string& comment, std::initializer_list<uint8_t> start, int step) {
    TRegularDialogResult r;
    r.Comment = comment;
    std::copy(start.begin(), start.end(), r.Start.Nums);
    r.Step = step;
    return NewRegular(r);
}

// Records are written back to back as raw bytes, sizeof each, so the file size is a whole multiple
// of the record size; an empty vector writes an empty file. Later checks compare .ltb sizes
// against this multiple.
void WriteRegularsFile(const std::filesystem::path& dir, const std::vector<TTableStakeRecord>& records) {
    std::string bytes;
    for (const TTableStakeRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    quintela::test::WriteFileBytes(dir / "Quintela_5r50.ltb", bytes);
}

class TablesPageTest : public TStakesWindowTest {
  protected:
    // The file must exist before OpenWithStakes, because the regulars are read when the window
    // opens; only then is the page made the current tab.
    void OpenWithRegulars(const std::vector<TTableStakeRecord>& regulars) {
        WriteRegularsFile(Dir.Path(), regulars);
        OpenWithStakes({});
        Window->RightPages()->setCurrentWidget(TablesPage().Widget());
    }
    // Throws instead of returning null, so a missing page fails the test at once rather than
    // crashing on a null pointer.
    TTablesPage& TablesPage() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TTablesPage*>(part.get())) return *page;
        throw std::logic_error("no regulars page");
    }
    TVirtualListView& Tables() const { return *TablesPage().List(); }
    TRegularTables& Regulars() const { return Window->Engine().Regulars(); }
    bool TabVisible() const {
        // A hidden tab keeps its index, so indexOf still finds the page while it is hidden.
        return Window->RightPages()->isTabVisible(Window->RightPages()->indexOf(TablesPage().Widget()));
    }
    void SelectTables(const std::vector<int>& rows) const {
        // The selection is cleared first, so the given rows replace any earlier selection;
        // Select|Rows on the column-0 index selects whole rows.
        Tables().ClearSelection();
        for (int row : rows)
            Tables().selectionModel()->select(Tables().model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString TableCell(int row, int column) const {
        return Tables().model()->index(row, column).data().toString();
    }
};

// Covers the layout and a full hide-and-show cycle. Hiding empties the engine's regulars and the
// list, disables all four commands and writes TabTables=0 to the .frm file. Showing reads both
// records from the file again.
TEST_F(TablesPageTest, ListColumnsAndTheTabThatLoadsAndEmpties) {
    OpenWithRegulars(
        {Regular("Первый", {46, 47, 48, 49, 50}, 3), Regular("Второй", {3, 10, 20, 30, 40}, -7)});
    EXPECT_EQ(Window->RightPages()->tabText(Window->RightPages()->indexOf(TablesPage().Widget())),
              "Регуляры");
    EXPECT_EQ(Tables().objectName(), "lvTables");
    EXPECT_EQ(Tables().selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(Tables().ListModel()->Sortable());
    const QStringList headers = {"Комментарий", "Стартовая комбинация", "Шаг", "Текущая комбинация",
                                 "Ставок"};
    ASSERT_EQ(Tables().model()->columnCount(), 5);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Tables().model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    ASSERT_EQ(Tables().model()->rowCount(), 2);
    EXPECT_EQ(TableCell(1, 0), "Второй");
    EXPECT_EQ(TableCell(1, 1), "3;10;20;30;40");
    // Step is a signed value and is shown with its minus sign.
    EXPECT_EQ(TableCell(1, 2), "-7");
    EXPECT_TRUE(TabVisible());
    EXPECT_TRUE(Action("TabTables")->isChecked());

    ASSERT_TRUE(Window->Actions().Trigger("TabTables"));
    EXPECT_FALSE(TabVisible());
    EXPECT_EQ(Regulars().Count(), 0);
    EXPECT_EQ(Tables().model()->rowCount(), 0);
    for (const char* name : {"TablesAdd", "TablesDel", "TablesStakeAdd", "TablesStakeTest"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("TabTables=0"), std::string::npos);

    ASSERT_TRUE(Window->Actions().Trigger("TabTables"));
    EXPECT_TRUE(TabVisible());
    EXPECT_EQ(Window->RightPages()->currentWidget(), TablesPage().Widget());
    EXPECT_EQ(Regulars().Count(), 2);
    EXPECT_EQ(Tables().model()->rowCount(), 2);
    EXPECT_TRUE(Enabled("TablesAdd"));
    // TablesAdd needs no selection, but the other three commands need a selected row.
    EXPECT_FALSE(Enabled("TablesDel")) << "no row selected";
    SelectTables({0});
    for (const char* name : {"TablesDel", "TablesStakeAdd", "TablesStakeTest"})
        EXPECT_TRUE(Enabled(name)) << name;
}

// With more than one combination selected, the start field holds a placeholder and is locked. One
// regular is made per selected combination. The comment gets the 1-based row of its combination,
// so rows 0, 2 and 3 give (1), (3) and (4). A new regular's current combination equals its start,
// with 0 stakes.
TEST_F(TablesPageTest, ThreeSelectedCombinationsMakeThreeNumberedRegulars) {
    OpenWithRegulars({});
    SetCombs({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}});
    SelectCombs({0, 2, 3});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TRegularDialog&>(d);
        EXPECT_EQ(dialog.StartEdit()->text(), "{...Выделенные комбинации...}");
        EXPECT_FALSE(dialog.StartEdit()->isEnabled());
        EXPECT_EQ(dialog.CommentEdit()->text(), "Регулярная ставка");
        dialog.StepEdit()->setValue(2);
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TablesAdd"));
    ASSERT_EQ(Regulars().Count(), 3);
    const char* comments[] = {"Регулярная ставка (1)", "Регулярная ставка (3)", "Регулярная ставка (4)"};
    const char* starts[] = {"1;2;3;4;5", "11;12;13;14;15", "21;22;23;24;25"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TableCell(i, 0), comments[i]);
        EXPECT_EQ(TableCell(i, 1), starts[i]);
        EXPECT_EQ(TableCell(i, 2), "2");
        EXPECT_EQ(TableCell(i, 3), starts[i]);
        EXPECT_EQ(TableCell(i, 4), "0");
    }
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".ltb")).size(), 3 * sizeof(TTableStakeRecord))
        << "saved";
}

// Comments are compared without regard to letter case: "шаг плюс" clashes with "Шаг Плюс". With
// exactly one combination selected, the start field is enabled and prefilled.
TEST_F(TablesPageTest, SecondRegularDifferingOnlyInCaseIsRefused) {
    OpenWithRegulars({Regular("Шаг Плюс", {1, 2, 3, 4, 5}, 1)});
    SetCombs({{6, 7, 8, 9, 10}});
    SelectCombs({0});
    // This handler captures this so that it can read Script's messages while the dialog is still
    // open.
    Script.HandleDialog([this](QDialog& d) {
        auto& dialog = dynamic_cast<TRegularDialog&>(d);
        EXPECT_TRUE(dialog.StartEdit()->isEnabled()) << "exactly one combination selected";
        EXPECT_EQ(dialog.StartEdit()->text(), "6;7;8;9;10");
        dialog.CommentEdit()->setText("шаг плюс");
        dialog.OkButton()->click();
        // OK with a duplicate comment leaves the dialog open with a message. The handler must
        // reject it itself, or the dialog would not close.
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        ASSERT_EQ(Script.Messages().size(), 1u);
        EXPECT_EQ(Script.Messages()[0].Text,
                  "Запись с таким комментарией уже присутствует в списке!\nВыберите другой комментарий.");
        d.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TablesAdd"));
    EXPECT_EQ(Regulars().Count(), 1);
}

TEST_F(TablesPageTest, DeletingAsksAndRemovesTheSelectedRegulars) {
    OpenWithRegulars({Regular("А", {1, 2, 3, 4, 5}, 1), Regular("Б", {1, 2, 3, 4, 5}, 2),
                      Regular("В", {1, 2, 3, 4, 5}, 3)});
    // Rows 0 and 2 are chosen so that the middle record "Б" is the only survivor, which shows the
    // right rows went.
    SelectTables({0, 2});
    Script.AnswerYesNo(true);
    ASSERT_TRUE(Window->Actions().Trigger("TablesDel"));
    ASSERT_EQ(Script.Questions().size(), 1u);
    // The question text carries the number of selected rows, here 2.
    EXPECT_EQ(Script.Questions()[0].Text,
              "Удалить все выделенные записи (всего будет удалено 2 записи(ей))?");
    ASSERT_EQ(Tables().model()->rowCount(), 1);
    EXPECT_EQ(TableCell(0, 0), "Б");
    EXPECT_EQ(Tables().SelectedCount(), 0);
    EXPECT_EQ(quintela::test::ReadFileBytes(DataFile(".ltb")).size(), sizeof(TTableStakeRecord));
}

// The stake dialog shows the regular's next combination. Adding 3 to 46..50 and wrapping past 50
// gives 49, 50, 1, 2, 3, listed ascending as 1;2;3;49;50. The regular moves to that combination
// and its stake count rises only when the dialog is accepted.
TEST_F(TablesPageTest, StakeByARegularAdvancesItOnlyWhenConfirmed) {
    OpenWithRegulars({Regular("Регуляр +3", {46, 47, 48, 49, 50}, 3)});
    SelectTables({0});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TStakeDialog&>(d);
        EXPECT_EQ(dialog.NumbersEdit()->text(), "1;2;3;49;50");
        EXPECT_EQ(dialog.CommentEdit()->text(), "Регуляр +3");
        d.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TablesStakeAdd"));
    EXPECT_EQ(TableCell(0, 3), "46;47;48;49;50") << "cancel leaves the regular as it was";
    EXPECT_FALSE(Window->Engine().Stakes().HasRecords());

    Script.HandleDialog([](QDialog& d) { dynamic_cast<TStakeDialog&>(d).OkButton()->click(); });
    ASSERT_TRUE(Window->Actions().Trigger("TablesStakeAdd"));
    EXPECT_EQ(TableCell(0, 3), "1;2;3;49;50");
    EXPECT_EQ(TableCell(0, 4), "1");
    const std::vector<TStakeRecord> stakes = StakeRecords();
    ASSERT_EQ(stakes.size(), 1u);
    EXPECT_EQ(stakes[0].Kind, StakeKindRegular);
    EXPECT_EQ(stakes[0].Draw, 11);
    EXPECT_EQ(Grid().model()->rowCount(), 1);
}

// Rows 0 and 2 are selected, so Р2 is left alone. Five tests times two regulars make ten stakes,
// ordered draw by draw and alternating Р1 and Р3. Stake i has draw 6 + i/2, so i = 0 and 1 give 6,
// and i = 8 and 9 give 10. Р1 goes 1..5 by step 1 five times and ends at 6..10.
TEST_F(TablesPageTest, TestingFiveDrawsWithTwoRegularsMakesTenStakes) {
    OpenWithRegulars({Regular("Р1", {1, 2, 3, 4, 5}, 1), Regular("Р2", {10, 20, 30, 40, 50}, -1),
                      Regular("Р3", {1, 2, 3, 4, 5}, 5)});
    SelectTables({0, 2});
    Script.HandleDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TCountDialog&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Количество тестов");
        EXPECT_EQ(dialog.CountEdit()->minimum(), 1);
        // The count is limited to 9 because the archive holds ten draws, and the default of 10 is
        // clamped down to that maximum.
        EXPECT_EQ(dialog.CountEdit()->maximum(), 9) << "ten draws in the archive";
        EXPECT_EQ(dialog.CountEdit()->value(), 9) << "the default 10 held to the maximum";
        dialog.CountEdit()->setValue(5);
        dialog.accept();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TablesStakeTest"));
    const std::vector<TStakeRecord> stakes = StakeRecords();
    ASSERT_EQ(stakes.size(), 10u);
    for (size_t i = 0; i < stakes.size(); ++i) {
        EXPECT_EQ(stakes[i].Draw, 6 + static_cast<int>(i / 2)) << i << ": the draws after offsets 5 .. 1";
        EXPECT_EQ(StakeComment(stakes[i]), i % 2 == 0 ? "Р1" : "Р3");
        EXPECT_EQ(stakes[i].Checked, 1) << "every stake is checked at the end";
    }
    EXPECT_EQ(TableCell(0, 4), "5");
    EXPECT_EQ(TableCell(1, 4), "0") << "not selected";
    EXPECT_EQ(TableCell(2, 4), "5");
    EXPECT_EQ(TableCell(0, 3), "6;7;8;9;10");
    // The test moves the archive offset through past draws, but it must be back at 0 once the test
    // ends.
    EXPECT_EQ(Window->Engine().Archive().DrawsOffset(), 0);
    EXPECT_EQ(Grid().model()->rowCount(), 10);
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{9});
}

}  // namespace
}  // namespace quintela::gui::test
