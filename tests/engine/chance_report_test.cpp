/*
 * Checks the chance report for a list of stakes. It covers the match distribution of one random
 * stake, and the 2.5% tail verdicts and quantile bounds against brute-force enumeration of every
 * outcome. It also checks that the recurrence, convolution and normal bounds agree around
 * ChanceExactStakesLimit, that the interval narrows as 1/sqrt(S), and the report's texts. The
 * helpers build histograms with a known match sum or shaped like random play, so each expected
 * verdict or bound is derived without going through ChanceReport.
 */
#include "stakes/chance_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace quintela {
namespace {

// The distribution of the sum of matches of `stakes` random stakes, by walking all 6^stakes
// outcomes with their probabilities.
std::vector<long double> EnumeratedSumPmf(int stakes) {
    // Sums run from 0 to 5 per stake, hence 5*stakes+1 cells. The outcome count grows as 6^stakes,
    // which is 1296 for the 4 stakes used at most here.
    std::vector<long double> sum(static_cast<size_t>(5 * stakes + 1), 0.0L);
    int outcomes = 1;
    for (int s = 0; s < stakes; ++s) outcomes *= ChanceMatchCells;
    for (int code = 0; code < outcomes; ++code) {
        long double probability = 1;
        int total = 0;
        // code is read as a base-ChanceMatchCells number whose digits are the stakes' match
        // counts. With 2 stakes, code 13 gives digits 1 and 2, so total 3 with probability
        // pmf[1]*pmf[2].
        for (int s = 0, rest = code; s < stakes; ++s, rest /= ChanceMatchCells) {
            probability *= RandomStakeMatchPmf()[static_cast<size_t>(rest % ChanceMatchCells)];
            total += rest % ChanceMatchCells;
        }
        sum[static_cast<size_t>(total)] += probability;
    }
    return sum;
}

// `stakes` stakes whose matches add up to `total` (as many 5s as fit, then the rest).
TMatchHistogram HistogramWithSum(int64_t stakes, int64_t total) {
    TMatchHistogram histogram{};
    // Stakes are filled with 5s first. For example, 3 stakes summing to 12 give fives=2 plus one
    // stake with 2 matches. The remainder is below 5 whenever a stake is left for it, and a total
    // above 5*stakes would lose its excess.
    const int64_t fives = std::min(stakes, total / 5);
    histogram[5] = fives;
    int64_t left = stakes - fives;
    if (left > 0 && total - 5 * fives > 0) {
        histogram[static_cast<size_t>(total - 5 * fives)] = 1;
        --left;
    }
    // Any stakes still left hold no matches, so the sum is unchanged and the histogram counts
    // exactly `stakes` stakes.
    histogram[0] += left;
    return histogram;
}

// Each cell is stakes*p rounded to the nearest integer, so the histogram's stake count can differ
// slightly from `stakes`.
TMatchHistogram ScaledPmf(double stakes) {
    TMatchHistogram histogram{};
    for (int i = 0; i < ChanceMatchCells; ++i)
        histogram[static_cast<size_t>(i)] =
            std::llround(stakes * static_cast<double>(RandomStakeMatchPmf()[static_cast<size_t>(i)]));
    return histogram;
}

TEST(ChanceReport, OneStakeMatchesAreHypergeometric) {
    const TMatchPmf& pmf = RandomStakeMatchPmf();
    // Combinations of the 2,118,760 sharing 0 ... 5 numbers with a drawn one.
    const double counts[] = {1221759, 744975, 141900, 9900, 225, 1};
    long double total = 0, mean = 0, square = 0;
    for (int i = 0; i < ChanceMatchCells; ++i) {
        const long double p = pmf[static_cast<size_t>(i)];
        // Each probability times C(50,5)=2,118,760 must give C(5,k)*C(45,5-k) combinations. For
        // k=1 that is 5*148995=744975.
        EXPECT_NEAR(static_cast<double>(p * 2118760), counts[i], 1e-6) << i;
        total += p;
        mean += i * p;
        square += i * i * p;
    }
    EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(mean), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(RandomStakeMatchMean()), 0.5, 1e-15);
    // n (K/N) (1 - K/N) (N - n) / (N - 1) with N = 50, K = n = 5.
    const double variance = 5.0 * 0.1 * 0.9 * 45.0 / 49.0;
    EXPECT_NEAR(static_cast<double>(square - mean * mean), variance, 1e-15);
    EXPECT_NEAR(static_cast<double>(RandomStakeMatchVariance()), variance, 1e-15);
}

