// The "Рейтинг" page: the list's cells in the three efficiency modes, sorting by a header
// click through the rating, the list following checks, and the status bar panel.
#include "ratings/ratings_page.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include "app/engine.h"
#include "ratings_fixture.h"
#include "stakes/ratings.h"
#include "support/qt_text.h"

namespace quintela::gui::test {
namespace {

using RatingsPageTest = TRatingsWindowTest;

// A number text as the list shows it: with the system's decimal separator.
QString Shown(const char* text) {
    return QString::fromUtf8(text).replace(QChar('.'), QLocale::system().decimalPoint());
}

// Lists the comments in the rating's own line order, so the engine's order can be compared with
// the list rows and the file.
std::vector<std::string> LineComments(const TRatings& ratings) {
    std::vector<std::string> comments;
    for (const TRatingRecord& line : ratings.Lines()) comments.push_back(RatingComment(line));
    return comments;
}

TEST_F(RatingsPageTest, ListShowsTheColumnsSortedByTheAverageDescending) {
    OpenRatings();
    const TVirtualListView& list = RatingsList();
    EXPECT_EQ(list.objectName(), "lvRatings");
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    // The 21 captions are six totals, the match counts 0 to 5, E0 to E5, then the three
    // random-play columns.
    const QStringList captions = {"Комментарий", "Ставок",  "Угадано", "Среднее", "Профит", "Ср. профит",
                                  "0",           "1",       "2",       "3",       "4",      "5",
                                  "E0",          "E1",      "E2",      "E3",      "E4",     "E5",
                                  "Случайно",    "Разница", "Вывод"};
    ASSERT_EQ(list.model()->columnCount(), captions.size());
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(list.model()->headerData(c, Qt::Horizontal), captions[c]);
    EXPECT_TRUE(list.horizontalHeader()->isSortIndicatorShown());
    // The default order is column 3 ("Среднее"), descending.
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), 3);
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::Ratings), "Рейтинг: 0");
    EXPECT_EQ(RatingsPage().RefreshButton()->text(), "Пересчитать рейтинг по текущим данным");
}

TEST_F(RatingsPageTest, CellsFollowTheEfficiencyMode) {
    OpenRatings();
    // 100 stakes with 40 matches give an average of 0.400. A profit of 25000 means 2.50 per stake,
    // so 250.00 in all.
    AddRatingLine("A", {60, 40}, 25000);
    const struct {
        int Column;
        const char* Text;
    } always[] = {{0, "A"},    {1, "100"}, {2, "40"}, {3, "0.400"}, {4, "250.00"},
                  {5, "2.50"}, {6, "60"},  {7, "40"}, {8, "0"},     {11, "0"}};
    for (const auto& c : always) EXPECT_EQ(RatingCell(0, c.Column), Shown(c.Text)) << c.Column;

    const struct {
        const char* Action;
        int Mode;
        const char* E0;
        const char* E1;
        const char* E2;
    } modes[] = {{"RatingsEffMode0", 0, "58", "35", "7"},
                 {"RatingsEffMode2", 2, "104.051%", "113.763%", "0.000%"},
                 {"RatingsEffMode1", 1, "2.336%", "4.839%", "-6.697%"}};
    EXPECT_EQ(RatingCell(0, 13), Shown("4.839%")) << "mode 1 is the default";
    // The modes are applied in the order 0, 2, 1, so the last step returns to the default. Each
    // choice must also be stored in the layout under RatingsEffMode.
    for (const auto& m : modes) {
        ASSERT_TRUE(Window->Actions().Trigger(m.Action));
        EXPECT_TRUE(Action(m.Action)->isChecked()) << m.Action;
        // The default of -1 makes a missing key fail the check.
        EXPECT_EQ(Window->ReadLayoutInt("RatingsEffMode", -1), m.Mode) << m.Action;
        EXPECT_EQ(RatingCell(0, 12), Shown(m.E0)) << m.Action;
        EXPECT_EQ(RatingCell(0, 13), Shown(m.E1)) << m.Action;
        EXPECT_EQ(RatingCell(0, 14), Shown(m.E2)) << m.Action;
    }
}

