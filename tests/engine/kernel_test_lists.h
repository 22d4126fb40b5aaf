// Combination lists and switches for the tests that compare the quick block forms of the
// hot loops (vector and plain) with the answers of one combination at a time.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "core/records.h"
#include "core/vector_kernels.h"

namespace quintela::test {

// Combinations that take every path: repeated numbers, numbers 0 and from 64 up, any
// order, runs of neighbours alike, and many near the game's numbers.
inline std::vector<TCombRec> MixedCombs(size_t count, unsigned seed) {
    std::vector<TCombRec> combs = {
        {{1, 2, 3, 4, 5}},     {{50, 49, 48, 47, 46}}, {{7, 7, 7, 7, 7}},   {{0, 0, 0, 0, 0}},
        {{255, 1, 2, 3, 4}},   {{64, 63, 62, 61, 60}}, {{13, 2, 47, 2, 9}}, {{100, 200, 150, 64, 99}},
        {{63, 0, 31, 32, 33}}, {{5, 4, 3, 2, 1}},
    };
    std::mt19937 rng(seed);
    while (combs.size() < count) {
        TCombRec comb;
        const unsigned kind = rng() % 8;
        for (auto& n : comb.Nums) {
            if (kind == 0)
                n = static_cast<uint8_t>(rng() % 256);
            else if (kind == 1)
                n = static_cast<uint8_t>(rng() % 6);  // repeats
            else
                n = static_cast<uint8_t>(1 + rng() % 50);
        }
        // Some runs of neighbours that differ in the last number only.
        const size_t run = rng() % 4 == 0 ? 1 + rng() % 20 : 1;
        for (size_t r = 0; r < run && combs.size() < count; ++r) {
            combs.push_back(comb);
            comb.Nums[4] = static_cast<uint8_t>(1 + rng() % 50);
        }
    }
    combs.resize(count);
    return combs;
}

// Runs check() with the vector forms allowed (where the processor has them) and with the
// plain forms only; mode names the run for messages.
template <typename TCheck>
void ForEachKernelForm(TCheck check) {
    check("vector");
    const TPlainKernelsScope plain;
    check("plain");
}

}  // namespace quintela::test
