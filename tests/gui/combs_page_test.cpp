// The "Комбинации" page driven as a user would: the list after start-up, undo, deleting
// selected rows, pasting and the picture of the page.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTabWidget>

#include "app/engine.h"
#include "archive/draws_csv.h"
#include "combs/comb_store.h"
#include "core/game.h"
#include "gui_fixture.h"

namespace quintela::gui::test {
namespace {

// Count of five-number combinations from 1 to 50, C(50,5). It is also the ordinal shown in column
// 0 of the last row.
constexpr int FullCount = 2118760;

class CombsPageTest : public TMainWindowTest {
  protected:
    TVirtualListView& Combs() const { return List(QStringLiteral("lvCombs")); }
    TVirtualListView& Filters() const { return List(QStringLiteral("lvFilters")); }
    // Finds a list view among the main window's children by object name. A missing one is recorded
    // as a test failure that names it.
    TVirtualListView& List(const QString& name) const {
        auto* list = Window->findChild<TVirtualListView*>(name);
        EXPECT_NE(list, nullptr) << name.toStdString();
        return *list;
    }
    // Display text of one cell. Column 0 is the row's ordinal and columns 1 to 5 hold the numbers,
    // as the start-up test reads them.
    static QString Cell(TVirtualListView& list, int row, int column) {
        return list.model()->data(list.model()->index(row, column)).toString();
    }
    // The five numbers of a row, from columns 1 to 5, without the ordinal or the column after
    // them.
    static QStringList Row(TVirtualListView& list, int row) {
        QStringList texts;
        for (int c = 1; c <= 5; ++c) texts << Cell(list, row, c);
        return texts;
    }
    // Clears the combinations list's selection and then selects the given rows whole, so each call
    // sets the selection rather than adding to it.
    void SelectCombs(const std::vector<int>& rows) const {
        auto* selection = Combs().selectionModel();
        selection->clearSelection();
        for (const int row : rows)
            selection->select(Combs().model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(CombsPageTest, StartShowsTheFullListWithoutUndo) {
    Open();
    ASSERT_EQ(Combs().model()->rowCount(), FullCount);
    // The status bar panel reports the same count as the list.
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::CombsCount), QStringLiteral("Комбинаций: %1").arg(FullCount));
    EXPECT_EQ(Row(Combs(), 0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Cell(Combs(), 0, 0), "1");
    // Column 6 reads 15 for 1 2 3 4 5, which equals 1+2+3+4+5.
    EXPECT_EQ(Cell(Combs(), 0, 6), "15");
    EXPECT_EQ(Row(Combs(), FullCount - 1), (QStringList{"46", "47", "48", "49", "50"}));
    EXPECT_EQ(Cell(Combs(), FullCount - 1, 0), QString::number(FullCount));
    EXPECT_EQ(Filters().model()->rowCount(), 0);
    EXPECT_FALSE(Enabled("CombsUndo"));
    EXPECT_FALSE(Enabled("CombsDelSelected")) << "no row selected";
    // No draws were written, so removing archive draws has nothing to act on.
    EXPECT_FALSE(Enabled("CombsDelExists")) << "empty archive";
    EXPECT_TRUE(Enabled("CombsSave"));
}

TEST_F(CombsPageTest, DeleteSelectedThenUndoOneLevel) {
    Open();
    // Rows 0 and 2 are 1 2 3 4 5 and 1 2 3 4 7. Deleting them leaves 1 2 3 4 6 and then 1 2 3 4 8
    // at the top.
    SelectCombs({0, 2});
    ASSERT_TRUE(Enabled("CombsDelSelected"));
    ASSERT_TRUE(Window->Actions().Trigger("CombsDelSelected"));

    ASSERT_EQ(Combs().model()->rowCount(), FullCount - 2);
    EXPECT_EQ(Row(Combs(), 0), (QStringList{"1", "2", "3", "4", "6"})) << "rows 0 and 2 are gone";
    EXPECT_EQ(Row(Combs(), 1), (QStringList{"1", "2", "3", "4", "8"}));
    // The deletion appears as one filter row, with an icon and the remaining count in column 2.
    ASSERT_EQ(Filters().model()->rowCount(), 1);
    EXPECT_EQ(Cell(Filters(), 0, 2), QString::number(FullCount - 2));
    EXPECT_FALSE(Filters().model()->data(Filters().model()->index(0, 0), Qt::DecorationRole).isNull());
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::CombsCount),
              QStringLiteral("Комбинаций: %1").arg(FullCount - 2));
    EXPECT_TRUE(Enabled("CombsUndo"));

