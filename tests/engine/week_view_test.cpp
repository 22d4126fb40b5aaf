/*
 * Tests the weekday grid built from the draws. DrawWeekDay turns a draw's date text into a day
 * from 1 to 7, or 0 when the text is unreadable. TWeekCounts tallies how often each number fell on
 * each weekday, over a window counted back from the newest draw past an offset, and WeekHeatColour
 * shades a cell against the largest tally. WeekChartPoints takes one column or row of that grid.
 * TWeekView counts again from the archive only when its inputs change. WeekFilter filters the
 * working combinations by the numbers in the picked columns and must match the statistics filter
 * given the same numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/engine.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "combs_fixture.h"
#include "core/errors.h"
#include "stats/stats_view.h"
#include "test_support.h"
#include "views/week_view.h"

namespace quintela {
namespace {

// Builds a test draw and sets its date text, so the weekday code reads exactly the given string.
TDrawRec DatedDraw(int number, std::array<int, 5> nums, const std::string& date) {
    TDrawRec draw = test::Draw(number, nums[0], nums[1], nums[2], nums[3], nums[4]);
    SetDrawDateText(draw, date);
    return draw;
}

// Labels for the by-days chart, Monday first: day 1 takes index 0.
const std::array<std::string, WeekDaysCount> DayNames{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};

// ---- weekdays ----------------------------------------------------------------------------

struct TWeekDayCase {
    std::string Date;
    int Day;  // 0: no day
};

class DrawWeekDayTest : public ::testing::TestWithParam<TWeekDayCase> {};

TEST_P(DrawWeekDayTest, MondayIsOneAndAnUnreadableDateGivesNone) {
    const TWeekDayCase& c = GetParam();
    EXPECT_EQ(DrawWeekDay(DatedDraw(1, {1, 2, 3, 4, 5}, c.Date)), c.Day);
}

// Day and month must have two digits, so "1/1/2020" gives 0, as does a day the month lacks. The
// first and last four-digit years both read, and the first day of year 1 gives day 1.
INSTANTIATE_TEST_SUITE_P(Cases, DrawWeekDayTest,
                         ::testing::Values(TWeekDayCase{"13/02/2004", 5}, TWeekDayCase{"01/01/2000", 6},
                                           TWeekDayCase{"29/02/2024", 4}, TWeekDayCase{"06/11/2026", 5},
                                           TWeekDayCase{"01/03/1900", 4}, TWeekDayCase{"01/01/0001", 1},
                                           TWeekDayCase{"31/12/9999", 5}, TWeekDayCase{"", 0},
                                           TWeekDayCase{"31/02/2010", 0}, TWeekDayCase{"ab/cd/efgh", 0},
                                           TWeekDayCase{"1/1/2020", 0}));

// ---- counts ------------------------------------------------------------------------------

// Friday, Saturday, Friday; the newest draw is a Tuesday.
TDrawsArray FourDraws() {
    // The draws are appended in this order, so draw 4 is the newest: offset 0 starts at it and
    // each step back reaches an older draw.
    return {DatedDraw(1, {1, 2, 3, 4, 5}, "13/02/2004"), DatedDraw(2, {1, 2, 3, 6, 7}, "01/01/2000"),
            DatedDraw(3, {7, 8, 9, 10, 1}, "20/02/2004"), DatedDraw(4, {11, 12, 13, 14, 7}, "03/11/2026")};
}

// Counts the cells above zero over numbers 1..MaxNumber and days 1..7, which shows how much of the
// grid a count touched.
int FilledCells(const TWeekCounts& counts) {
    int filled = 0;
    for (int n = 1; n <= MaxNumber; ++n)
        for (int d = 1; d <= WeekDaysCount; ++d) filled += counts.At(n, d) > 0;
    return filled;
}

// Only draw 4, a Tuesday (day 2), is counted, so each of its five numbers reaches 1. Scale is the
// largest cell, 1 here, and a cell equal to the scale is full red.
TEST(WeekCounts, DepthOneAtOffsetZeroFillsTheNewestDrawsWeekdayWithPureRed) {
    TWeekCounts counts;
    counts.Count(FourDraws(), 0, 1);
    EXPECT_EQ(FilledCells(counts), 5);
    for (const int n : {11, 12, 13, 14, 7}) {
        EXPECT_EQ(counts.At(n, 2), 1) << n;
        EXPECT_EQ(WeekHeatColour(counts.At(n, 2), counts.Scale()), RgbRed) << n;
    }
    EXPECT_EQ(counts.Scale(), 1);
}

struct TCountsCase {
    int Offset;
    int Length;
    std::vector<std::array<int, 3>> Cells;  // number, day, count
    int Filled;
    int Scale;
};

class WeekCountsTest : public ::testing::TestWithParam<TCountsCase> {};

TEST_P(WeekCountsTest, TheDrawsUpToTheOffsetWithinTheDepth) {
    const TCountsCase& c = GetParam();
    TWeekCounts counts;
    counts.Count(FourDraws(), c.Offset, c.Length);
    for (const auto& [number, day, count] : c.Cells) EXPECT_EQ(counts.At(number, day), count) << number << "/" << day;
    EXPECT_EQ(FilledCells(counts), c.Filled);
    EXPECT_EQ(counts.Scale(), c.Scale);
}

// With all four draws, number 1 falls on two Fridays and a Saturday, so (1,5)=2 and the scale is
// 2. The Friday draws fill nine cells, the Saturday five and the Tuesday five, 19 in all. Offset 1
// with depth 2 skips the newest draw and counts draws 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeekCountsTest,
    ::testing::Values(TCountsCase{0, 1000, {{1, 5, 2}, {1, 6, 1}, {7, 6, 1}, {7, 5, 1}, {7, 2, 1}, {2, 5, 1}}, 19, 2},
                      TCountsCase{1, 2, {{1, 5, 1}, {1, 6, 1}, {7, 5, 1}, {6, 6, 1}}, 10, 1},
                      TCountsCase{3, 1, {{1, 5, 1}, {5, 5, 1}}, 5, 1},
                      TCountsCase{4, 1000, {}, 0, 0},     // beyond the oldest draw
                      TCountsCase{1, 0, {{7, 5, 1}}, 5, 1}));  // a depth below 1 counts one draw

// The two newest draws get unreadable dates. Depth 2 then holds only them and counts nothing, so
// such draws still use up the depth. Depth 3 reaches the Saturday draw.
TEST(WeekCounts, DrawsWithoutAReadableDateAddNothing) {
    TDrawsArray draws = FourDraws();
    SetDrawDateText(draws[3], "31/02/2026");
    SetDrawDateText(draws[2], "");
    TWeekCounts counts;
    counts.Count(draws, 0, 2);
    EXPECT_EQ(FilledCells(counts), 0);
    EXPECT_EQ(counts.Scale(), 0);
    counts.Count(draws, 0, 3);
    EXPECT_EQ(FilledCells(counts), 5);
    EXPECT_EQ(counts.At(7, 6), 1);
}

struct THeatCase {
    int Value;
    int Scale;
    uint8_t Part;
};

class WeekHeatColourTest : public ::testing::TestWithParam<THeatCase> {};

// The cases fit green = blue = round(255·(scale − value)/scale), with red kept at 255. For
// example, 1 of 4 gives 191.25, which rounds to 191, and 1 of 2 gives 127.5, which rounds to 128.
TEST_P(WeekHeatColourTest, GreenAndBlueFallWithTheCountRounded) {
    const THeatCase& c = GetParam();
    EXPECT_EQ(WeekHeatColour(c.Value, c.Scale), (TRgb{255, c.Part, c.Part}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WeekHeatColourTest,
                         ::testing::Values(THeatCase{1, 1, 0}, THeatCase{1, 2, 128}, THeatCase{1, 3, 170},
                                           THeatCase{2, 3, 85}, THeatCase{1, 4, 191}, THeatCase{3, 4, 64},
                                           THeatCase{1, 255, 254}, THeatCase{7, 7, 0}));

// ---- chart ---------------------------------------------------------------------------------

TEST(WeekChart, ByDaysGivesTheColumnsSevenCountsWithDayNames) {
    TWeekCounts counts;
    counts.Count(FourDraws(), 0, 1000);
    // The third argument picks the number column, 7, and the points give its count on each day:
    // number 7 fell on a Tuesday, a Friday and a Saturday.
    const std::vector<TWeekChartPoint> points =
        WeekChartPoints(counts, TWeekChartMode::ByDays, 7, 1, DayNames);
    const std::vector<TWeekChartPoint> expected{{1, 0, "Пн"}, {2, 1, "Вт"}, {3, 0, "Ср"}, {4, 0, "Чт"},
                                                {5, 1, "Пт"}, {6, 1, "Сб"}, {7, 0, "Вс"}};
    EXPECT_EQ(points, expected);
}

TEST(WeekChart, ByNumbersGivesTheRowsFiftyCountsWithNumbers) {
    TWeekCounts counts;
    counts.Count(FourDraws(), 0, 1000);
    const std::vector<TWeekChartPoint> points =
        WeekChartPoints(counts, TWeekChartMode::ByNumbers, 7, 5, DayNames);
    ASSERT_EQ(points.size(), 50u);
    for (int n = 1; n <= MaxNumber; ++n) {
        EXPECT_EQ(points[n - 1].X, n);
        EXPECT_EQ(points[n - 1].Y, counts.At(n, 5));
        EXPECT_EQ(points[n - 1].Label, std::to_string(n));
    }
    EXPECT_EQ(points[0].Y, 2);
    // The fixed row and column give no points.
    EXPECT_TRUE(WeekChartPoints(counts, TWeekChartMode::ByNumbers, 7, 0, DayNames).empty());
    EXPECT_TRUE(WeekChartPoints(counts, TWeekChartMode::ByDays, 0, 5, DayNames).empty());
}

// ---- the view over the archive -----------------------------------------------------------

class WeekViewTest : public ::testing::Test {
  protected:
    // Appends the four draws to the engine's archive before each test, so the view starts with
    // four draws at offset 0.
    void SetUp() override {
        for (const TDrawRec& draw : FourDraws()) Engine.Archive().AppendDraw(draw);
    }
    test::TTempDir Dir;
    TEngine Engine{Dir.Path()};
    // Declared after Engine, because members are built in order and the view is made over the
    // engine's archive. Offset changes and appends made through the engine therefore reach it.
    TWeekView View{Engine.Archive()};
};

TEST_F(WeekViewTest, CountsAgainOnlyWhenItsInputsChangeOrWhenForced) {
    // Build(depth, force) returns true when it counted. LastInputs holds the draw count, offset
    // and depth, and a repeat with nothing changed returns false unless forced.
    EXPECT_TRUE(View.Build(1, false));
    EXPECT_EQ(View.LastInputs(), (TWeekInputs{4, 0, 1}));
    EXPECT_EQ(View.Counts().At(11, 2), 1);
    EXPECT_FALSE(View.Build(1, false));
    EXPECT_TRUE(View.Build(1, true));

    // Offset 1 hides the newest draw, so its Tuesday numbers drop out and draw 3's Friday numbers
    // come in.
    Engine.Archive().SetDrawsOffset(1);
    EXPECT_TRUE(View.Build(1, false));
    EXPECT_EQ(View.Counts().At(11, 2), 0);
    EXPECT_EQ(View.Counts().At(10, 5), 1);
    EXPECT_TRUE(View.Build(2, false));
    EXPECT_EQ(View.Counts().At(6, 6), 1);

    // Appending a draw changes only the draw count, and that is enough to count again. The busy
    // counter must end back at 0.
    Engine.Archive().AppendDraw(DatedDraw(5, {20, 21, 22, 23, 24}, "04/11/2026"));
    EXPECT_TRUE(View.Build(2, false));
    EXPECT_EQ(View.LastInputs(), (TWeekInputs{5, 1, 2}));
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

// ---- filter ----------------------------------------------------------------------------------

TEST(WeekPickedNumbers, TheColumnsOfTheSelectionLeftToRight) {
    // Columns stand for numbers, and column 0 holds the day names. A selection that starts at
    // column 0 therefore gives only the numbers after it, and the text joins the numbers with ";
    // ".
    EXPECT_EQ(WeekPickedNumbers(3, 5).Numbers, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(WeekPickedNumbers(3, 5).Text, "3; 4; 5");
    EXPECT_EQ(WeekPickedNumbers(0, 2).Numbers, (std::vector<int>{1, 2}));  // the day names hold none
    EXPECT_TRUE(WeekPickedNumbers(0, 0).Numbers.empty());
    EXPECT_EQ(WeekPickedNumbers(49, 50).Numbers, (std::vector<int>{49, 50}));
}

class WeekFilterTest : public WeekViewTest {
  protected:
    // Builds the statistics and generates every combination into the working list, so each filter
    // starts from the full set.
    void SetUp() override {
        WeekViewTest::SetUp();
        Engine.Stats().Build();
        Engine.Combs().ReserveAll();
        ASSERT_TRUE(GenerateCombs(Engine.Combs(), true, {0, ""}));
    }
    std::vector<TCombRec> List() {
        // Copies the entries, so a result can still be compared after later undo calls change the
        // list.
        const auto e = Engine.Combs().Combs().Entries();
        return {e.begin(), e.end()};
    }
};

TEST_F(WeekFilterTest, ColumnsThreeToFiveFilterLikeTheNumbersMethodWithThreeFourAndFive) {
    const int method = Engine.Stats().FindByCode("NUMS");
    ASSERT_GE(method, 0);
    for (const bool exclude : {false, true}) {
        SCOPED_TRACE(exclude);
        TStatsView& view = Engine.StatsView();
        // Selects the NUMS method rows captioned 3, 4 and 5: the numbers the week filter takes
        // from columns 3 to 5.
        view.Calculate({0, 4, method, false}, true);
        for (int i = 0; i < view.RowCount(); ++i)
            for (const char* caption : {"3", "4", "5"})
                if (view.Row(i).Cells[0] == caption) view.SetSelected(i, true);
        ASSERT_EQ(view.SelectedCount(), 3);
        // Saves the full list, so the CombsUndo below returns to it and the week filter starts
        // from the same set.
        Engine.Combs().SaveUndo(true);
        FilterByStatRows(Engine.Combs(), view, Engine.Stats(), method, nullptr, Engine.Archive(), exclude);
        const std::vector<TCombRec> byMethod = List();
        Engine.Combs().CombsUndo();
        view.ClearSelection();

        WeekFilter(Engine.Combs(), Engine.Stats(), Engine.Archive(), 3, 5, exclude);
        EXPECT_EQ(List(), byMethod);
        // C(47,5) combinations hold none of the three numbers.
        EXPECT_EQ(Engine.Combs().CombsCount(), exclude ? 1533939u : FullCombsCount - 1533939u);
        EXPECT_EQ(Engine.Combs().History().back(),
                  (THistoryRow{"Неделя", "3; 4; 5", uint32_t(byMethod.size()),
                               exclude ? THistoryIcon::Removed : THistoryIcon::Kept}));
        // Returns the full list for the next pass.
        Engine.Combs().CombsUndo();
    }
    // An empty selection picks no numbers and throws instead of filtering.
    EXPECT_THROW(WeekFilter(Engine.Combs(), Engine.Stats(), Engine.Archive(), 0, 0, false), EQuintelaError);
}

}  // namespace
}  // namespace quintela
