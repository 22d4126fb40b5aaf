/*
 * Checks the text helpers for method names, the per-row quantities that RowQuantities derives from
 * a row and its pass totals, and the weight RowWeight builds from them. It also checks how
 * StatsViewCells and the column widths present the result. Row and Info build minimal inputs, and
 * most expectations are worked out by hand beside them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "stats/method_text.h"
#include "stats/row_quantities.h"
#include "stats/stats_view_columns.h"

namespace quintela {
namespace {

TStatDraw Row(int count, int depth, int lastDraw, int norm = 0, int periodMin = 0, int periodMax = 0) {
    TStatDraw r;
    r.Count = count;
    r.Depth = depth;
    r.LastDraw = lastDraw;
    r.Norm = norm;
    r.PeriodMin = static_cast<uint16_t>(periodMin);
    r.PeriodMax = static_cast<uint16_t>(periodMax);
    return r;
}

// Only the first and fourth totals are set. They are the total count, which CountPct is taken
// against, and the maximum depth, which DepthPct is taken against.
TStatPassInfo Info(int64_t total, int maxDepth, int width, bool fullSet = false) {
    TStatPassInfo info;
    info.Totals = {total, 0, 0, maxDepth};
    info.Width = width;
    info.FullSetUsed = fullSet;
    return info;
}

TEST(MethodText, FormatsPutTheIndexOrTextInPlace) {
    // %d and %0:d take the index and %% yields a single percent sign; text without a placeholder
    // comes back unchanged.
    EXPECT_EQ(FormatIndex("POS%d", 3), "POS3");
    EXPECT_EQ(FormatIndex("Число в %0:d позиции тиража", 2), "Число в 2 позиции тиража");
    EXPECT_EQ(FormatIndex("NUMS", 0), "NUMS");
    EXPECT_EQ(FormatIndex("100%% %d", 7), "100% 7");
    EXPECT_EQ(FormatIndex("KNP2%d", 10), "KNP210");
    EXPECT_EQ(FormatName("Метод шинковки 1: %s", "(n1+n2)/n3"), "Метод шинковки 1: (n1+n2)/n3");
    EXPECT_EQ(FormatName("50% и %d", "x"), "50% и %d");  // a user's text never breaks the format
    // Bit values 1, 2, 4, 8 and 16 give S, N, D, P and G in that order, so 18 = 2 + 16 gives NG.
    EXPECT_EQ(FlagLetters(18), "NG");
    EXPECT_EQ(FlagLetters(1 | 2 | 4 | 8 | 16), "SNDPG");
    EXPECT_EQ(FlagLetters(0), "");
}

TEST(RowQuantities, ValueNeverSeenShowsDashesExceptCounts) {
    // A count of 0 still yields a CountPct of 0, while every quantity that needs an occurrence is
    // absent.
    const TRowQuantities q = RowQuantities(Row(0, 0, 0), Info(10, 5, 10), TCDLCoefficients{});
    EXPECT_EQ(q.Count, 0);
    ASSERT_TRUE(q.CountPct.has_value());
    EXPECT_DOUBLE_EQ(*q.CountPct, 0.0);
    EXPECT_FALSE(q.Depth || q.DepthPct || q.Weight || q.LastDraw || q.PeriodMin || q.Period || q.PeriodMax ||
                 q.ExpectedByPeriod || q.ExpectedStf || q.ExpectedKrn);
    EXPECT_FALSE(q.Norm || q.Deviation || q.DeviationPct);  // no full set
}

TEST(RowQuantities, OneOccurrenceHasNoPeriodsButExpectations) {
    const TRowQuantities q = RowQuantities(Row(1, 3, 40), Info(5, 4, 4), TCDLCoefficients{});
    EXPECT_FALSE(q.PeriodMin || q.Period || q.PeriodMax || q.ExpectedByPeriod);
    EXPECT_EQ(q.ExpectedStf, 80);  // (1 + 1) * 40 / 1
    EXPECT_EQ(q.ExpectedKrn, 62);  // (1 + 2) * 41 / 2 = 61.5, half to even
    // Depth 3 of maximum depth 4 is 75 percent; count 1 of total 5 is 20 percent.
    EXPECT_DOUBLE_EQ(*q.DepthPct, 75.0);
    EXPECT_DOUBLE_EQ(*q.CountPct, 20.0);
}

TEST(RowQuantities, PeriodsAndExpectationsOfARepeatedValue) {
    // W = 10, three occurrences, last in draw 105.
    const TRowQuantities q = RowQuantities(Row(3, 2, 105, 0, 2, 5), Info(15, 9, 10), TCDLCoefficients{});
    EXPECT_EQ(q.PeriodMin, 2);
    EXPECT_EQ(q.PeriodMax, 5);
    // Period is the window width over the count, and ExpectedByPeriod adds it to the last draw
    // before rounding.
    EXPECT_DOUBLE_EQ(*q.Period, 10.0 / 3);
    EXPECT_EQ(q.ExpectedByPeriod, 108);  // 3.333 + 105
    EXPECT_EQ(q.ExpectedStf, 140);       // 4 * 105 / 3
    EXPECT_EQ(q.ExpectedKrn, 132);       // 5 * 106 / 4 = 132.5, half to even
}

// Negative halves also go to the even neighbour: −2.5 gives −2, not −3. In the last check 100 + 5
// / 2 = 102.5 becomes 102.
TEST(RowQuantities, RoundingTakesHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(3.5L), 4);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(2.4999L), 2);
    // W / Count = 2.5 lands on a half.
    EXPECT_EQ(RowQuantities(Row(2, 1, 100), Info(2, 1, 5), {}).ExpectedByPeriod, 102);
}

TEST(RowQuantities, DeviationWithTheFullSet) {
    const TStatPassInfo info = Info(20, 5, 10, true);
    const TRowQuantities q = RowQuantities(Row(6, 1, 9, 4), info, {});
    EXPECT_EQ(q.Norm, 4);
    // Deviation is count minus norm, 6 − 4 = 2, and DeviationPct is that over the norm, 50
    // percent.
    EXPECT_EQ(q.Deviation, 2);
    EXPECT_DOUBLE_EQ(*q.DeviationPct, 50.0);
    // With a norm of 0 the percent is 0 when the count is also 0, and 100 when the count is 3.
    EXPECT_DOUBLE_EQ(*RowQuantities(Row(0, 0, 0, 0), info, {}).DeviationPct, 0.0);
    EXPECT_DOUBLE_EQ(*RowQuantities(Row(3, 1, 9, 0), info, {}).DeviationPct, 100.0);
}

// For depths 1, 7 and 300 the weight equals the depth, whatever the count of 4 and the norm of 99.
TEST(RowWeight, DefaultCoefficientsWithoutTheFullSetGiveTheDepth) {
    for (int depth : {1, 7, 300}) {
        const TStatDraw row = Row(4, depth, 10, 99);
        EXPECT_EQ(RowWeight(row, Info(50, 300, 300), TCDLCoefficients{}), depth);
    }
}

struct TWeightCase {
    const char* Name;
    TStatDraw Row;
    TStatPassInfo Info;
    TCDLCoefficients Cdl;
    long double Expected;
};

TEST(RowWeight, Terms) {
    // Count term only, in percent: count 5 of total 20 gives 25, and a total of 0 gives 0.
    const TCDLCoefficients countOnlyPct{1, 0, 0, true, false};
    const TCDLCoefficients all{2, 3, 0.5L, false, false};
    // With percents and absolute values, count 1 of 10 gives 10, deviation |1 − 4| / 4 gives 75
    // and depth 2 of 4 gives 50.
    const TCDLCoefficients allPctAbs{1, 1, 1, true, true};
    // In the raw case the coefficients 2, 3 and 0.5 multiply count 5, deviation 5 − 1 = 4 and
    // depth 2 in turn.
    const std::vector<TWeightCase> cases = {
        {"count term 0 with percents and an empty total", Row(0, 1, 5), Info(0, 1, 1), countOnlyPct, 0},
        {"count percent", Row(5, 1, 5), Info(20, 1, 1), countOnlyPct, 25},
        {"deviation term 0 without the full set",
         Row(5, 2, 5, 1),
         Info(20, 4, 4),
         {0, 7, 0, false, false},
         0},
        {"raw terms with the full set", Row(5, 2, 5, 1), Info(20, 4, 4, true), all, 2 * 5 + 3 * 4 + 0.5L * 2},
        {"percent terms, absolute", Row(1, 2, 5, 4), Info(10, 4, 4, true), allPctAbs, 10 + 75 + 50},
        {"deviation percent 0 when the norm is 0",
         Row(3, 2, 5, 0),
         Info(10, 4, 4, true),
         {0, 1, 0, true, false},
         0},
    };
    // Both sides are cast to double and compared within 1e-9.
    for (const TWeightCase& c : cases)
        EXPECT_NEAR(static_cast<double>(RowWeight(c.Row, c.Info, c.Cdl)), static_cast<double>(c.Expected),
                    1e-9)
            << c.Name;
}

TEST(RowWeight, FailedArithmeticGivesTheFailureValue) {
    TCDLCoefficients cdl;
    // The count coefficient is infinite while the row's count is 0, so their product is NaN under
    // IEEE arithmetic.
    cdl.Count = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(RowWeight(Row(0, 1, 1), Info(1, 1, 1), cdl), FailedWeight);
}

TEST(StatsViewCells, FormatsAndDashes) {
    const TStatPassInfo info = Info(8, 4, 4, true);
    const TRowQuantities q = RowQuantities(Row(2, 1, 7, 0, 3, 3), info, {});
    // The second argument fills the actual column and the differences from it, and -1 below leaves
    // those as dashes. The third argument is the decimal separator.
    const TStatsViewCells cells = StatsViewCells(q, 9, ',');
    // Weight: -1 x deviation 2 + 1 x depth 1; "Ожд. СТФ" 3 x 7 / 2 = 10.5 rounds to 10.
    const TStatsViewCells expected = {"",      "2",     "25,00000", "0", "2",      "100,00000", "1",
                                      "25,00", "-1,00", "7",        "3", "2,0000", "3",         "9",
                                      "10",    "11",    "9",        "0", "+1",     "+2"};
    // Column 0 is not compared: the loop starts at 1.
    for (int c = 1; c < StatsViewColumnCount; ++c)
        EXPECT_EQ(cells[c], expected[c]) << StatsViewColumns[c].Caption;

    const TStatsViewCells noActual = StatsViewCells(q, -1, '.');
    EXPECT_EQ(noActual[scCountPct], "25.00000");
    for (int c : {scActual, scDiffByPeriod, scDiffStf, scDiffKrn}) EXPECT_EQ(noActual[c], "-");
}

TEST(StatsViewColumns, NormColumnsHiddenWithoutTheComparison) {
    // Column 0 is 120 wide and column 6 is 80 wide either way. Only columns 3 to 5 depend on the
    // flag: 0 wide without it and 80 with it.
    EXPECT_EQ(StatsViewColumnWidth(0, false), 120);
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(StatsViewColumnWidth(c, false), 0);
        EXPECT_EQ(StatsViewColumnWidth(c, true), 80);
    }
    EXPECT_EQ(StatsViewColumnWidth(6, false), 80);
}

}  // namespace
}  // namespace quintela
