// Measures of the difference family and their block kernels. The four neighbour differences
// of five numbers are |x2 - x1|, |x3 - x2|, |x4 - x3|, |x5 - x4| in the order given; any byte
// values may come in, so a difference is 0..255.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"
#include "stats/families/measure_kernels.h"

namespace quintela {

inline constexpr int NeighbourDiffCount = NumsInDraw - 1;
using TNeighbourDiffs = std::array<uint8_t, NeighbourDiffCount>;

constexpr uint8_t AbsDiff(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a > b ? a - b : b - a); }

constexpr TNeighbourDiffs NeighbourDiffs(const uint8_t* nums) {
    return {AbsDiff(nums[1], nums[0]), AbsDiff(nums[2], nums[1]), AbsDiff(nums[3], nums[2]),
            AbsDiff(nums[4], nums[3])};
}

// For each difference, how many of the four differences equal it (itself included): 1..4.
constexpr std::array<uint8_t, NeighbourDiffCount> DiffMultiplicities(const TNeighbourDiffs& d) {
    const int e01 = d[0] == d[1], e02 = d[0] == d[2], e03 = d[0] == d[3];
    const int e12 = d[1] == d[2], e13 = d[1] == d[3], e23 = d[2] == d[3];
    return {static_cast<uint8_t>(1 + e01 + e02 + e03), static_cast<uint8_t>(1 + e01 + e12 + e13),
            static_cast<uint8_t>(1 + e02 + e12 + e23), static_cast<uint8_t>(1 + e03 + e13 + e23)};
}

inline constexpr size_t DiffLimit = 256;
using TDiffCounts = TMeasureCounts<DiffLimit>;
using TDiffAnswers = TMeasureAnswers<DiffLimit>;

// ---- one value per combination ----------------------------------------------------------------

// The largest neighbour difference.
struct TLargestNeighbourDiff {
    static constexpr size_t Limit = DiffLimit;
    static int Of(const uint8_t* nums);
    static void Count(std::span<const TCombRec> combs, TDiffCounts& counts);
    static void Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags);
};

// The largest number less the smallest, whatever the order.
struct TNumbersSpread {
    static constexpr size_t Limit = DiffLimit;
    static int Of(const uint8_t* nums);
    static void Count(std::span<const TCombRec> combs, TDiffCounts& counts);
    static void Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags);
};

// The largest multiplicity among the four neighbour differences: 1..4.
struct TSameDiffCount {
    static constexpr size_t Limit = NeighbourDiffCount + 1;
    static int Of(const uint8_t* nums);
    static void Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts);
    static void Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                      uint8_t* flags);
};

// ---- several values per combination -----------------------------------------------------------

// counts[d] += how many of the four neighbour differences of each combination are d.
void CountNeighbourDiffs(std::span<const TCombRec> combs, TDiffCounts& counts);
// flags[i] := 1 when answers[d] is 1 for one of the neighbour differences d of combs[i].
void MatchNeighbourDiffs(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags);

// The pairs (difference d, multiplicity c) of the distinct neighbour differences, indexed
// DiffPairIndex(d, c).
inline constexpr size_t DiffPairLimit = DiffLimit * NeighbourDiffCount;
constexpr size_t DiffPairIndex(uint8_t diff, uint8_t multiplicity) {
    return (size_t{multiplicity} - 1) * DiffLimit + diff;
}
constexpr uint8_t DiffOfPair(size_t index) { return static_cast<uint8_t>(index % DiffLimit); }
constexpr uint8_t MultiplicityOfPair(size_t index) { return static_cast<uint8_t>(index / DiffLimit + 1); }
using TDiffPairCounts = TMeasureCounts<DiffPairLimit>;
using TDiffPairAnswers = TMeasureAnswers<DiffPairLimit>;
// counts[DiffPairIndex(d, c)] += the combinations that have the pair (d, c).
void CountDiffPairs(std::span<const TCombRec> combs, TDiffPairCounts& counts);
// flags[i] := 1 when the answer of one of the pairs of combs[i] is 1.
void MatchDiffPairs(const TDiffPairAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags);

}  // namespace quintela
