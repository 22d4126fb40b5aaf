// Runs of consecutive numbers among five numbers taken in the order given, and their block
// kernels. Every pair of neighbours (nums[j - 1], nums[j]), j = 1..4, is a step; a step
// pattern has bit j - 1 set when that step joins the two numbers into one run. The
// statistics and the graph join neighbours by different tests, so each has its own pattern;
// everything else about the runs is read from a pattern. Any byte values may come in.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"
#include "stats/families/measure_kernels.h"

namespace quintela {

inline constexpr int StepCount = NumsInDraw - 1;
inline constexpr size_t StepPatternLimit = size_t{1} << StepCount;

// The statistics' test: the second number is exactly one more (12 then 11 is no step).
constexpr bool IsRisingStep(uint8_t first, uint8_t second) { return second == first + 1; }
// The graph's test: the two numbers differ by exactly one, either way.
constexpr bool IsUnitStep(uint8_t first, uint8_t second) {
    return second == first + 1 || first == second + 1;
}

template <bool (*Step)(uint8_t, uint8_t)>
constexpr uint32_t StepPattern(const uint8_t* nums) {
    uint32_t pattern = 0;
    for (int j = 1; j < NumsInDraw; ++j) pattern |= (Step(nums[j - 1], nums[j]) ? 1u : 0u) << (j - 1);
    return pattern;
}
constexpr uint32_t RisingStepPattern(const uint8_t* nums) { return StepPattern<IsRisingStep>(nums); }
constexpr uint32_t UnitStepPattern(const uint8_t* nums) { return StepPattern<IsUnitStep>(nums); }

// The lengths of the runs of a pattern in the order they end; a number joined to neither
// neighbour is a run of length 1, so the lengths add up to 5.
struct TRunLengths {
    std::array<uint8_t, NumsInDraw> Lengths{};
    int Count = 0;
};
constexpr TRunLengths RunLengths(uint32_t pattern) {
    TRunLengths runs;
    uint8_t length = 1;
    for (int step = 0; step < StepCount; ++step) {
        if ((pattern >> step) & 1) {
            ++length;
        } else {
            runs.Lengths[runs.Count++] = length;
            length = 1;
        }
    }
    runs.Lengths[runs.Count++] = length;
    return runs;
}

// How many runs have two numbers or more: five numbers hold two at most.
inline constexpr int MaxLongRunCount = 2;
constexpr int LongRunCount(uint32_t pattern) {
    const TRunLengths runs = RunLengths(pattern);
    int count = 0;
    for (int i = 0; i < runs.Count; ++i) count += runs.Lengths[i] >= 2 ? 1 : 0;
    return count;
}

// The length of the longest run: 1..5.
constexpr int LongestRun(uint32_t pattern) {
    const TRunLengths runs = RunLengths(pattern);
    int longest = 0;
    for (int i = 0; i < runs.Count; ++i) longest = runs.Lengths[i] > longest ? runs.Lengths[i] : longest;
    return longest;
}

using TStepPatternCounts = TMeasureCounts<StepPatternLimit>;
using TStepPatternAnswers = TMeasureAnswers<StepPatternLimit>;

// The statistics' pattern as a measure (measured_stat.h).
struct TRisingStepPattern {
    static constexpr size_t Limit = StepPatternLimit;
    static int Of(const uint8_t* nums) { return static_cast<int>(RisingStepPattern(nums)); }
    static void Count(std::span<const TCombRec> combs, TStepPatternCounts& counts);
    static void Match(const TStepPatternAnswers& answers, const TCombRec* combs, size_t count,
                      uint8_t* flags);
};

}  // namespace quintela