TEST(ChanceReport, SmallStakeCountsAgreeWithEnumeratingEveryOutcome) {
    for (int stakes = 1; stakes <= 4; ++stakes) {
        const std::vector<long double> pmf = EnumeratedSumPmf(stakes);
        // The exact test: a sum is "not chance" when a tail from it holds at most 2.5%.
        for (int total = 0; total <= 5 * stakes; ++total) {
            long double lower = 0, upper = 0;
            // lower is P(sum <= total). Once the point mass is added back, upper becomes P(sum >=
            // total), so both tails include total itself.
            for (int n = 0; n <= 5 * stakes; ++n) (n <= total ? lower : upper) += pmf[static_cast<size_t>(n)];
            upper += pmf[static_cast<size_t>(total)];
            // Worse is tested first. For 1 stake, total 3 has an upper tail of
            // (9900+225+1)/2118760, about 0.0048, and is Better, while total 2 has about 0.072 and
            // stays Same.
            const TChanceVerdict expected = lower <= 0.025L   ? TChanceVerdict::Worse
                                            : upper <= 0.025L ? TChanceVerdict::Better
                                                              : TChanceVerdict::Same;
            EXPECT_EQ(ChanceReport(HistogramWithSum(stakes, total)).Verdict, expected)
                << stakes << " stakes, " << total << " matches";
        }
        // And the quantiles themselves.
        long double cumulative = 0;
        int low = -1, high = -1;
        for (int n = 0; n <= 5 * stakes; ++n) {
            cumulative += pmf[static_cast<size_t>(n)];
            // low is the first sum whose cumulative probability passes 2.5%, and high the first
            // reaching 97.5%. For 1 stake the cumulative runs about 0.577, 0.928, 0.995, giving
            // low 0 and high 2. Both are divided by the stake count to become mean matches.
            if (low < 0 && cumulative > 0.025L) low = n;
            if (high < 0 && cumulative >= 0.975L) high = n;
        }
        const TChanceBounds bounds = ChanceBounds(stakes);
        EXPECT_DOUBLE_EQ(bounds.Low, double(low) / stakes) << stakes;
        EXPECT_DOUBLE_EQ(bounds.High, double(high) / stakes) << stakes;
    }
}

TEST(ChanceReport, TheRecurrenceGivesTheConvolutionsQuantiles) {
    // The counts include odd ones and 64, and the recurrence must give the same quantiles as the
    // direct convolution for each.
    for (int64_t stakes : {8, 9, 13, 30, 64}) {
        const TChanceBounds convolution = chance_detail::ConvolutionBounds(stakes);
        const TChanceBounds recurrence = chance_detail::RecurrenceBounds(stakes);
        EXPECT_DOUBLE_EQ(recurrence.Low, convolution.Low) << stakes;
        EXPECT_DOUBLE_EQ(recurrence.High, convolution.High) << stakes;
    }
}

TEST(ChanceReport, ExactAndNormalBoundsMeetAtTheSwitch) {
    const int64_t limit = ChanceExactStakesLimit;
    const TChanceBounds exact = ChanceBounds(limit);
    const TChanceBounds normal = chance_detail::NormalBounds(limit);
    // Within two steps of the exact quantiles (which move in steps of 1/S).
    const double tolerance = 2.0 / static_cast<double>(limit);
    // At the limit, ChanceBounds still follows the exact recurrence. One stake above it, it
    // switches to the normal approximation, and the high bound must not jump by more than two
    // quantile steps across the switch.
    EXPECT_DOUBLE_EQ(exact.Low, chance_detail::RecurrenceBounds(limit).Low);
    EXPECT_NEAR(exact.Low, normal.Low, tolerance);
    EXPECT_NEAR(exact.High, normal.High, tolerance);
    const TChanceBounds above = ChanceBounds(limit + 1);
    EXPECT_DOUBLE_EQ(above.Low, chance_detail::NormalBounds(limit + 1).Low);
    EXPECT_NEAR(above.High, exact.High, tolerance);
}

TEST(ChanceReport, TheIntervalNarrowsAsOneOverTheRootOfTheStakes) {
    // 1.959963984540054 is the 97.5% standard normal quantile, so this is the 95% width for one
    // stake. A measured width times sqrt(S) within 4% of it shows the 1/sqrt(S) narrowing.
    const double normalWidth =
        2 * 1.959963984540054 * std::sqrt(static_cast<double>(RandomStakeMatchVariance()));
    for (int64_t stakes : {100, 400, 1600, 6400, 25600, 409600}) {
        const TChanceReport report = ChanceReport(ScaledPmf(static_cast<double>(stakes)));
        const double width = report.IntervalHigh - report.IntervalLow;
        // report.Stakes is used rather than the loop value, since ScaledPmf's rounding can shift
        // the stake count.
        EXPECT_NEAR(width * std::sqrt(static_cast<double>(report.Stakes)), normalWidth, 0.04 * normalWidth)
            << stakes;
    }
}

