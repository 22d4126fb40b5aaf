/*
 * Tests TStatsView over five small draws: its cells per row, sorting and selection, the input
 * cache, weights after new coefficients, status and busy handling, and the chart. TStatsViewTest
 * builds the view from the fixture's list, busy counter and port, and then calls Calculate with
 * (offset, length, entry, flag). A calculation replaces the rows and clears the selection.
 * TFixedNorms stands in for the full-set source, so that norms, deviations and the full-set chart
 * line can be checked with known counts.
 */
#include "stats/stats_view.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// Draw numbers 1..5; a window of three draws up to draw 3 leaves draws 4 and 5 hidden.
TDrawsArray FiveDraws() {
    // Number 1 is in draws 1, 2 and 4; number 2 is in draws 1, 4 and 5; number 10 is only in draw
    // 3.
    return {MakeDraw(1, {1, 2, 3, 4, 5}), MakeDraw(2, {1, 6, 7, 8, 9}), MakeDraw(3, {10, 11, 12, 13, 14}),
            MakeDraw(4, {1, 2, 15, 16, 17}), MakeDraw(5, {2, 3, 18, 19, 20})};
}

class TStatsViewTest : public ::testing::Test {
  protected:
    // F is declared before FView, so the fixture exists when the view takes its list, busy counter
    // and port.
    TStatsViewTest() : FView(F.List(), F.Busy(), F.PortPointer()) {}

    TStatsViewInput Input(const std::string& code, int offset, int length) {
        return {offset, length, F.EntryOf(code), false};
    }
    int RowOf(const std::string& caption) const {
        for (int i = 0; i < FView.RowCount(); ++i)
            if (FView.Row(i).Cells[0] == caption) return i;
        // An unknown caption is recorded as a failure, and row 0 is returned so the test can go
        // on.
        ADD_FAILURE() << caption;
        return 0;
    }
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> out;
        for (int i = 0; i < FView.RowCount(); ++i) out.push_back(FView.Row(i).Cells[column]);
        return out;
    }

    TStatsFixture F{FiveDraws()};
    TStatsView FView;
};

TEST_F(TStatsViewTest, CellsOfARowWithALaterOccurrence) {
    // Offset 2 and length 3 cover draws 1..3. NUMS lists all 50 numbers in advance, so there are
    // 50 rows even though fewer occur.
    ASSERT_TRUE(FView.Calculate(Input("NUMS", 2, 3), false));
    ASSERT_EQ(FView.RowCount(), 50);
    // Number 1 occurs in 2 of the window's 15 numbers, 2/15 = 13,33333 %.
    const TStatsViewCells expected = {"1", "2",      "13,33333", "-", "-", "-", "2", "66,67", "2,00", "2",
                                      "1", "1,5000", "1",        "4", "3", "4", "4", "0",     "-1",   "0"};
    EXPECT_EQ(FView.Row(RowOf("1")).Cells, expected);
    // The actual column gives the first later draw with the value: number 3 next occurs in draw 5,
    // and number 2 in draw 4.
    EXPECT_EQ(FView.Row(RowOf("3")).Cells[scActual], "5");
    EXPECT_EQ(FView.Row(RowOf("2")).Cells[scActual], "4");
    // Seen only in the window's last draw and never again.
    const TStatsViewCells& ten = FView.Row(RowOf("10")).Cells;
    EXPECT_EQ(ten[scDepth], "1");
    EXPECT_EQ(ten[scActual], "-");
    EXPECT_EQ(ten[scDiffStf], "-");
    // Never seen: dashes from the depth on.
    const TStatsViewCells& never = FView.Row(RowOf("40")).Cells;
    // Count and its percentage still show 0, not a dash.
    for (int c = scDepth; c < StatsViewColumnCount; ++c) EXPECT_EQ(never[c], "-") << c;
    EXPECT_EQ(never[scCount], "0");
    EXPECT_EQ(never[scCountPct], "0,00000");
}

