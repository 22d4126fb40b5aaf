// The "Карта" and "Схема" pages in a main window opened offscreen.
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>

#include "app/engine.h"
#include "app/main_menus.h"
#include "gui_fixture.h"
#include "support/virtual_list_view.h"
#include "views/analysis_grid.h"
#include "views/card_page.h"
#include "views/compare_list_model.h"
#include "views/layout_page.h"
#include "xlsx_reader.h"

namespace quintela::gui::test {
namespace {

// Puts text into the spin box as typed keys, the way a user would. selectAll runs first, so the
// typed text replaces the old value instead of adding to it: typing "1" over 100 leaves 1.
void TypeInto(QSpinBox& spin, const QString& text) {
    spin.selectAll();
    for (QChar c : text) {
        // Qt's key codes for printable ASCII keys equal their character codes, so
        // Qt::Key(c.unicode()) gives the right key for the digits typed here. The text argument
        // carries the character the editor inserts.
        QKeyEvent press(QEvent::KeyPress, Qt::Key(c.unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&spin, &press);
    }
}

// Sends a bare Return press, which the depth tests use to commit a spin box value.
void PressEnter(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

// Counts the resets of a model (each rebuild of a view resets its model).
class TResetCounter {
  public:
    // FContext is the connection's context object, so Qt breaks the connection when the counter is
    // destroyed and the lambda never runs on a dead this.
    explicit TResetCounter(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::modelReset, &FContext, [this] { ++FCount; });
    }
    int count() const { return FCount; }

  private:
    // Serves only as the connection's context. Owning it here ties the connection's life to the
    // counter's.
    QObject FContext;
    int FCount = 0;
};

class ViewsPagesTest : public TMainWindowTest {
  protected:
    // Returns the first part of the window whose dynamic type is TPage. When no part has that type
    // it throws std::logic_error, so a missing page fails the test instead of yielding a bad
    // reference.
    template <class TPage>
    TPage& Page() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TPage*>(part.get())) return *page;
        throw std::logic_error("no such page");
    }
    TCardPage& Card() const { return Page<TCardPage>(); }
    TLayoutPage& Layout() const { return Page<TLayoutPage>(); }
    // A count of 0 writes no draws file before Open, and the empty-archive tests rely on that.
    void OpenWithDraws(int count) {
        if (count > 0) WriteDrawsFile(Dir.Path(), SampleDraws(count));
        Open();
    }
    // Bringing a page to the current tab is what builds it, as
    // ABuildWaitsForThePageToComeToTheFront checks.
    void Front(TMainPage& page) const { Window->RightPages()->setCurrentWidget(page.Widget()); }
    // Takes a 1-based row and column, the way the tests count draws and numbers, and turns them
    // into the model's 0-based index. For example, GridCell(grid, 1, 7) reads model row 0, column
    // 6.
    QString GridCell(const TViewGrid& grid, int row, int column) const {
        return grid.model()->data(grid.model()->index(row - 1, column - 1)).toString();
    }
};

TEST_F(ViewsPagesTest, TheCardShowsEveryDrawNewestFirstInSquareCells) {
    OpenWithDraws(30);
    Front(Card());
    TViewGrid& grid = *Card().Grid();
    EXPECT_EQ(grid.objectName(), "sgCard");
    ASSERT_EQ(grid.model()->rowCount(), 30);
    // The 52 columns are 50 number columns followed by two extras: header 0 is "1" and header 50
    // is "E1". Rows run newest first, so row 0 is headed "30" and row 29 is headed "1".
    ASSERT_EQ(grid.model()->columnCount(), 52);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "1");
    EXPECT_EQ(grid.model()->headerData(50, Qt::Horizontal).toString(), "E1");
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), "30");
    EXPECT_EQ(grid.model()->headerData(29, Qt::Vertical).toString(), "1");
    const TDrawRec newest = SampleDraw(30);
    // Each number of the newest draw shows in its own column of row 1, and its first extra shows
    // in column 51, the "E1" column.
    for (const uint8_t n : newest.Nums) EXPECT_EQ(GridCell(grid, 1, n), QString::number(n));
    EXPECT_EQ(GridCell(grid, 1, 51), QString::number(newest.Extras[0]));
    EXPECT_EQ(grid.columnWidth(0), 18);
    EXPECT_EQ(grid.rowHeight(0), 18);
    // The card's fixed column is exactly as wide as the draws list's first column, so the two line
    // up.
    EXPECT_EQ(grid.verticalHeader()->width(), DrawsList().columnWidth(0));
    EXPECT_EQ(Window->RightPages()->tabText(Window->RightPages()->indexOf(Card().Widget())), "Карта");
}

