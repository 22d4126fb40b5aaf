#include "stakes/chance_report.h"

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "core/combinatorics.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr long double LowTail = 0.025L;
constexpr long double HighTail = 0.975L;
constexpr double NormalQuantile975 = 1.959963984540054;
// Below this many stakes the plain convolution is cheap; from 8 on the recurrence's terms are
// all positive up to the 97.5% quantile (it stays below S + 1 there).
constexpr int64_t ConvolutionStakesLimit = 64;

// The smallest n whose running sum of probabilities passes each tail.
class TQuantileSearch {
  public:
    explicit TQuantileSearch(int64_t stakes) : FStakes(stakes) {}
    // Feeds P(sum <= n) for n = 0, 1, ..., measured in units of `certainty` (what probability 1
    // is in the caller's scale; infinite while everything fed is negligible); true once both
    // quantiles are found.
    bool Feed(int64_t n, long double cumulative, long double certainty = 1.0L) {
        if (FLow < 0 && cumulative > LowTail * certainty) FLow = n;
        if (FHigh < 0 && cumulative >= HighTail * certainty) FHigh = n;
        return FHigh >= 0;
    }
    TChanceBounds Bounds() const {
        if (FLow < 0 || FHigh < 0) throw std::logic_error("the sum's quantiles were not reached");
        const auto stakes = static_cast<double>(FStakes);
        return {static_cast<double>(FLow) / stakes, static_cast<double>(FHigh) / stakes};
    }

  private:
    int64_t FStakes;
    int64_t FLow = -1;
    int64_t FHigh = -1;
};

TChanceBounds ComputeBounds(int64_t stakes) {
    if (stakes <= ConvolutionStakesLimit) return chance_detail::ConvolutionBounds(stakes);
    if (stakes <= ChanceExactStakesLimit) return chance_detail::RecurrenceBounds(stakes);
    return chance_detail::NormalBounds(stakes);
}

// printf's "%.3f" without the C locale's say in the separator (a GUI may have changed it).
std::string Fixed3(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

// "%+.3f", but a value that rounds to zero is "+0.000", never "-0.000".
std::string Signed3(double value) {
    double rounded = std::nearbyint(value * 1000.0) / 1000.0;
    if (rounded == 0) rounded = 0;
    return (rounded >= 0 ? "+" : "") + Fixed3(rounded);
}

}  // namespace

const TMatchPmf& RandomStakeMatchPmf() {
    static const TMatchPmf pmf = [] {
        TMatchPmf p{};
        const auto all = static_cast<long double>(Binomial(MaxNumber, NumsInDraw));
        for (int i = 0; i < ChanceMatchCells; ++i)
            p[static_cast<size_t>(i)] =
                static_cast<long double>(MatchVariants(MaxNumber, NumsInDraw, static_cast<uint8_t>(i))) / all;
        return p;
    }();
    return pmf;
}

long double RandomStakeMatchMean() { return static_cast<long double>(NumsInDraw) * NumsInDraw / MaxNumber; }

long double RandomStakeMatchVariance() {
    const long double n = NumsInDraw, total = MaxNumber, share = n / total;
    return n * share * (1 - share) * (total - n) / (total - 1);
}