    // Undo restores the full list and removes the filter row.
    ASSERT_TRUE(Window->Actions().Trigger("CombsUndo"));
    EXPECT_EQ(Combs().model()->rowCount(), FullCount);
    EXPECT_EQ(Row(Combs(), 0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Filters().model()->rowCount(), 0);
    EXPECT_FALSE(Enabled("CombsUndo")) << "one level only";
}

TEST_F(CombsPageTest, EnterInTheExcludeBoxRemovesTheNewestDraws) {
    WriteDrawsFile(Dir.Path(), SampleDraws(5));
    Open();
    auto* box = Window->findChild<QSpinBox*>(QStringLiteral("edCombsExclude"));
    ASSERT_NE(box, nullptr);
    // At 0 the removal is disabled; at 3 it becomes enabled.
    box->setValue(0);
    EXPECT_FALSE(Enabled("CombsDelExists")) << "nothing to remove";
    box->setValue(3);
    ASSERT_TRUE(Enabled("CombsDelExists"));
    // Return pressed inside the spin box runs the removal. The event is sent synchronously, so the
    // list can be checked right after.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    // Removing the three newest draws takes three rows out. The filter row records its caption and
    // the value 3.
    EXPECT_EQ(Combs().model()->rowCount(), FullCount - 3);
    ASSERT_EQ(Filters().model()->rowCount(), 1);
    EXPECT_EQ(Cell(Filters(), 0, 0), QStringLiteral("Последние тиражи"));
    EXPECT_EQ(Cell(Filters(), 0, 1), QStringLiteral("3"));
    EXPECT_TRUE(Enabled("CombsUndo"));
}

TEST_F(CombsPageTest, DeletingEveryRowDisablesTheDeletesAndUndoBringsThemBack) {
    Open();
    // Select all marks every row, as the view's own selected count confirms.
    ASSERT_TRUE(Window->Actions().Trigger("CombsSelectAll"));
    EXPECT_EQ(Combs().SelectedCount(), FullCount);
    ASSERT_TRUE(Window->Actions().Trigger("CombsDelSelected"));
    EXPECT_EQ(Combs().model()->rowCount(), 0);
    // With no rows left, every command that works on the list is disabled, including save and
    // copy.
    for (const char* name : {"CombsDelSelected", "CombsDelExists", "CombsSelectAll", "CombsSave", "CombsCopy"})
        EXPECT_FALSE(Enabled(name)) << name;
    // Undo still works after the list is emptied and brings every row back.
    ASSERT_TRUE(Window->Actions().Trigger("CombsUndo"));
    EXPECT_EQ(Combs().model()->rowCount(), FullCount);
}

TEST_F(CombsPageTest, PasteReplacesTheListOrKeepsItOnABadLine) {
    Open();
    // One deletion first creates an undo step, so the test can show that a paste clears it.
    SelectCombs({0});
    ASSERT_TRUE(Window->Actions().Trigger("CombsDelSelected"));
    ASSERT_TRUE(Enabled("CombsUndo"));

    // The first line is valid but the second is not, so nothing is replaced. The whole paste is
    // refused with one message quoting the bad line.
    QApplication::clipboard()->setText(QStringLiteral("01 02 03 04 05\r\nне комбинация\r\n"));
    ASSERT_TRUE(Window->Actions().Trigger("CombsPaste"));
    EXPECT_EQ(Combs().model()->rowCount(), FullCount - 1) << "the previous list stays";
    EXPECT_EQ(Row(Combs(), 0), (QStringList{"1", "2", "3", "4", "6"}));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_TRUE(Script.Messages()[0].Text.contains(QStringLiteral("Некорректная комбинация: \"не комбинация\"!")))
        << Script.Messages()[0].Text.toStdString();
    // Even the refused paste clears the undo step.
    EXPECT_FALSE(Enabled("CombsUndo")) << "a paste cannot be undone";

    // Numbers may be zero-padded or not, and the last line needs no line break. The pasted list
    // replaces the old one in its own order and clears the filters.
    QApplication::clipboard()->setText(QStringLiteral("05 12 23 34 45\r\n1 2 3 4 50"));
    ASSERT_TRUE(Window->Actions().Trigger("CombsPaste"));
    ASSERT_EQ(Combs().model()->rowCount(), 2);
    EXPECT_EQ(Row(Combs(), 0), (QStringList{"5", "12", "23", "34", "45"}));
    EXPECT_EQ(Row(Combs(), 1), (QStringList{"1", "2", "3", "4", "50"}));
    EXPECT_EQ(Filters().model()->rowCount(), 0);

    SelectCombs({1});
    // Copy writes the selected row with two-digit numbers and ends each line with CRLF.
    ASSERT_TRUE(Window->Actions().Trigger("CombsCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("01 02 03 04 50\r\n"));
}

TEST_F(CombsPageTest, Picture) {
    const QString folder = qEnvironmentVariable("QUINTELA_SCREENSHOTS");
    // Pictures are taken only when this variable names a folder.
    if (folder.isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        // An engine created in its own scope imports the draw history into the data folder. It is
        // destroyed before Open, so the window opens that archive.
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    Open();
    Window->resize(1200, 760);
    Window->ShowRestored();
    // Switches the left pages to the one holding the combinations list, the widget two parent
    // levels above the list.
    Window->LeftPages()->setCurrentWidget(Combs().parentWidget()->parentWidget());
    SelectCombs({1, 3});
    ASSERT_TRUE(Window->Actions().Trigger("CombsDelSelected"));
    // Pending events are processed so the grab shows the list after the deletion.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->grab().save(QDir(folder).filePath("combs.png")));
    SelectCombs({5});
    // The information window for row 5 is grabbed and then rejected so the command can return.
    Script.HandleDialog([&](QDialog& dialog) {
        EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath("comb-info.png")));
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("CombsInfo"));
}

}  // namespace
}  // namespace quintela::gui::test
