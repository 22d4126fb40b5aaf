#include "stats/families/difference_kernels.h"

#include <algorithm>

namespace quintela {

namespace {

// Runs count(piece, lanes) over pieces the 32-bit counters of one set of lanes can hold.
template <size_t Limit, typename TCountPiece>
void CountInPieces(std::span<const TCombRec> combs, TMeasureLanes<Limit>& lanes, TCountPiece countPiece,
                   TMeasureCounts<Limit>& counts) {
    for (size_t begin = 0; begin < combs.size(); begin += TMeasureLanes<Limit>::Capacity) {
        lanes = {};
        countPiece(combs.subspan(begin, std::min(TMeasureLanes<Limit>::Capacity, combs.size() - begin)));
        lanes.AddTo(counts);
    }
}

}  // namespace

// ---- one value per combination ----------------------------------------------------------------

int TLargestNeighbourDiff::Of(const uint8_t* nums) {
    const TNeighbourDiffs d = NeighbourDiffs(nums);
    return std::max(std::max(d[0], d[1]), std::max(d[2], d[3]));
}

void TLargestNeighbourDiff::Count(std::span<const TCombRec> combs, TDiffCounts& counts) {
    CountMeasuresPlain(combs, Of, counts);
}

void TLargestNeighbourDiff::Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count,
                                  uint8_t* flags) {
    MatchMeasuresPlain(answers, Of, combs, count, flags);
}

int TNumbersSpread::Of(const uint8_t* nums) {
    const auto [low, high] = std::minmax({nums[0], nums[1], nums[2], nums[3], nums[4]});
    return high - low;
}

void TNumbersSpread::Count(std::span<const TCombRec> combs, TDiffCounts& counts) {
    CountMeasuresPlain(combs, Of, counts);
}

void TNumbersSpread::Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
    MatchMeasuresPlain(answers, Of, combs, count, flags);
}

int TSameDiffCount::Of(const uint8_t* nums) {
    const auto c = DiffMultiplicities(NeighbourDiffs(nums));
    return std::max(std::max(c[0], c[1]), std::max(c[2], c[3]));
}

void TSameDiffCount::Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts) {
    CountMeasuresPlain(combs, Of, counts);
}

void TSameDiffCount::Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                           uint8_t* flags) {
    MatchMeasuresPlain(answers, Of, combs, count, flags);
}

// ---- several values per combination -----------------------------------------------------------

void CountNeighbourDiffs(std::span<const TCombRec> combs, TDiffCounts& counts) {
    TMeasureLanes<DiffLimit> lanes;
    // A set of lanes per position: the differences at one position of neighbours are alike.
    CountInPieces(
        combs, lanes,
        [&lanes](std::span<const TCombRec> piece) {
            for (const TCombRec& comb : piece) {
                const TNeighbourDiffs d = NeighbourDiffs(comb.Nums);
                for (int i = 0; i < NeighbourDiffCount; ++i) ++lanes.Lanes[i][d[i]];
            }
        },
        counts);
}

void MatchNeighbourDiffs(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
    for (size_t i = 0; i < count; ++i) {
        const TNeighbourDiffs d = NeighbourDiffs(combs[i].Nums);
        flags[i] = answers[d[0]] | answers[d[1]] | answers[d[2]] | answers[d[3]];
    }
}

void CountDiffPairs(std::span<const TCombRec> combs, TDiffPairCounts& counts) {
    // Every difference counts its own pair, so a pair of multiplicity c is counted c times
    // per combination and divided by c at the end: no test which difference came first.
    TMeasureLanes<DiffPairLimit> lanes;
    TDiffPairCounts repeated{};
    CountInPieces(
        combs, lanes,
        [&lanes](std::span<const TCombRec> piece) {
            for (const TCombRec& comb : piece) {
                const TNeighbourDiffs d = NeighbourDiffs(comb.Nums);
                const auto c = DiffMultiplicities(d);
                for (int i = 0; i < NeighbourDiffCount; ++i) ++lanes.Lanes[i][DiffPairIndex(d[i], c[i])];
            }
        },
        repeated);
    for (size_t index = 0; index < DiffPairLimit; ++index)
        counts[index] += repeated[index] / MultiplicityOfPair(index);
}

void MatchDiffPairs(const TDiffPairAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
    for (size_t i = 0; i < count; ++i) {
        const TNeighbourDiffs d = NeighbourDiffs(combs[i].Nums);
        const auto c = DiffMultiplicities(d);
        flags[i] = answers[DiffPairIndex(d[0], c[0])] | answers[DiffPairIndex(d[1], c[1])] |
                   answers[DiffPairIndex(d[2], c[2])] | answers[DiffPairIndex(d[3], c[3])];
    }
}

}  // namespace quintela