namespace chance_detail {

TChanceBounds ConvolutionBounds(int64_t stakes) {
    if (stakes < 1 || stakes > ConvolutionStakesLimit) throw std::invalid_argument("stakes out of range");
    const TMatchPmf& pmf = RandomStakeMatchPmf();
    std::vector<long double> sum = {1.0L};
    for (int64_t s = 0; s < stakes; ++s) {
        std::vector<long double> next(sum.size() + NumsInDraw, 0.0L);
        for (size_t n = 0; n < sum.size(); ++n)
            for (size_t i = 0; i < pmf.size(); ++i) next[n + i] += sum[n] * pmf[i];
        sum.swap(next);
    }
    TQuantileSearch search(stakes);
    long double cumulative = 0;
    for (size_t n = 0; n < sum.size(); ++n) {
        cumulative += sum[n];
        if (search.Feed(static_cast<int64_t>(n), cumulative)) break;
    }
    return search.Bounds();
}

// With P(x) = p(x)^S, x P' p = S x p' P gives, coefficient by coefficient,
//   n p0 a[n] = sum over k = 1..5 of ((S + 1) k - n) p[k] a[n - k],
// so each term costs five products. Up to n = S + 1 every factor is >= 0: no cancellation.
// a[0] = p0^S underflows for large S, so the values are kept as a[n] exp(-scale), and the
// scale grows whenever they do.
TChanceBounds RecurrenceBounds(int64_t stakes) {
    if (stakes < 8) throw std::invalid_argument("stakes out of range");
    const TMatchPmf& p = RandomStakeMatchPmf();
    constexpr long double Rescale = 1e1000L;
    const long double logRescale = std::log(Rescale);
    long double scale = static_cast<long double>(stakes) * std::log(p[0]);
    // Ring of the last values a[n - 1] ... a[n - 5], scaled.
    std::array<long double, ChanceMatchCells> last{};
    last[0] = 1.0L;
    long double cumulative = 1.0L;  // sum of a[0 .. n], scaled
    long double certainty = std::exp(-scale);
    TQuantileSearch search(stakes);
    search.Feed(0, cumulative, certainty);
    const auto s1 = static_cast<long double>(stakes + 1);
    for (int64_t n = 1; n <= stakes + 1; ++n) {
        long double value = 0;
        for (int k = 1; k < ChanceMatchCells && k <= n; ++k)
            value += (s1 * k - static_cast<long double>(n)) * p[static_cast<size_t>(k)] *
                     last[static_cast<size_t>((n - k) % ChanceMatchCells)];
        value /= static_cast<long double>(n) * p[0];
        last[static_cast<size_t>(n % ChanceMatchCells)] = value;
        cumulative += value;
        if (cumulative > Rescale) {
            for (long double& v : last) v /= Rescale;
            cumulative /= Rescale;
            scale += logRescale;
            certainty = std::exp(-scale);
        }
        if (search.Feed(n, cumulative, certainty)) break;
    }
    return search.Bounds();
}

TChanceBounds NormalBounds(int64_t stakes) {
    if (stakes < 1) throw std::invalid_argument("stakes out of range");
    const double mean = static_cast<double>(RandomStakeMatchMean());
    const double spread = NormalQuantile975 * std::sqrt(static_cast<double>(RandomStakeMatchVariance()) /
                                                        static_cast<double>(stakes));
    return {mean - spread, mean + spread};
}

}  // namespace chance_detail

TChanceBounds ChanceBounds(int64_t stakes) {
    if (stakes < 1) throw std::invalid_argument("no stakes");
    // A rating asks for the same few stake counts on every repaint.
    static std::mutex guard;
    static std::map<int64_t, TChanceBounds> known;
    const std::lock_guard lock(guard);
    if (const auto it = known.find(stakes); it != known.end()) return it->second;
    if (known.size() >= 4096) known.clear();
    return known[stakes] = ComputeBounds(stakes);
}

TChanceReport ChanceReport(const TMatchHistogram& histogram) {
    TChanceReport report;
    report.Expected = static_cast<double>(RandomStakeMatchMean());
    int64_t matched = 0;
    for (int i = 0; i < ChanceMatchCells; ++i) {
        report.Stakes += histogram[static_cast<size_t>(i)];
        matched += i * histogram[static_cast<size_t>(i)];
    }
    if (report.Stakes <= 0) return report;
    report.Mean = static_cast<double>(matched) / static_cast<double>(report.Stakes);
    report.Difference = report.Mean - report.Expected;
    const TChanceBounds bounds = ChanceBounds(report.Stakes);
    report.IntervalLow = report.Difference - (bounds.High - report.Expected);
    report.IntervalHigh = report.Difference + (report.Expected - bounds.Low);
    // Compared on the means themselves, so the verdict is exactly "outside [Low, High]".
    report.Verdict = report.Mean > bounds.High  ? TChanceVerdict::Better
                     : report.Mean < bounds.Low ? TChanceVerdict::Worse
                                                : TChanceVerdict::Same;
    return report;
}

std::string ChanceVerdictText(const TChanceReport& report) {
    switch (report.Verdict) {
        case TChanceVerdict::None:
            return {};
        case TChanceVerdict::Same:
            return Tx("Не отличается от случайной игры (95%)");
        case TChanceVerdict::Better:
            return Tx("Лучше случайной игры");
        case TChanceVerdict::Worse:
            return Tx("Хуже случайной игры");
    }
    return {};
}

std::string ChanceExpectedText(const TChanceReport& report) {
    return report.Stakes > 0 ? Fixed3(report.Expected) : std::string();
}

std::string ChanceDifferenceText(const TChanceReport& report) {
    if (report.Stakes <= 0) return {};
    return Signed3(report.Difference) + " [" + Signed3(report.IntervalLow) + "; " +
           Signed3(report.IntervalHigh) + "]";
}

std::string ChanceSummaryText(const TChanceReport& report) {
    const std::string stakes = Tx("Ставок: ") + std::to_string(report.Stakes);
    if (report.Stakes <= 0) return stakes;
    return stakes + Tx(", ср. совпадений: ") + Fixed3(report.Mean) + Tx(" (случайно ") + Fixed3(report.Expected) +
           Tx("), разница ") + ChanceDifferenceText(report);
}

}  // namespace quintela