TEST_F(TStatsViewTest, RowsSortByCountThenByTheValueAsANumber) {
    FView.Calculate(Input("NUMS", 2, 3), false);
    std::vector<std::string> expected;
    // The default order is count ascending: the never-seen 15..50, then the count-1 numbers 2..14,
    // then 1 with count 2. Ties go by the caption read as a number, so 15 comes before 50, not by
    // text order.
    for (int n = 15; n <= 50; ++n) expected.push_back(std::to_string(n));
    for (int n = 2; n <= 14; ++n) expected.push_back(std::to_string(n));
    expected.push_back("1");
    EXPECT_EQ(Column(0), expected);

    FView.ClickColumn(scCount);  // same column: descending, ties reversed too
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Column(0), expected);
    FView.ClickColumn(scValue);  // another column: ascending by the caption
    EXPECT_EQ(FView.Row(0).Cells[0], "1");
    EXPECT_EQ(FView.Row(49).Cells[0], "50");
    EXPECT_FALSE(FView.SortDescending());

    FView.SetSort(scDepth, true);  // "-" is text and sorts before the numbers ascending
    // Descending by depth, the largest depth comes first and the text "-" last.
    EXPECT_EQ(FView.Row(0).Cells[scDepth], "3");
    EXPECT_EQ(FView.Row(49).Cells[scDepth], "-");
}

TEST(CompareViewCells, NumbersAndTexts) {
    // Both cells are compared as numbers when both parse, with comma or dot as the decimal mark
    // and a leading sign. Otherwise they are compared as text, without regard to letter case.
    EXPECT_LT(CompareViewCells("2", "10"), 0);
    EXPECT_LT(CompareViewCells("1,5", "1.75"), 0);
    EXPECT_LT(CompareViewCells("-3", "+2"), 0);
    EXPECT_EQ(CompareViewCells("2,0", "2"), 0);
    EXPECT_LT(CompareViewCells("10", "9x"), 0);  // text order when one is not a number
    EXPECT_EQ(CompareViewCells("ЧнЧЧн (009)", "чНччН (009)"), 0);
    EXPECT_LT(CompareViewCells("-", "5"), 0);
}

TEST_F(TStatsViewTest, CacheSkipsUnchangedInputsUnlessForced) {
    // A repeat with the same input returns false. A forced call, or a change of offset, length,
    // method or archive, recalculates.
    EXPECT_TRUE(FView.Calculate(Input("EVEN", 0, 3), false));
    EXPECT_FALSE(FView.Calculate(Input("EVEN", 0, 3), false));
    EXPECT_TRUE(FView.Calculate(Input("EVEN", 0, 3), true));
    EXPECT_TRUE(FView.Calculate(Input("EVEN", 1, 3), false));
    EXPECT_TRUE(FView.Calculate(Input("EVEN", 1, 4), false));
    EXPECT_TRUE(FView.Calculate(Input("PRIM", 1, 4), false));
    F.Draws().push_back(MakeDraw(6, {1, 2, 3, 4, 6}));
    EXPECT_TRUE(FView.Calculate(Input("PRIM", 1, 4), false));
}

// A scenario line may bring its own weight coefficients: a calculation the cache skips must
// still give the weights of the coefficients now in force, sorted by them.
TEST_F(TStatsViewTest, CachedRowsTakeNewWeightCoefficients) {
    FView.SetSort(scWeight, true);
    ASSERT_TRUE(FView.Calculate(Input("NUMS", 0, 5), false));
    const std::vector<std::string> before = Column(scWeight);
    // These coefficients change the weights only, not the draws or the window.
    TCDLCoefficients lineWeights;
    lineWeights.Count = 2;
    lineWeights.Deviation = 0;
    lineWeights.Level = -1;
    F.List().ApplyCDL(true, lineWeights);
    // The input is unchanged, yet this calculation returns true, because the weights must follow
    // the new coefficients.
    EXPECT_TRUE(FView.Calculate(Input("NUMS", 0, 5), false));
    const std::vector<std::string> cached = Column(scWeight);
    const std::vector<std::string> captions = Column(scValue);
    EXPECT_NE(cached, before);
    EXPECT_FALSE(FView.Calculate(Input("NUMS", 0, 5), false)) << "nothing changed since";
    ASSERT_TRUE(FView.Calculate(Input("NUMS", 0, 5), true));
    EXPECT_EQ(Column(scWeight), cached);
    EXPECT_EQ(Column(scValue), captions) << "the same order as a full calculation";
}

