// Runs of neighbours with equal first four numbers (prefix_runs.h) a run at a time: the
// full-set counts of the members whose values partly depend on the first four numbers
// alone count that part once per run. The run starts of a list are found 64 combinations
// at a time (a vector form and a plain form, core/vector_kernels.h), so no test per
// combination waits on a branch.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"

namespace quintela {

inline constexpr size_t RunStartsWidth = 64;

// Bit i, for i < count (at most RunStartsWidth): combs[i] has other first four numbers
// than combs[i - 1]. Bit 0 compares with combs[-1] when hasPrevious, else is set.
uint64_t RunStarts(const TCombRec* combs, size_t count, bool hasPrevious);

// onRun(first combination of the run, number of combinations in it) for every run, in list
// order.
template <typename TOnRun>
void ForEachRun(std::span<const TCombRec> combs, TOnRun onRun) {
    size_t start = 0;
    for (size_t base = 0; base < combs.size(); base += RunStartsWidth) {
        const size_t n = std::min(RunStartsWidth, combs.size() - base);
        uint64_t starts = RunStarts(combs.data() + base, n, base > 0);
        if (base == 0) starts &= ~uint64_t{1};  // the first run ends at the next start
        for (; starts != 0; starts &= starts - 1) {
            const size_t i = base + static_cast<size_t>(std::countr_zero(starts));
            onRun(combs[start], i - start);
            start = i;
        }
    }
    if (!combs.empty()) onRun(combs[start], combs.size() - start);
}

}  // namespace quintela