// The grids go out as they look: the draw numbers of the fixed column first, then the cells.
TEST_F(ViewsPagesTest, TheCardAndTheLayoutGoToASpreadsheetWithTheirFixedColumn) {
    OpenWithDraws(3);
    Front(Card());
    ASSERT_TRUE(Enabled(QStringLiteral("CardXlsExport")));
    const auto file = Dir / "card.xlsx";
    // The dialog handler and the file name are scripted before the trigger. AllAnswersUsed then
    // checks that the export consumed them.
    Script.HandleDialog([](QDialog& dialog) { dialog.accept(); });
    Script.AnswerFileName(QString::fromStdString(file.string()));
    ASSERT_TRUE(Window->Actions().Trigger("CardXlsExport"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    const quintela::test::TXlsxSheet sheet = quintela::test::ReadXlsxSheet(file);
    EXPECT_EQ(sheet.Name, "Карта");
    EXPECT_EQ(sheet.Cells.at("B4").Value, "1");  // header row: "", "1" … "50", "E1", "E2"
    const TViewGrid& grid = *Card().Grid();
    for (int row = 0; row < 3; ++row) {
        // Row 4 holds the column headers, so grid row 0 lands on spreadsheet row 5, with its
        // vertical header text in column A.
        const std::string excelRow = std::to_string(5 + row);
        EXPECT_EQ(sheet.Cells.at("A" + excelRow).Value,
                  grid.model()->headerData(row, Qt::Vertical).toString().toStdString());
        for (int column = 0; column < 52; ++column) {
            const std::string text = grid.model()->index(row, column).data().toString().toStdString();
            // Column A holds the header, so grid column c goes to letter index c + 1. Below 26
            // that index is one letter. Otherwise it is two letters, index / 26 - 1 and index %
            // 26. For example, grid column 50 ("E1") gives 51, which is "AZ", and grid column 51
            // gives 52, which is "BA".
            const std::string name = (column + 1 < 26 ? std::string(1, char('A' + column + 1))
                                                       : std::string(1, char('A' + (column + 1) / 26 - 1)) +
                                                             char('A' + (column + 1) % 26)) +
                                     excelRow;
            const auto cell = sheet.Cells.find(name);
            // A cell missing from the sheet is compared as empty text, so empty grid cells pass
            // without being written.
            EXPECT_EQ(cell == sheet.Cells.end() ? "" : cell->second.Value, text) << name;
        }
    }

    Front(Layout());
    EXPECT_TRUE(Enabled(QStringLiteral("LayoutXlsExport")));
    Action(QStringLiteral("TabLayout"))->trigger();  // hidden: nothing to export
    EXPECT_FALSE(Enabled(QStringLiteral("LayoutXlsExport")));
}

TEST_F(ViewsPagesTest, TheCardFiltersNeedASelectionInsideTheNumberColumns) {
    OpenWithDraws(20);
    // The filters also need a non-empty working list. Checking it first keeps the cases below
    // about the selection alone.
    ASSERT_GT(Window->Engine().Combs().CombsCount(), 0u);
    Front(Card());
    TViewGrid& grid = *Card().Grid();
    // Any rectangle reaching column 51 or 52, the extras, disables both filters, and so does no
    // selection. Rectangles inside columns 1 to 50 enable them.
    const struct {
        TGridRect Rect;  // grid coordinates; empty: no selection
        bool Enabled;
    } cases[] = {
        {{1, 1, 50, 20}, true},   {{7, 3, 9, 5}, true},    {{49, 1, 51, 2}, false},
        {{51, 1, 52, 20}, false}, {{52, 4, 52, 4}, false}, {{}, false},
    };
    for (const auto& c : cases) {
        grid.clearSelection();
        // An empty rectangle stands for no selection, so only clearSelection runs.
        if (!c.Rect.Empty()) grid.Select(c.Rect);
        EXPECT_EQ(Enabled("CardFilter_Include"), c.Enabled) << c.Rect.Left << "-" << c.Rect.Right;
        EXPECT_EQ(Enabled("CardFilter_Exclude"), c.Enabled) << c.Rect.Left << "-" << c.Rect.Right;
    }
    // A whole row (a click on the draw number) takes the extras too.
    grid.selectRow(2);
    EXPECT_FALSE(Enabled("CardFilter_Include"));
    // Hidden, the page filters nothing.
    grid.Select({7, 3, 9, 5});
    ASSERT_TRUE(Enabled("CardFilter_Include"));
    // TabCard hides the card page. Once it is hidden, the filters and both colour options turn off
    // even though the selection stays.
    ASSERT_TRUE(Window->Actions().Trigger("TabCard"));
    EXPECT_FALSE(Enabled("CardFilter_Include"));
    EXPECT_FALSE(Enabled("ViewColorCard"));
    EXPECT_FALSE(Enabled("ViewColorCardSequences"));

    // The same actions sit in the card's context menu. The tab command and both colour options
    // also sit in the "Вид" menu.
    auto* menu = Window->findChild<QMenu*>(QStringLiteral("pmCard"));
    ASSERT_NE(menu, nullptr);
    for (const char* name :
         {"CardFilter_Include", "CardFilter_Exclude", "ViewColorCard", "ViewColorCardSequences"})
        EXPECT_TRUE(menu->actions().contains(Action(name))) << name;
    for (const char* name : {"TabCard", "ViewColorCard", "ViewColorCardSequences"})
        EXPECT_TRUE(Window->Menus().Menu("Вид")->actions().contains(Action(name))) << name;
}

TEST_F(ViewsPagesTest, TheCardFilterKeepsTheCombinationsWithTheSelectedNumbers) {
    OpenWithDraws(12);
    Front(Card());
    TViewGrid& grid = *Card().Grid();
    const int column = SampleDraw(5).Nums[0];
    // Selecting the whole column of one number keeps the combinations that hold it. With 5 of 50
    // numbers that is C(49,4) = 49·48·47·46/24 = 211876. The history entry records the page name
    // and that number as text.
    grid.Select({column, 1, column, 12});
    ASSERT_TRUE(Window->Actions().Trigger("CardFilter_Include"));
    EXPECT_EQ(Window->Engine().Combs().CombsCount(), 211876u) << "the combinations holding one number";
    EXPECT_EQ(Window->Engine().Combs().History().back().Name, "Карта");
    EXPECT_EQ(Window->Engine().Combs().History().back().Values, std::to_string(column));
}

TEST_F(ViewsPagesTest, TheColourOptionsAreStoredAndRepaintTheCard) {
    OpenWithDraws(10);
    Front(Card());
    // Both options start checked. Each trigger clears its check and stores false. ReadLayoutBool
    // gets true as its default, so only a stored false passes.
    for (const auto& [name, key] : {std::pair{"ViewColorCard", "ColorCard"},
                                    std::pair{"ViewColorCardSequences", "ColorCardSequences"}}) {
        Window->Actions().UpdateAll();
        EXPECT_TRUE(Action(name)->isChecked()) << name;
        ASSERT_TRUE(Window->Actions().Trigger(name));
        EXPECT_FALSE(Window->Engine().Layout().ReadLayoutBool("TFormMain", key, true)) << key;
        Window->Actions().UpdateAll();
        EXPECT_FALSE(Action(name)->isChecked()) << name;
    }
    // Both off: a filled number cell has the window colour.
    const TDrawRec newest = SampleDraw(10);
    EXPECT_EQ(CardCellPaint(Card().Card(), 1, newest.Nums[0], false, {false, false, 5}),
              TCellPaint::Marker(TCellPaintKind::Window));
}

// One tab command with its layout key and tab caption. In both rows used, the key equals the
// action name.
struct TTabCase {
    const char* Action;
    const char* Key;
    const char* Caption;
};

TEST_F(ViewsPagesTest, TheTabCommandsHideAndShowThePagesAndStoreTheirChoice) {
    OpenWithDraws(15);
    // Only "TabCard" maps to the card page; any other action, here just "TabLayout", maps to the
    // layout page.
    const auto pageOf = [this](const std::string& action) -> TMainPage& {
        if (action == "TabCard") return Card();
        return Layout();
    };
    for (const TTabCase& c :
         {TTabCase{"TabCard", "TabCard", "Карта"}, TTabCase{"TabLayout", "TabLayout", "Схема"}}) {
        SCOPED_TRACE(c.Action);
        TMainPage& page = pageOf(c.Action);
        QTabWidget& pages = *Window->RightPages();
        const int tab = pages.indexOf(page.Widget());
        ASSERT_GE(tab, 0);
        EXPECT_EQ(pages.tabText(tab), QString::fromUtf8(c.Caption));
        EXPECT_TRUE(Window->Menus().Menu("Вид")->actions().contains(Action(c.Action)));
        Window->Actions().UpdateAll();
        EXPECT_TRUE(Action(c.Action)->isChecked());

        // The first trigger hides the tab and stores false. The second shows the tab, makes it
        // current and stores true. Each ReadLayoutBool default is the opposite of the expected
        // value, so a missing key fails.
        ASSERT_TRUE(Window->Actions().Trigger(c.Action));
        EXPECT_FALSE(pages.isTabVisible(tab));
        EXPECT_FALSE(Window->Engine().Layout().ReadLayoutBool("TFormMain", c.Key, true));
        ASSERT_TRUE(Window->Actions().Trigger(c.Action));
        EXPECT_TRUE(pages.isTabVisible(tab));
        EXPECT_EQ(pages.currentWidget(), page.Widget());
        EXPECT_TRUE(Window->Engine().Layout().ReadLayoutBool("TFormMain", c.Key, false));
    }
    EXPECT_EQ(Card().Grid()->model()->rowCount(), 15) << "showing the card builds it";
    EXPECT_EQ(Layout().Grid()->model()->headerData(0, Qt::Horizontal).toString(), "15") << "and the layout";
    EXPECT_GT(Layout().CompareModel(0)->rowCount(), 0) << "and its lists";
}

TEST_F(ViewsPagesTest, ABuildWaitsForThePageToComeToTheFront) {
    OpenWithDraws(20);
    Front(Card());
    ASSERT_EQ(Card().Grid()->model()->rowCount(), 20);
    // An unbuilt layout has a single column. The card, brought to the front, was built with all 20
    // rows.
    EXPECT_EQ(Layout().Grid()->model()->columnCount(), 1) << "the layout was never in front";
    // With offset 3 the layout uses 20 - 3 = 17 draws, so its first header is "17" and the first
    // list covers "1 - 17". The card ignores the offset.
    Window->Engine().Archive().SetDrawsOffset(3);
    Front(Layout());
    EXPECT_EQ(Layout().Grid()->model()->headerData(0, Qt::Horizontal).toString(), "17");
    EXPECT_EQ(Layout().CompareModel(0)->List().Caption, "1 - 17");
    EXPECT_EQ(Card().Grid()->model()->rowCount(), 20) << "the card shows every draw whatever the offset";
}

TEST_F(ViewsPagesTest, EnterInTheDepthRebuildsTheLayoutOnlyWhenTheDepthChanged) {
    OpenWithDraws(40);
    Front(Layout());
    // Counting model resets tells a rebuild apart from no rebuild. The column count cannot do that
    // here, since an unbuilt layout also has one column.
    TResetCounter resets(Layout().Grid()->model());
    QSpinBox& length = *Layout().LengthEdit();
    EXPECT_EQ(length.objectName(), "edLayoutLen");
    TypeInto(length, "1");
    PressEnter(length);
    ASSERT_EQ(resets.count(), 1);
    EXPECT_EQ(Layout().Grid()->model()->columnCount(), 1) << "depth 1: the newest draw only";
    PressEnter(length);
    EXPECT_EQ(resets.count(), 1) << "the same depth again";
    // The spin box refuses "0", the depth stays 1, and Enter finds no change.
    TypeInto(length, "0");
    PressEnter(length);
    EXPECT_EQ(resets.count(), 1) << "0 is outside 1..2147483647";
    ASSERT_TRUE(Window->Actions().Trigger("LayoutCalc"));
    EXPECT_EQ(resets.count(), 2) << "the command forces a build";

    // Enter in a list depth always rebuilds the lists.
    TResetCounter listResets(Layout().CompareModel(2));
    QSpinBox& depth = *Layout().CompareLengthEdit(2);
    // A list depth of 5 over 40 draws covers the newest five, 40 - 5 + 1 = 36 to 40. A second
    // Enter with the same depth still rebuilds, unlike the layout depth above.
    TypeInto(depth, "5");
    PressEnter(depth);
    ASSERT_EQ(listResets.count(), 1);
    EXPECT_EQ(Layout().CompareModel(2)->List().Caption, "36 - 40");
    PressEnter(depth);
    EXPECT_EQ(listResets.count(), 2);
}

TEST_F(ViewsPagesTest, TheLayoutFiltersNeedASelectedCellAndAWorkingList) {
    OpenWithDraws(20);
    Front(Layout());
    TViewGrid& grid = *Layout().Grid();
    EXPECT_EQ(grid.objectName(), "sgLayout");
    EXPECT_FALSE(Enabled("LayoutFilter_Include"));
    // Selecting grid cells enables both filters. The history entry then records the page name and
    // the same numbers that LayoutSelectionNumbers picks from that rectangle.
    grid.Select({1, 1, 2, 2});
    EXPECT_TRUE(Enabled("LayoutFilter_Include"));
    EXPECT_TRUE(Enabled("LayoutFilter_Exclude"));
    ASSERT_TRUE(Window->Actions().Trigger("LayoutFilter_Exclude"));
    EXPECT_EQ(Window->Engine().Combs().History().back().Name, "Схема");
    const TPickedNumbers picked = LayoutSelectionNumbers(Layout().Layout(), {1, 1, 2, 2});
    EXPECT_EQ(Window->Engine().Combs().History().back().Values, picked.Text);
    // Emptying the working list disables the filters, while LayoutCalc stays enabled.
    Window->Engine().Combs().ClearCombs();
    EXPECT_FALSE(Enabled("LayoutFilter_Include")) << "an empty working list";
    EXPECT_TRUE(Enabled("LayoutCalc"));
    auto* menu = Window->findChild<QMenu*>(QStringLiteral("pmLayout"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(Action("LayoutFilter_Include")));
}

TEST_F(ViewsPagesTest, TheDepthsAreKeptInTheLayoutFile) {
    OpenWithDraws(5);
    // Defaults on a fresh folder: 100 for the layout depth, and 50 to 400 for the five list
    // depths.
    EXPECT_EQ(Layout().LengthEdit()->value(), 100);
    const int defaults[] = {50, 100, 200, 300, 400};
    for (int i = 0; i < LayoutCompareCount; ++i)
        EXPECT_EQ(Layout().CompareLengthEdit(i)->value(), defaults[i]);
    // The values are set without Enter yet still survive Close and Open. List 0, left alone, keeps
    // its default.
    Layout().LengthEdit()->setValue(30);
    Layout().CompareLengthEdit(4)->setValue(7);
    Close();
    Open();
    EXPECT_EQ(Layout().LengthEdit()->value(), 30);
    EXPECT_EQ(Layout().CompareLengthEdit(4)->value(), 7);
    EXPECT_EQ(Layout().CompareLengthEdit(0)->value(), 50);
}

TEST_F(ViewsPagesTest, NothingToCalculateWithoutDraws) {
    // Count 0 writes no draws file, so the archive is empty: both calculate commands are off, and
    // the card still shows one empty row.
    OpenWithDraws(0);
    Front(Layout());
    EXPECT_FALSE(Enabled("LayoutCalc"));
    EXPECT_FALSE(Enabled("LayoutCmpCalc"));
    Front(Card());
    EXPECT_EQ(Card().Grid()->model()->rowCount(), 1) << "one empty row";
}

}  // namespace
}  // namespace quintela::gui::test