TEST_F(TStatsViewTest, StatusAndBusyCounterAroundTheCalculation) {
    FView.Calculate(Input("NUMS", 0, 2), true);
    // One status message while calculating, then an empty one to clear it.
    EXPECT_EQ(F.Recorder().Statuses, (std::vector<std::string>{"Анализ тиражей и расчет статистики...", ""}));
    EXPECT_EQ(F.Busy().Value(), 0);
}

TEST_F(TStatsViewTest, NothingSelectedOrNoDrawsGivesAnEmptyList) {
    FView.Calculate(Input("NUMS", 0, 2), true);
    ASSERT_GT(FView.RowCount(), 0);
    // Method -1 means nothing selected.
    FView.Calculate({0, 2, -1, false}, false);
    EXPECT_EQ(FView.RowCount(), 0);
    // The archive is emptied while the view keeps its last result, and the forced call then yields
    // no rows.
    F.Draws().clear();
    FView.Calculate(Input("NUMS", 0, 2), true);
    EXPECT_EQ(FView.RowCount(), 0);
    EXPECT_FALSE(FView.Chart().HasActual);
}

TEST_F(TStatsViewTest, WindowEdges) {
    // One draw: every occurring value has count 1 and depth 1, and no periods.
    FView.Calculate(Input("NUMS", 0, 1), true);
    const TStatsViewCells& two = FView.Row(RowOf("2")).Cells;
    EXPECT_EQ(two[scCount], "1");
    EXPECT_EQ(two[scDepth], "1");
    for (int c : {scPeriodMin, scPeriod, scPeriodMax, scExpectedByPeriod}) EXPECT_EQ(two[c], "-");
    EXPECT_EQ(FView.PassInfo().Width, 1);

    // A window longer than the archive starts at the oldest draw.
    FView.Calculate(Input("NUMS", 1, 1000), true);
    // From offset 1, only draws 1..4 exist, so the width is 4 and there are 4 × 5 = 20 numbers.
    EXPECT_EQ(FView.PassInfo().Width, 4);
    EXPECT_EQ(FView.PassInfo().Totals.Total, 20);

    // An offset beyond the archive computes nothing, not even the listed values.
    FView.Calculate(Input("NUMS", 5, 10), true);
    EXPECT_EQ(FView.RowCount(), 0);
    EXPECT_FALSE(FView.Chart().HasActual);
}

TEST_F(TStatsViewTest, RowValuesAreTheFilterColumns) {
    FView.Calculate(Input("NUMS", 2, 3), true);
    // RowValues hands the filter the same strings the row's cells show.
    const TStatValues v = FView.RowValues(RowOf("1"));
    EXPECT_EQ(v.Value, "1");
    EXPECT_EQ(v.ValueKey, 0);
    EXPECT_EQ(v.Count, "2");
    EXPECT_EQ(v.CountPct, "13,33333");
    EXPECT_EQ(v.Deviation, "-");
    EXPECT_EQ(v.DeviationPct, "-");
    EXPECT_EQ(v.Level, "2");
    EXPECT_EQ(v.LevelPct, "66,67");
    EXPECT_EQ(v.Weight, "2,00");
    EXPECT_EQ(v.PeriodMin, "1");
    EXPECT_EQ(v.Period, "1,5000");
    EXPECT_EQ(v.PeriodMax, "1");
}

