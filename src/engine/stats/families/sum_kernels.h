// Measures of the sum family and their block kernels: the sum of the values a table gives
// the five numbers (the sum itself, the sum of the even or prime numbers only) and the number
// of triples in which one number is the sum of two others. Any byte values may come in.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/byte_set.h"
#include "core/records.h"
#include "stats/families/measure_kernels.h"

namespace quintela {

// The value a table sum takes for each byte.
using TNumberValues = std::array<uint8_t, 256>;

// n where the property holds, else 0.
constexpr TNumberValues ValuesWhere(const TByteSet& property) {
    TNumberValues values{};
    for (int n = 0; n < 256; ++n)
        values[n] = property.Test(static_cast<uint8_t>(n)) ? static_cast<uint8_t>(n) : 0;
    return values;
}

inline constexpr size_t TableSumLimit = NumsInDraw * 255 + 1;
using TSumCounts = TMeasureCounts<TableSumLimit>;
using TSumAnswers = TMeasureAnswers<TableSumLimit>;

constexpr int TableSum(const TNumberValues& values, const uint8_t* nums) {
    return values[nums[0]] + values[nums[1]] + values[nums[2]] + values[nums[3]] + values[nums[4]];
}
// counts[table sum] += 1 for every combination.
void CountTableSums(const TNumberValues& values, std::span<const TCombRec> combs, TSumCounts& counts);
// flags[i] := answers[table sum of combs[i]].
void MatchTableSums(const TNumberValues& values, const TSumAnswers& answers, const TCombRec* combs,
                    size_t count, uint8_t* flags);

// The sums of five table values that five different numbers 1..50 can give.
inline constexpr size_t GameSumLimit = NumsInDraw * MaxNumber + 1;
constexpr std::array<bool, GameSumLimit> GameTableSums(const TNumberValues& values) {
    // reach[k][s]: k different numbers give the sum s.
    std::array<std::array<bool, GameSumLimit>, NumsInDraw + 1> reach{};
    reach[0][0] = true;
    for (int n = 1; n <= MaxNumber; ++n)
        for (int k = NumsInDraw; k >= 1; --k)
            for (int s = static_cast<int>(GameSumLimit) - 1; s >= values[n]; --s)
                if (reach[k - 1][s - values[n]]) reach[k][s] = true;
    return reach[NumsInDraw];
}

template <const TNumberValues& Values>
struct TTableSumMeasure {
    static constexpr size_t Limit = TableSumLimit;
    static int Of(const uint8_t* nums) { return TableSum(Values, nums); }
    static void Count(std::span<const TCombRec> combs, TSumCounts& counts) {
        CountTableSums(Values, combs, counts);
    }
    static void Match(const TSumAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
        MatchTableSums(Values, answers, combs, count, flags);
    }
};

// ---- triples: one number the sum of two others --------------------------------------------

// k = the triples of different positions (i; j < k) with nums[j] + nums[k] = nums[i]: at most
// 30 (five zeros).
int PairSumTriples(const uint8_t* nums);
inline constexpr size_t PairSumTripleLimit = 31;

struct TPairSumTriples {
    static constexpr size_t Limit = PairSumTripleLimit;
    static int Of(const uint8_t* nums) { return PairSumTriples(nums); }
    static void Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts);
    static void Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                      uint8_t* flags);
};

}  // namespace quintela
