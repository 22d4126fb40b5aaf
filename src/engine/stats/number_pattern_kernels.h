// Block kernels for statistics whose value is built from one property of each single
// number: whether it is selected, even, prime, has a selected digit and so on. The five
// properties of a combination make a 5-bit pattern with the first number in bit 4 (as the
// mask statistics write it); a filter then asks which patterns match, a full-set pass how
// many combinations have each pattern or each number. Every kernel has a vector form and
// a plain form with the same results (core/vector_kernels.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/byte_set.h"
#include "core/records.h"

namespace quintela {

inline constexpr int NumberPatternCount = 32;

// The pattern of five numbers: bit 4 - i is set when number i has the property.
constexpr uint32_t NumberPattern(const TByteSet& property, const uint8_t* nums) {
    uint32_t pattern = 0;
    for (int i = 0; i < NumsInDraw; ++i) pattern = pattern * 2 + (property.Test(nums[i]) ? 1 : 0);
    return pattern;
}

// Bit p set for every pattern p (0..31) for which matches(p) is true.
template <typename TMatches>
constexpr uint32_t PatternsWhere(TMatches matches) {
    uint32_t set = 0;
    for (uint32_t p = 0; p < NumberPatternCount; ++p)
        if (matches(p)) set |= 1u << p;
    return set;
}

// Every pattern but the empty one: some number has the property.
inline constexpr uint32_t AnyNumberPattern = ~uint32_t{1};

struct TNumberPatternTest {
    TByteSet Property;
    uint32_t Matching = 0;  // bit p: a combination whose pattern is p matches
};

// flags[i] := 1 when the pattern of combs[i] matches, else 0, for i < count.
void MatchNumberPatterns(const TNumberPatternTest& test, const TCombRec* combs, size_t count, uint8_t* flags);

using TPatternCounts = std::array<int64_t, NumberPatternCount>;
// counts[p] += the number of combinations whose pattern is p.
void CountNumberPatterns(const TByteSet& property, std::span<const TCombRec> combs, TPatternCounts& counts);

using TNumberCounts = std::array<int64_t, 256>;
// counts[v] += how often the value v occurs in the combinations, at any position.
void CountNumbers(std::span<const TCombRec> combs, TNumberCounts& counts);
// counts[v] += the number of combinations with the value v at position (0..4).
void CountNumbersAt(std::span<const TCombRec> combs, int position, TNumberCounts& counts);

}  // namespace quintela
