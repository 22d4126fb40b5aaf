/*
 * Checks the sums of five distinct numbers from 1 to 50. It covers the full-set table of how many
 * combinations give each sum, the three bands cut from that table at count thresholds, the per-sum
 * counts of archive draws, and the graph built from them. ComputeSumDistribution fills Full,
 * FullMax, FullMin, Bands and Archive. SumDistributionGraph then turns these into one red archive
 * series and four full-set series scaled to the archive's peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "combs_fixture.h"
#include "core/game.h"
#include "views/sum_distribution.h"

namespace quintela {
namespace {

using TPairs = std::vector<std::pair<int, int>>;

// Flattens a table into (Value, Count) pairs in table order, so it can be compared with a
// std::map's sorted contents or with a literal list.
TPairs Pairs(const TStatSimpleArray& table) {
    TPairs pairs;
    for (const TStatSimple& e : table) pairs.emplace_back(e.Value, e.Count);
    return pairs;
}

TEST(FullSetSums, EqualTheCountsOfEveryCombination) {
    std::map<int, int> bySum;
    // Keeping a < b < c < d < e visits each of the C(50,5) = 2118760 combinations once; the map
    // keeps the sums ascending, the order the table must have.
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) ++bySum[a + b + c + d + e];
    EXPECT_EQ(Pairs(FullSetSumCounts()), TPairs(bySum.begin(), bySum.end()));
}

TEST(FullSetSums, RangeAndExtremes) {
    const TStatSimpleArray& full = FullSetSumCounts();
    // Sums run from 1+2+3+4+5 = 15 to 46+47+48+49+50 = 240, so the table has 240 - 15 + 1 = 226
    // entries with none missing.
    ASSERT_EQ(full.size(), 226u);
    EXPECT_EQ(full.front().Value, MinSum);
    EXPECT_EQ(full.back().Value, MaxSum);
    // The full-set figures are filled even with no draws; FullMin is 1 because only one
    // combination gives 15 and only one gives 240.
    const TSumDistribution d = ComputeSumDistribution({});
    EXPECT_EQ(d.FullMax, 26476);
    EXPECT_EQ(d.FullMin, 1);
    std::vector<int> atMax;
    for (const TStatSimple& e : full)
        if (e.Count == d.FullMax) atMax.push_back(e.Value);
    // The table is symmetric about (15 + 240) / 2 = 127.5, so 127 and 128 share the peak.
    EXPECT_EQ(atMax, (std::vector<int>{127, 128}));
}

TEST(SumBands, ThresholdsAndBoundsOfTheGame) {
    const auto bands = SumBands(FullSetSumCounts());
    // Each band is {threshold, lowest sum, highest sum}; 8826, 13239 and 17651 sit about a third,
    // a half and two thirds of the way up from FullMin 1 to FullMax 26476.
    EXPECT_EQ(bands[0], (TSumBand{8826, 80, 175}));
    EXPECT_EQ(bands[1], (TSumBand{13239, 90, 165}));
    EXPECT_EQ(bands[2], (TSumBand{17651, 99, 156}));
    // A title carries the band number, its fraction of the Y axis and its sum bounds as low-high.
    EXPECT_EQ(SumBandTitle(1, bands[0]), "Диапазон 1 (от 1/3 и выше по оси Y) - суммы 80-175");
    EXPECT_EQ(SumBandTitle(2, bands[1]), "Диапазон 2 (от 1/2 и выше по оси Y) - суммы 90-165");
    EXPECT_EQ(SumBandTitle(3, bands[2]), "Диапазон 3 (от 2/3 и выше по оси Y) - суммы 99-156");
}

// One input table paired with the three bands SumBands must cut from it.
struct TBandsCase {
    TStatSimpleArray Table;
    std::array<TSumBand, SumBandsCount> Bands;
};

class SumBandsTest : public ::testing::TestWithParam<TBandsCase> {};

TEST_P(SumBandsTest, EachHalfScannedFromItsEndUpToTheMiddle) {
    EXPECT_EQ(SumBands(GetParam().Table), GetParam().Bands);
}

// A half where no entry reaches the threshold gives 0 as that bound. A single entry makes its own
// count every threshold and itself both bounds. An empty table gives all-zero bands.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumBandsTest,
    ::testing::Values(
        // range 9: thresholds 1 + 3, 1 + 4, 1 + 6
        TBandsCase{{{10, 1}, {11, 5}, {12, 9}, {13, 5}, {14, 1}}, {{{4, 11, 13}, {5, 11, 13}, {7, 12, 12}}}},
        // the peak in the upper half: the lower scan (entries 0 … 2) finds nothing for 7
        TBandsCase{{{20, 1}, {21, 1}, {22, 1}, {23, 9}}, {{{4, 0, 23}, {5, 0, 23}, {7, 0, 23}}}},
        TBandsCase{{{5, 3}}, {{{3, 5, 5}, {3, 5, 5}, {3, 5, 5}}}},
        TBandsCase{{}, {}}));

// Draws one and three hold the same numbers in different order and both sum to 15; draw two sums
// to 240.
TDrawsArray ThreeDraws() {
    return {test::Draw(1, 1, 2, 3, 4, 5), test::Draw(2, 50, 49, 48, 47, 46), test::Draw(3, 5, 4, 3, 2, 1)};
}

TEST(DrawsSums, CountedPerSumAscending) {
    // The result has one entry per sum that occurs, in ascending order, and no draws give an empty
    // table.
    EXPECT_EQ(Pairs(DrawsSumCounts(ThreeDraws())), (TPairs{{15, 2}, {240, 1}}));
    EXPECT_TRUE(DrawsSumCounts({}).empty());
}

// Scale is the archive's highest per-sum count over the full set's 26476. It is 2/26476 when sum
// 15 occurs twice, 1/26476 for a lone draw, and 0 with no archive, which puts every full-set point
// at 0.
struct TSeriesCase {
    TDrawsArray Draws;
    double Scale;  // rmax ÷ qmax
};

class SumDistributionGraphTest : public ::testing::TestWithParam<TSeriesCase> {};

TEST_P(SumDistributionGraphTest, FiveSeriesScaledToTheArchive) {
    const TSeriesCase& c = GetParam();
    const TSumDistribution d = ComputeSumDistribution(c.Draws);
    const TGraphModel graph = SumDistributionGraph(d);
    // The archive series comes first, at index 0, in red with visible points; without draws it is
    // left out and Find returns -1.
    const int observed = graph.Find(ArchiveSumsTitle);
    if (c.Draws.empty()) {
        EXPECT_EQ(observed, -1);  // no point, so no series
    } else {
        ASSERT_EQ(observed, 0);
        const TGraphSeries& s = graph.Series(observed);
        ASSERT_EQ(s.Points.size(), d.Archive.size());
        for (size_t i = 0; i < d.Archive.size(); ++i) {
            EXPECT_EQ(s.Points[i].X, d.Archive[i].Value);
            EXPECT_EQ(s.Points[i].Y, d.Archive[i].Count);
        }
        EXPECT_TRUE(s.Style.PointsShown);
        EXPECT_TRUE(s.MarksCapable);
        EXPECT_EQ(s.Style.Colour, (TRgb{255, 0, 0}));
    }
    // The value -1 marks the full curve, whose level is each sum's own count rather than a band's
    // constant threshold.
    const std::vector<std::pair<std::string, double>> levels{
        {FullSumsTitle, -1}, {SumBandTitle(1, d.Bands[0]), 8826}, {SumBandTitle(2, d.Bands[1]), 13239},
        {SumBandTitle(3, d.Bands[2]), 17651}};
    const std::vector<TRgb> colours{{128, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 0, 255}};
    // Five series means the archive plus the full curve and three band lines; without draws only
    // those four remain.
    ASSERT_EQ(graph.Count(), c.Draws.empty() ? 4 : 5);
    for (size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE(levels[k].first);
        const int index = graph.Find(levels[k].first);
        ASSERT_GE(index, 0);
        const TGraphSeries& s = graph.Series(index);
        EXPECT_FALSE(s.Style.PointsShown);
        EXPECT_FALSE(s.MarksCapable);
        EXPECT_EQ(s.Style.Colour, colours[k]);
        ASSERT_EQ(s.Points.size(), 226u);
        for (size_t i = 0; i < s.Points.size(); ++i) {
            EXPECT_EQ(s.Points[i].X, d.Full[i].Value);
            const double level = levels[k].second < 0 ? d.Full[i].Count : levels[k].second;
            // With ThreeDraws, band 1's line is 8826 × 2/26476 ≈ 0.667 at every sum, and the full
            // curve's peak of 26476 maps to 2, the archive's peak.
            EXPECT_DOUBLE_EQ(s.Points[i].Y, level * c.Scale);
        }
    }
}

// The lone draw sums to 20+30+40+10+27 = 127, a count of 1, so the full peak maps to 1.
INSTANTIATE_TEST_SUITE_P(Cases, SumDistributionGraphTest,
                         ::testing::Values(TSeriesCase{{}, 0.0}, TSeriesCase{ThreeDraws(), 2.0 / 26476},
                                           TSeriesCase{{test::Draw(1, 20, 30, 40, 10, 27)}, 1.0 / 26476}));

}  // namespace
}  // namespace quintela