TEST(ChanceReport, VerdictsFollowTheInterval) {
    // Histograms give stake counts by matches 0 to 5. {500, 450, 50, ...} holds 450+2*50=550
    // matches in 1000 stakes, a mean of 0.55. One stake with three matches is Better because its
    // exact upper tail is about 0.5%, and zero stakes give None.
    const struct {
        const char* Name;
        TMatchHistogram Histogram;
        TChanceVerdict Verdict;
    } cases[] = {
        {"random play, a million stakes", ScaledPmf(1e6), TChanceVerdict::Same},
        {"random play, 20000 stakes", ScaledPmf(20000), TChanceVerdict::Same},
        {"mean 0.55 of 1000 stakes", {500, 450, 50, 0, 0, 0}, TChanceVerdict::Better},
        {"mean 0.4 of 1000 stakes", {650, 300, 50, 0, 0, 0}, TChanceVerdict::Worse},
        {"a million stakes without a match", {1000000, 0, 0, 0, 0, 0}, TChanceVerdict::Worse},
        {"one stake, no match", {1, 0, 0, 0, 0, 0}, TChanceVerdict::Same},
        {"one stake, two matches", {0, 0, 1, 0, 0, 0}, TChanceVerdict::Same},
        {"one stake, three matches", {0, 0, 0, 1, 0, 0}, TChanceVerdict::Better},
        {"no stakes", {0, 0, 0, 0, 0, 0}, TChanceVerdict::None},
    };
    // Whatever the data, the interval must contain the measured difference. It lies wholly above
    // zero exactly for Better and wholly below zero exactly for Worse. A None report has no
    // interval, so those checks are skipped.
    for (const auto& c : cases) {
        const TChanceReport report = ChanceReport(c.Histogram);
        EXPECT_EQ(report.Verdict, c.Verdict) << c.Name;
        if (report.Verdict == TChanceVerdict::None) continue;
        EXPECT_LE(report.IntervalLow, report.Difference) << c.Name;
        EXPECT_GE(report.IntervalHigh, report.Difference) << c.Name;
        EXPECT_EQ(report.IntervalLow > 0, c.Verdict == TChanceVerdict::Better) << c.Name;
        EXPECT_EQ(report.IntervalHigh < 0, c.Verdict == TChanceVerdict::Worse) << c.Name;
    }
}

TEST(ChanceReport, TextsSayWhatTheReportHolds) {
    // An empty histogram gives zero stakes and empty verdict, expected and difference texts, while
    // the summary still shows the count.
    const TChanceReport none = ChanceReport({});
    EXPECT_EQ(none.Stakes, 0);
    EXPECT_EQ(ChanceVerdictText(none), "");
    EXPECT_EQ(ChanceExpectedText(none), "");
    EXPECT_EQ(ChanceDifferenceText(none), "");
    EXPECT_EQ(ChanceSummaryText(none), "Ставок: 0");

    const struct {
        TMatchHistogram Histogram;
        const char* Verdict;
    } cases[] = {{{500, 450, 50, 0, 0, 0}, "Лучше случайной игры"},
                 {{650, 300, 50, 0, 0, 0}, "Хуже случайной игры"},
                 {{60, 40, 0, 0, 0, 0}, "Не отличается от случайной игры (95%)"}};
    for (const auto& c : cases) {
        const TChanceReport report = ChanceReport(c.Histogram);
        EXPECT_EQ(ChanceVerdictText(report), c.Verdict);
        // The expected text is the random-play mean 0.5 whatever the histogram holds.
        EXPECT_EQ(ChanceExpectedText(report), "0.500");
        char expected[200];
        // The summary is rebuilt from the report's own fields with the same format, so this checks
        // its layout and rounding rather than the statistics.
        std::snprintf(expected, sizeof expected,
                      "Ставок: %d, ср. совпадений: %.3f (случайно 0.500), разница %+.3f [%+.3f; %+.3f]",
                      static_cast<int>(report.Stakes), report.Mean, report.Difference, report.IntervalLow,
                      report.IntervalHigh);
        EXPECT_EQ(ChanceSummaryText(report), expected);
    }
    // 100 stakes with mean 0.400: the difference is -0.100.
    EXPECT_EQ(ChanceDifferenceText(ChanceReport({60, 40, 0, 0, 0, 0})).substr(0, 8), "-0.100 [");
    // Exactly at chance the difference reads +0.000, not -0.000.
    EXPECT_EQ(ChanceDifferenceText(ChanceReport({1, 0, 0, 0, 0, 1})).substr(0, 7), "+2.000 ");
    // One stake with 0 matches and one with 1 give a mean of exactly 0.5, so a zero difference.
    EXPECT_EQ(ChanceDifferenceText(ChanceReport({1, 1, 0, 0, 0, 0})).substr(0, 7), "+0.000 ");
}

}  // namespace
}  // namespace quintela