TEST_F(TStatsViewTest, SelectionFollowsSortingAndIsClearedByACalculation) {
    FView.Calculate(Input("NUMS", 2, 3), true);
    FView.SelectOnly(RowOf("1"));
    FView.SetSelected(RowOf("7"), true);
    // Re-sorting moves the rows, and the selection goes with them.
    FView.ClickColumn(scValue);
    EXPECT_TRUE(FView.IsSelected(RowOf("1")));
    EXPECT_EQ(FView.SelectedCount(), 2);
    const std::vector<TStatDraw> records = FView.SelectedRecords();
    ASSERT_EQ(records.size(), 2u);
    // SelectedRecords returns the list's current order, here ascending by caption after the click.
    EXPECT_EQ(records[0].Key, TStatKey::Of(1));  // list order
    EXPECT_EQ(records[1].Key, TStatKey::Of(7));
    FView.Calculate(Input("NUMS", 2, 3), true);
    EXPECT_EQ(FView.SelectedCount(), 0);
}

TEST_F(TStatsViewTest, ChartWithoutTheFullSetIsInKeyOrder) {
    // Draw 6 is all odd, adding a key 0 that the other draws never gave.
    F.Draws().push_back(MakeDraw(6, {1, 3, 5, 7, 9}));
    FView.Calculate(Input("EVEN", 0, 6), true);
    const TStatsChart& chart = FView.Chart();
    ASSERT_TRUE(chart.HasActual);
    EXPECT_FALSE(chart.HasFullSet);
    std::vector<std::string> labels;
    for (const TChartPoint& p : chart.Actual) labels.push_back(p.Label);
    // k = 0 was appended after 1..5 but the chart runs in key order.
    EXPECT_EQ(labels, (std::vector<std::string>{"0:5", "1:4", "2:3", "3:2", "4:1", "5:0"}));
    EXPECT_EQ(FView.Row(0).Cells[0], "1:4");  // the list: count 0 first, ties by caption
    // The chart's X starts at 1.
    EXPECT_EQ(chart.Actual.front().X, 1);
}

TEST_F(TStatsViewTest, DecimalSeparatorIsTheUsers) {
    FView.SetDecimalSeparator('.');
    FView.Calculate(Input("NUMS", 2, 3), true);
    EXPECT_EQ(FView.Row(RowOf("1")).Cells[scCountPct], "13.33333");
}

TEST_F(TStatsViewTest, DrawIndexLookupIsAsked) {
    std::vector<int> asked;
    // The lookup turns a draw number into an archive index, number - 1 here.
    FView.SetDrawIndexLookup([&](int number) {
        asked.push_back(number);
        return number - 1;
    });
    FView.Calculate(Input("POS1", 2, 3), true);
    EXPECT_FALSE(asked.empty());
    // POS1 value 1 next appears in draw 4.
    EXPECT_EQ(FView.Row(RowOf("1")).Cells[scActual], "4");
}

// A full-set source that hands out a fixed distribution and counts the requests.
class TFixedNorms : public INormSource {
  public:
    std::optional<TNormDistribution> Norms;
    int Requests = 0;
    bool Fail = false;
    // It returns the stored distribution, or nothing, and counts each call. With Fail set it
    // throws before returning.
    std::optional<TNormDistribution> OpenNorm(int) override {
        ++Requests;
        if (Fail) throw EQuintelaError("norm failure");
        return Norms;
    }
};

// Every number except withoutNumber gets the same count, so FMin equals FMax.
TNormDistribution EqualNumberCounts(int withoutNumber) {
    TNormDistribution d;
    for (int n = 1; n <= 50; ++n)
        if (n != withoutNumber) d.Records.push_back({TStatKey::Of(n), 211876});
    d.FMin = d.FMax = 211876;
    return d;
}

