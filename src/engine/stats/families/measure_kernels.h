// Block kernels of the statistics whose value is read from one small integer of the five
// numbers, their measure (a sum, a largest difference, a count): a full-set pass counts the
// combinations of each measure, a filter looks each combination's measure up in a table of
// answers made once per block. These are the plain forms; measures with a vector form
// (core/vector_kernels.h) give the same results through their own kernels.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"

namespace quintela {

template <size_t Limit>
using TMeasureCounts = std::array<int64_t, Limit>;
// 1 where a combination with that measure matches, else 0.
template <size_t Limit>
using TMeasureAnswers = std::array<uint8_t, Limit>;

// Counting tables of 32-bit counters, several used in turn: neighbours in a sorted list often
// have the same measure, and increments of one counter one after the other wait on each other.
template <size_t Limit>
struct TMeasureLanes {
    static constexpr size_t LaneCount = 4;
    // Combinations one set of tables can count without overflow.
    static constexpr size_t Capacity = size_t{1} << 30;

    std::array<std::array<uint32_t, Limit>, LaneCount> Lanes{};

    void AddTo(TMeasureCounts<Limit>& counts) const {
        for (const auto& lane : Lanes)
            for (size_t m = 0; m < Limit; ++m) counts[m] += lane[m];
    }
};

// counts[measureOf(c.Nums)] += 1 for every combination c; measureOf gives 0..Limit-1 for any
// five bytes.
template <size_t Limit, typename TMeasureOf>
void CountMeasuresPlain(std::span<const TCombRec> combs, const TMeasureOf& measureOf,
                        TMeasureCounts<Limit>& counts) {
    using TLanes = TMeasureLanes<Limit>;
    for (size_t begin = 0; begin < combs.size(); begin += TLanes::Capacity) {
        const TCombRec* piece = combs.data() + begin;
        const size_t n = std::min(TLanes::Capacity, combs.size() - begin);
        TLanes table;
        size_t i = 0;
        for (; i + TLanes::LaneCount <= n; i += TLanes::LaneCount)
            for (size_t lane = 0; lane < TLanes::LaneCount; ++lane)
                ++table.Lanes[lane][measureOf(piece[i + lane].Nums)];
        for (; i < n; ++i) ++table.Lanes[0][measureOf(piece[i].Nums)];
        table.AddTo(counts);
    }
}

// flags[i] := answers[measureOf(combs[i].Nums)] for i < count.
template <size_t Limit, typename TMeasureOf>
void MatchMeasuresPlain(const TMeasureAnswers<Limit>& answers, const TMeasureOf& measureOf,
                        const TCombRec* combs, size_t count, uint8_t* flags) {
    for (size_t i = 0; i < count; ++i) flags[i] = answers[measureOf(combs[i].Nums)];
}

}  // namespace quintela
