/*
 * Checks the number-pattern kernels against plain loops, once for each kernel form that
 * ForEachKernelForm runs. A combination's pattern is a 5-bit value with bit 4 − i set when its
 * number at position i belongs to the chosen set. PatternIn computes that pattern, and it is the
 * reference for both the per-entry match flags and the 32-bucket pattern counts. PropertyCases
 * pairs each number set with a 32-bit mask whose bit p says whether pattern p matches. Lengths
 * decides how many entries of a mixed list each kernel sees.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <span>
#include <string>

#include "kernel_test_lists.h"
#include "stats/number_pattern_kernels.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// The pattern written out: bit 4 - i when number i is in the set.
uint32_t PatternIn(const std::set<int>& numbers, const TCombRec& comb) {
    // Example: with numbers {7} and Nums {3, 7, 9, 12, 40}, only position 1 is in the set, so bit
    // 3 is set and the pattern is 8. Position 0 maps to the highest bit, 16.
    uint32_t pattern = 0;
    for (int i = 0; i < 5; ++i)
        if (numbers.count(comb.Nums[i])) pattern |= 1u << (4 - i);
    return pattern;
}

// Each number is cast to uint8_t, so the sets in PropertyCases, which stay within 0 to 255, carry
// over one to one.
TByteSet ByteSetOf(const std::set<int>& numbers) {
    TByteSet set;
    for (int n : numbers) set.Set(static_cast<uint8_t>(n));
    return set;
}

// Lengths around the kernels' group sizes, and a long mixed list.
const std::vector<size_t>& Lengths() {
    // Length 0 checks that nothing is written. The longest, 5000, equals the size of the mixed
    // lists that both pattern tests build.
    static const std::vector<size_t> lengths = {0,  1,   7,   8,   11,  12,  13,  15,  16,
                                                17, 127, 128, 129, 255, 256, 257, 5000};
    return lengths;
}

// Matching bit p holds the expected flag for pattern p. Pattern 0, where no number is in the set,
// is bit 0, which ~1u clears; so with the empty set every flag must be 0.
struct TPropertyCase {
    std::set<int> Numbers;
    uint32_t Matching;
};

const std::vector<TPropertyCase>& PropertyCases() {
    static const std::vector<TPropertyCase> cases = {
        {{7}, ~1u},  // NUMS 7: some number selected
        {{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}, 0x00010003u},
        {{1, 64, 200, 255, 0}, 0x80000001u},  // numbers from 64 up and 0
        {{}, ~1u},                            // nothing selected
        {{10, 20, 30, 40, 50}, 0xFFFFFFFFu},  // every pattern
        {{10, 20, 30, 40, 50}, 0u},           // no pattern
        {{25, 26, 27}, 0x00F0F0F0u},
    };
    // Built once on first call: the fixed cases followed by four random ones from a generator with
    // a fixed seed, so every run sees the same sets and masks.
    static const std::vector<TPropertyCase> withRandom = [] {
        std::vector<TPropertyCase> all = cases;
        // About half of the numbers, and patterns without any symmetry.
        std::mt19937 rng(5);
        for (int k = 0; k < 4; ++k) {
            TPropertyCase c{{}, static_cast<uint32_t>(rng())};
            for (int n = 0; n < 256; ++n)
                if (rng() % (n <= 50 ? 2 : 9) == 0) c.Numbers.insert(n);
            all.push_back(c);
        }
        return all;
    }();
    return withRandom;
}

TEST(NumberKernels, PatternMatchesFollowThePatternOfEachCombination) {
    const auto mixed = MixedCombs(5000, 21);
    ForEachKernelForm([&](const std::string& form) {
        for (const TPropertyCase& c : PropertyCases()) {
            const TNumberPatternTest test{ByteSetOf(c.Numbers), c.Matching};
            for (size_t length : Lengths()) {
                // Flags beyond the length must stay as they are.
                std::vector<uint8_t> flags(length + 16, 7);
                MatchNumberPatterns(test, mixed.data(), length, flags.data());
                for (size_t i = 0; i < length; ++i)
                    ASSERT_EQ(flags[i], (c.Matching >> PatternIn(c.Numbers, mixed[i])) & 1)
                        << form << " length " << length << " entry " << i;
                for (size_t i = length; i < flags.size(); ++i)
                    ASSERT_EQ(flags[i], 7) << form << " past " << length;
            }
        }
    });
}

TEST(NumberKernels, PatternCountsAreThoseOfEachCombination) {
    const auto mixed = MixedCombs(5000, 22);
    ForEachKernelForm([&](const std::string& form) {
        for (const TPropertyCase& c : PropertyCases()) {
            for (size_t length : Lengths()) {
                TPatternCounts expected{};
                for (size_t i = 0; i < length; ++i) ++expected[PatternIn(c.Numbers, mixed[i])];
                TPatternCounts counts{};
                counts[3] = 1000;  // counts are added to
                // The same offset goes into the expectation, so a kernel that overwrote the counts
                // instead of adding to them would fail.
                expected[3] += 1000;
                CountNumberPatterns(ByteSetOf(c.Numbers), std::span(mixed.data(), length), counts);
                ASSERT_EQ(counts, expected) << form << " length " << length;
            }
        }
    });
}

TEST(NumberKernels, NumberCountsOverAllPositionsAndAtOnePosition) {
    // The full list goes through the counters' read-out more than once.
    std::vector<TCombRec> list = AllCombinations();
    const auto mixed = MixedCombs(20000, 23);
    // The mixed combinations go in at position 1,000,000, so each partial span, which starts at
    // 999,990, holds ten entries of the full list followed by mixed ones.
    list.insert(list.begin() + 1000000, mixed.begin(), mixed.end());
    ForEachKernelForm([&](const std::string& form) {
        for (size_t length : {size_t{0}, size_t{7}, size_t{129}, size_t{4099}, list.size()}) {
            const std::span<const TCombRec> part(list.data() + (length == list.size() ? 0 : 999990), length);
            TNumberCounts all{};
            std::array<TNumberCounts, 5> at{};
            TNumberCounts expectedAll{};
            std::array<TNumberCounts, 5> expectedAt{};
            // Reference: each of the five positions adds one to the total count of its number and
            // one to that position's own count.
            for (const TCombRec& comb : part)
                for (int i = 0; i < 5; ++i) {
                    ++expectedAll[comb.Nums[i]];
                    ++expectedAt[i][comb.Nums[i]];
                }
            // all starts at zero, so after the call it must hold exactly the counts of the span. A
            // length of 0 must leave it all zeros.
            CountNumbers(part, all);
            EXPECT_EQ(all, expectedAll) << form << " length " << length;
            for (int i = 0; i < 5; ++i) {
                CountNumbersAt(part, i, at[i]);
                EXPECT_EQ(at[i], expectedAt[i]) << form << " length " << length << " position " << i;
            }
        }
    });
}

}  // namespace
}  // namespace quintela::test
