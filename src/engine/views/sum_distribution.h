// The sum distribution "Распределение сумм тиражей и всех возможных комбинаций": the sums of
// the five main numbers over the whole archive against the sums over every combination of
// the full set, with three bands of sums whose full-set counts reach a third, a half and two
// thirds of the count range.
#pragma once
#include <array>
#include <string>

#include "core/colors.h"
#include "core/records.h"
#include "graphs/graph_model.h"
#include "core/ui_texts.h"

namespace quintela {

class IUserPort;
class TBusyCounter;

// How many of the C(50,5) combinations have each sum, one entry per sum, ascending. Worked
// out once, by counting sums number by number rather than going through the combinations.
const TStatSimpleArray& FullSetSumCounts();
// The sums of the main numbers of the draws, counted, one entry per sum, ascending.
TStatSimpleArray DrawsSumCounts(const TDrawsArray& draws);

struct TSumBand {
    int Threshold = 0;
    int Low = 0;   // 0 when no entry of the lower half reaches the threshold
    int High = 0;  // the same for the upper half
    bool operator==(const TSumBand&) const = default;
};
inline constexpr int SumBandsCount = 3;

struct TSumDistribution {
    TStatSimpleArray Full;     // Q
    TStatSimpleArray Archive;  // R
    int FullMax = 0;
    int FullMin = 0;
    int ArchiveMax = 0;  // 0 for an empty archive
    std::array<TSumBand, SumBandsCount> Bands;
};

// Thresholds qmin + k·(qmax − qmin + 1) ÷ d for 1/3, 1/2, 2/3 (truncated), and for each the
// first sum from the low end and from the high end (each scan stops at the middle entry)
// whose full-set count reaches it.
std::array<TSumBand, SumBandsCount> SumBands(const TStatSimpleArray& full);
TSumDistribution ComputeSumDistribution(const TDrawsArray& draws);

inline constexpr const char* SumDistributionCaption = TX_NOOP("Распределение сумм тиражей и всех возможных комбинаций");
inline constexpr const char* SumDistributionStatus = TX_NOOP("Идет сбор статистики....");
inline constexpr const char* ArchiveSumsTitle = TX_NOOP("Фактическое распределение сумм (по тиражам)");
inline constexpr const char* FullSumsTitle = TX_NOOP("Теоретическое распределение сумм (по комбинациям)");
// "Диапазон %d (от %s и выше по оси Y) - суммы %d-%d".
std::string SumBandTitle(int band, const TSumBand& bounds);

// The five series of the graph window: the archive counts (points and marks shown, red),
// the full-set counts and the three band levels, all scaled by rmax ÷ qmax.
TGraphModel SumDistributionGraph(const TSumDistribution& distribution);

// The command's work under the busy counter with its status text.
TGraphModel RunSumDistribution(const TDrawsArray& draws, TBusyCounter& busy, IUserPort& port);

}  // namespace quintela
