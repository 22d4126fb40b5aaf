// Is a way of choosing stakes better than chance? The yardstick for a histogram of matched
// main numbers (stakes with 0 ... 5 matches): the matches of one random 5-number stake against
// a draw of 5 of 50 are hypergeometric, mean 0.5, and the sum over S independent random
// stakes has the S-fold convolution of that distribution. An observed mean outside the sum's
// 2.5% ... 97.5% quantiles (over S) differs from random play at 5%, two-sided.
//
// The stakes are taken as independent. Stakes made for one draw share that draw, so many
// overlapping stakes per draw spread more than this and the interval reads too narrow for them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"

namespace quintela {

inline constexpr int ChanceMatchCells = NumsInDraw + 1;  // 0 ... 5 matched numbers
using TMatchHistogram = std::array<int64_t, ChanceMatchCells>;
using TMatchPmf = std::array<long double, ChanceMatchCells>;

// P(i matches) of one random stake: C(5,i) C(45,5-i) / C(50,5), computed from the binomials.
const TMatchPmf& RandomStakeMatchPmf();
// 5 * 5/50 = 0.5 and 5 * (5/50) * (45/50) * (45/49).
long double RandomStakeMatchMean();
long double RandomStakeMatchVariance();

// Up to this many stakes the quantiles come from the exact distribution of the sum; above it
// from the normal approximation with the exact variance (the two agree to about 1e-5 there).
inline constexpr int64_t ChanceExactStakesLimit = 100000;

// The 2.5% and 97.5% quantiles of the mean matches per stake of `stakes` random stakes:
// Low = n/S for the smallest n with P(sum <= n) > 2.5%, High = n/S for the smallest n with
// P(sum <= n) >= 97.5%. So a mean below Low has P(sum <= observed) <= 2.5%, a mean above High
// P(sum >= observed) <= 2.5%. Remembered per stake count. Needs stakes >= 1.
struct TChanceBounds {
    double Low = 0;
    double High = 0;
};
TChanceBounds ChanceBounds(int64_t stakes);

// The branches of ChanceBounds, open for comparison with each other.
namespace chance_detail {
// The sum's distribution by convolving the pmf S times (S <= 64, no underflow in long double).
TChanceBounds ConvolutionBounds(int64_t stakes);
// The coefficients of pmf(x)^S by their recurrence, rescaled as they grow (S >= 8).
TChanceBounds RecurrenceBounds(int64_t stakes);
// 0.5 -/+ 1.96 sqrt(variance / S).
TChanceBounds NormalBounds(int64_t stakes);
}  // namespace chance_detail

enum class TChanceVerdict {
    None,    // no stakes
    Same,    // the interval holds zero
    Better,  // the interval lies above zero
    Worse,   // the interval lies below zero
};

struct TChanceReport {
    int64_t Stakes = 0;
    double Mean = 0;  // observed matches per stake
    double Expected = 0.5;
    double Difference = 0;  // Mean - Expected
    // 95% interval for the difference: [d - (High - 0.5), d + (0.5 - Low)]; both 0 without stakes.
    double IntervalLow = 0;
    double IntervalHigh = 0;
    TChanceVerdict Verdict = TChanceVerdict::None;
};

// histogram[i] = stakes with i matches (none negative).
TChanceReport ChanceReport(const TMatchHistogram& histogram);

// "Лучше случайной игры", "Хуже случайной игры", "Не отличается от случайной игры (95%)";
// empty without stakes.
std::string ChanceVerdictText(const TChanceReport& report);
// "0.500"; empty without stakes.
std::string ChanceExpectedText(const TChanceReport& report);
// "+0.012 [-0.010; +0.034]"; empty without stakes.
std::string ChanceDifferenceText(const TChanceReport& report);
// "Ставок: 120, ср. совпадений: 0.512 (случайно 0.500), разница +0.012 [-0.010; +0.034]";
// "Ставок: 0" without stakes.
std::string ChanceSummaryText(const TChanceReport& report);

}  // namespace quintela
