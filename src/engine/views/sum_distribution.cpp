/*
 * Counts how many full-set combinations have each sum, once, by dynamic programming, and tallies
 * the sums of the archive's draws. From the full-set counts it derives three bands.
 * ComputeSumDistribution gathers all of this, and SumDistributionGraph scales the full-set and
 * band series to the archive's peak. RunSumDistribution does the computing under the busy scope
 * and builds the graph after that scope ends.
 */
#include "views/sum_distribution.h"

#include <algorithm>
#include <cstdint>

#include "core/game.h"
#include "support/busy_counter.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// ways[k][s]: the k-number subsets of the numbers seen so far with sum s.
TStatSimpleArray CountFullSetSums() {
    std::array<std::array<int64_t, MaxSum + 1>, NumsInDraw + 1> ways{};
    ways[0][0] = 1;
    // Each number is added once. Because k and s descend, ways[k-1][s-n] still excludes n, so no
    // subset uses a number twice. After numbers 1 and 2, ways[1][1] = ways[1][2] = ways[2][3] = 1.
    for (int n = 1; n <= MaxNumber; ++n)
        for (int k = NumsInDraw; k >= 1; --k)
            for (int s = MaxSum; s >= n; --s) ways[k][s] += ways[k - 1][s - n];
    TStatSimpleArray counts;
    for (int s = 0; s <= MaxSum; ++s)
        if (ways[NumsInDraw][s] > 0) counts.push_back({s, static_cast<int32_t>(ways[NumsInDraw][s])});
    return counts;
}

constexpr std::array<const char*, SumBandsCount> BandShares{"1/3", "1/2", "2/3"};
constexpr std::array<TRgb, SumBandsCount> BandColours{TRgb{0, 128, 0}, TRgb{0, 0, 255}, TRgb{255, 0, 255}};
constexpr TRgb ArchiveSumsColour{255, 0, 0};
constexpr TRgb FullSumsColour{128, 0, 0};

}  // namespace

const TStatSimpleArray& FullSetSumCounts() {
    // A function-local static is computed on the first call only, and C++ initialises it once even
    // when first calls run concurrently.
    static const TStatSimpleArray counts = CountFullSetSums();
    return counts;
}

TStatSimpleArray DrawsSumCounts(const TDrawsArray& draws) {
    // The table is sized so that NumsInDraw byte values at most 255 each always index within
    // range.
    std::array<int32_t, NumsInDraw * 255 + 1> bySum{};
    for (const TDrawRec& draw : draws) {
        int sum = 0;
        for (const uint8_t n : draw.Nums) sum += n;
        ++bySum[static_cast<size_t>(sum)];
    }
    TStatSimpleArray counts;
    for (size_t s = 0; s < bySum.size(); ++s)
        if (bySum[s] > 0) counts.push_back({static_cast<int32_t>(s), bySum[s]});
    return counts;
}

std::array<TSumBand, SumBandsCount> SumBands(const TStatSimpleArray& full) {
    std::array<TSumBand, SumBandsCount> bands{};
    if (full.empty()) return bands;
    const auto [minIt, maxIt] = std::minmax_element(
        full.begin(), full.end(), [](const TStatSimple& a, const TStatSimple& b) { return a.Count < b.Count; });
    const int64_t low = minIt->Count;
    // For example, counts from 1 to 100 give a range of 100 and thresholds 34, 51 and 67.
    const int64_t range = int64_t{maxIt->Count} - low + 1;
    const std::array<int64_t, SumBandsCount> thresholds{low + range / 3, low + range / 2, low + 2 * range / 3};
    const int n = static_cast<int>(full.size());
    for (int b = 0; b < SumBandsCount; ++b) {
        TSumBand& band = bands[static_cast<size_t>(b)];
        band.Threshold = static_cast<int>(thresholds[static_cast<size_t>(b)]);
        // Entries ascend by sum, so this gives the smallest sum in the lower half whose count
        // reaches the threshold; the next scan gives the largest such sum in the upper half.
        for (int i = 0; i <= n / 2; ++i)
            if (full[i].Count >= band.Threshold) {
                band.Low = full[i].Value;
                break;
            }
        for (int i = n - 1; i >= n / 2; --i)
            if (full[i].Count >= band.Threshold) {
                band.High = full[i].Value;
                break;
            }
    }
    return bands;
}

TSumDistribution ComputeSumDistribution(const TDrawsArray& draws) {
    TSumDistribution d;
    d.Full = FullSetSumCounts();
    d.Archive = DrawsSumCounts(draws);
    const auto byCount = [](const TStatSimple& a, const TStatSimple& b) { return a.Count < b.Count; };
    d.FullMax = std::max_element(d.Full.begin(), d.Full.end(), byCount)->Count;
    d.FullMin = std::min_element(d.Full.begin(), d.Full.end(), byCount)->Count;
    // The guard leaves ArchiveMax at 0 for an empty archive.
    if (!d.Archive.empty()) d.ArchiveMax = std::max_element(d.Archive.begin(), d.Archive.end(), byCount)->Count;
    d.Bands = SumBands(d.Full);
    return d;
}

// band is 1-based; at() throws for a band outside 1 to 3.
std::string SumBandTitle(int band, const TSumBand& bounds) {
    return Tx("Диапазон ") + std::to_string(band) + Tx(" (от ") + BandShares.at(static_cast<size_t>(band - 1)) +
           Tx(" и выше по оси Y) - суммы ") + std::to_string(bounds.Low) + "-" + std::to_string(bounds.High);
}

TGraphModel SumDistributionGraph(const TSumDistribution& d) {
    TGraphModel graph;
    for (const TStatSimple& entry : d.Archive)
        graph.AddPoint(entry.Value, Tx(ArchiveSumsTitle), entry.Count, true, true, ArchiveSumsColour);
    // Maps the full-set peak onto the archive peak so both curves share one y axis. For example,
    // ArchiveMax 40 and FullMax 20000 give 0.002, so a count of 10000 plots at 20. An empty
    // archive gives 0 and flattens every full-set curve.
    const double scale = d.FullMax > 0 ? static_cast<double>(d.ArchiveMax) / d.FullMax : 0.0;
    for (const TStatSimple& entry : d.Full)
        graph.AddPoint(entry.Value, Tx(FullSumsTitle), entry.Count * scale, false, false, FullSumsColour);
    for (int b = 0; b < SumBandsCount; ++b) {
        const TSumBand& band = d.Bands[static_cast<size_t>(b)];
        const std::string title = SumBandTitle(b + 1, band);
        // Each band is drawn as a flat line at its scaled threshold across every full-set sum.
        for (const TStatSimple& entry : d.Full)
            graph.AddPoint(entry.Value, title, band.Threshold * scale, false, false, BandColours[static_cast<size_t>(b)]);
    }
    return graph;
}

TGraphModel RunSumDistribution(const TDrawsArray& draws, TBusyCounter& busy, IUserPort& port) {
    TSumDistribution distribution;
    {
        TBusyScope busyScope(busy, port, Tx(SumDistributionStatus));
        distribution = ComputeSumDistribution(draws);
    }
    return SumDistributionGraph(distribution);
}

}  // namespace quintela