TEST_F(RatingsPageTest, HeaderClickSortsTheRatingAndShowsTheIndicator) {
    OpenRatings();
    AddRatingLine("A", {60, 40});            // 100 stakes, average 0.400
    AddRatingLine("B", {1, 1, 1});           // 3 stakes, average 1.000
    AddRatingLine("C", {0, 0, 0, 0, 0, 2});  // 2 stakes, average 5.000
    const TRatings& ratings = Window->Engine().Ratings();
    // The lines are sorted by average descending: C 5.000, B 1.000, A 0.400.
    ASSERT_EQ(LineComments(ratings), (std::vector<std::string>{"C", "B", "A"}));
    const struct {
        int Column;
        Qt::SortOrder Order;
        std::vector<std::string> Comments;
    } clicks[] = {
        {1, Qt::AscendingOrder, {"C", "B", "A"}},   // another column: ascending
        {1, Qt::DescendingOrder, {"A", "B", "C"}},  // the same column: reversed
        {0, Qt::AscendingOrder, {"A", "B", "C"}},  {0, Qt::DescendingOrder, {"C", "B", "A"}},
        {2, Qt::AscendingOrder, {"B", "C", "A"}},
    };
    QHeaderView* header = RatingsList().horizontalHeader();
    for (const auto& c : clicks) {
        // The click goes through the page's handler, which sorts the rating itself, and the list
        // rows follow it. For column 2, ascending: B has 3 matches, C 10, A 40.
        emit header->sectionClicked(c.Column);
        EXPECT_EQ(LineComments(ratings), c.Comments) << c.Column;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(FromQ(RatingCell(row, 0)), c.Comments[static_cast<size_t>(row)]);
        EXPECT_EQ(header->sortIndicatorSection(), c.Column);
        EXPECT_EQ(header->sortIndicatorOrder(), c.Order) << c.Column;
    }
    // The rating file keeps the list's order.
    const std::string bytes = quintela::test::ReadFileBytes(ratings.File());
    // The file holds three fixed-size records, one per line.
    ASSERT_EQ(bytes.size(), 3 * RatingRecordSize);
    const std::vector<std::string> last = LineComments(ratings);
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(bytes.substr(row * RatingRecordSize, 2), std::string(1, '\x01') + last[row]);
}

TEST_F(RatingsPageTest, CheckingShowsTheNewRatingLines) {
    // SampleDraw(5) is 36 47 8 19 30: the first stake matches three numbers, the second one.
    OpenRatings({MakeStakeRecord(StakeKindManual, 5, NumberSetOf({1, 2, 8, 19, 30}), 9, 20000, "проверка"),
                 MakeStakeRecord(StakeKindManual, 5, NumberSetOf({1, 2, 3, 4, 36}), 9, 20000, "другая")});
    ASSERT_EQ(RatingsList().model()->rowCount(), 0);
    // The manual check compares each stake with draw 5 and adds it to the rating. "проверка", with
    // 3 matches, ranks above "другая".
    ASSERT_TRUE(Window->Actions().Trigger("StakesCheckManual"));
    ASSERT_EQ(RatingsList().model()->rowCount(), 2);
    EXPECT_EQ(RatingCell(0, 0), "проверка");
    EXPECT_EQ(RatingCell(0, 2), "3");
    EXPECT_EQ(RatingCell(1, 0), "другая");
    // Column 7 is the count of stakes with exactly one match.
    EXPECT_EQ(RatingCell(1, 7), "1");
    EXPECT_EQ(Window->StatusPanelText(TStatusPanel::Ratings), "Рейтинг: 2");
}

TEST_F(RatingsPageTest, ColumnWidthsPersistWithTheWindowLayout) {
    OpenRatings();
    std::vector<int> widths = RatingsList().ColumnWidths();
    widths[0] = 333;
    widths[13] = 91;
    RatingsList().SetColumnWidths(widths);
    // Closing writes the widths to the window layout file, where they appear as keys like
    // lvRatings.Column0=333.
    Close();
    EXPECT_NE(quintela::test::ReadFileBytes(DataFile(".frm")).find("lvRatings.Column0=333"),
              std::string::npos);
    Open();
    EXPECT_EQ(RatingsList().ColumnWidths(), widths);
}

}  // namespace
}  // namespace quintela::gui::test