TEST_F(TStatsViewTest, FullSetColumnsAndChart) {
    TFixedNorms norms;
    norms.Norms = EqualNumberCounts(50);
    FView.SetNormSource(&norms);

    FView.Calculate(Input("NUMS", 2, 3), true);
    // The full set is not requested while prefetch is disabled.
    EXPECT_EQ(norms.Requests, 0);  // comparison off
    EXPECT_FALSE(FView.FullSetUsed());

    FView.SetPrefetchsEnabled(true);
    FView.Calculate(Input("NUMS", 2, 3), true);
    EXPECT_EQ(norms.Requests, 1);
    ASSERT_TRUE(FView.FullSetUsed());
    // Equal full-set counts: every norm is the window's mid-range, (0 + 2) / 2 = 1.
    const TStatsViewCells& one = FView.Row(RowOf("1")).Cells;
    EXPECT_EQ(one[scNorm], "1");
    // Number 1 has count 2 against norm 1, a deviation of 1, which is 100 % of the norm.
    EXPECT_EQ(one[scDeviation], "1");
    EXPECT_EQ(one[scDeviationPct], "100,00000");
    EXPECT_EQ(one[scWeight], "1,00");  // -1 x deviation 1 + depth 2
    // Number 20 does not occur in draws 1..3, so it has count 0, deviation -1 and -100 %.
    EXPECT_EQ(FView.Row(RowOf("20")).Cells[scDeviationPct], "-100,00000");
    // A value missing from the full set keeps norm 0.
    const TStatsViewCells& fifty = FView.Row(RowOf("50")).Cells;
    EXPECT_EQ(fifty[scNorm], "0");
    EXPECT_EQ(fifty[scDeviationPct], "0,00000");

    const TStatsChart& chart = FView.Chart();
    ASSERT_TRUE(chart.HasFullSet);
    // The chart has 49 points, because number 50 is absent from the distribution.
    EXPECT_EQ(chart.FullSet.size(), 49u);
    EXPECT_EQ(chart.Actual.size(), 49u);
    EXPECT_DOUBLE_EQ(chart.FullSet[0].Y, 1.0);
    EXPECT_EQ(chart.FullSet[48].Label, "49");
    EXPECT_DOUBLE_EQ(chart.Actual[0].Y, 2.0);  // number 1

    FView.SetShowTotalLine(false);
    FView.Calculate(Input("NUMS", 2, 3), true);
    // Hiding the total line drops only the full-set series, not the actual one.
    EXPECT_FALSE(FView.Chart().HasFullSet);
    EXPECT_EQ(FView.Chart().Actual.size(), 49u);

    // POE has no norm: never asked.
    FView.Calculate(Input("POE1", 0, 3), true);
    // The second request came from the calculation just above, and POE1 adds none.
    EXPECT_EQ(norms.Requests, 2);
    EXPECT_FALSE(FView.FullSetUsed());
}

TEST_F(TStatsViewTest, DistributionWithoutAMaximumMeansNoFullSet) {
    TFixedNorms norms;
    // An empty distribution has no maximum, so the full set goes unused and norms show "-".
    norms.Norms = TNormDistribution{};  // a file holding only its trailer
    FView.SetNormSource(&norms);
    FView.SetPrefetchsEnabled(true);
    FView.Calculate(Input("NUMS", 0, 3), true);
    EXPECT_FALSE(FView.FullSetUsed());
    EXPECT_EQ(FView.Row(0).Cells[scNorm], "-");
}

TEST_F(TStatsViewTest, AnErrorStillLowersTheBusyCounter) {
    TFixedNorms norms;
    norms.Fail = true;
    FView.SetNormSource(&norms);
    FView.SetPrefetchsEnabled(true);
    // The source's exception passes out of Calculate.
    EXPECT_THROW(FView.Calculate(Input("NUMS", 0, 3), true), EQuintelaError);
    // Even so, the busy counter and the status are restored.
    EXPECT_EQ(F.Busy().Value(), 0);
    EXPECT_EQ(F.Recorder().Statuses.back(), "");
}

}  // namespace
}  // namespace quintela::test
