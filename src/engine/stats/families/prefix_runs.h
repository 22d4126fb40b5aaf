// Combination lists are mostly in lexicographic order, so neighbours share their first four
// numbers and differ in the fifth. The block operations of several members work out what
// the first four numbers give once per run of such neighbours and then only add the fifth.
// Any list is served: a run is simply every stretch of neighbours with equal first four.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/records.h"

namespace quintela {

// onRun(comb) for the first combination of each run, then onComb(i, comb) for every
// combination, in list order.
template <typename TOnRun, typename TOnComb>
void ForEachPrefixRun(const TCombRec* combs, size_t count, TOnRun onRun, TOnComb onComb) {
    uint32_t prefix = 0;
    for (size_t i = 0; i < count; ++i) {
        uint32_t own;
        std::memcpy(&own, combs[i].Nums, sizeof own);
        if (i == 0 || own != prefix) {
            prefix = own;
            onRun(combs[i]);
        }
        onComb(i, combs[i]);
    }
}

}  // namespace quintela
