#include "systems/covering_check.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "support/parallel_blocks.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

struct TRangeResult {
    int Minimum = 0;
    uint64_t Uncovered = 0;
    std::optional<TPointMask> FirstUncovered;
};

// Subsets of ranks first..first+count-1. A subset's scan of the blocks stops as soon as its
// match reaches both t and the smallest match seen so far: then it is covered and cannot
// lower the minimum.
QUINTELA_POPCOUNT_CLONES
void CheckRange(const TPointMask* blocks, size_t blockCount, int t, int m, uint64_t first, uint64_t count,
                TRangeResult& result) {
    TPointMask subset = ColexUnrank(first, m);
    for (uint64_t i = 0; i < count; ++i, subset = NextSubset(subset)) {
        const int enough = std::max(t, result.Minimum);
        int best = 0;
        for (size_t b = 0; b < blockCount && best < enough; ++b)
            best = std::max(best, PointCount(subset & blocks[b]));
        result.Minimum = std::min(result.Minimum, best);
        if (best < t) {
            if (!result.Uncovered) result.FirstUncovered = subset;
            ++result.Uncovered;
        }
    }
}

void CheckArguments(const std::vector<TPointMask>& blocks, int n, int t, int m) {
    if (n < 1 || n > MaxSystemNumbers) throw EQuintelaError(Tx("Количество чисел должно быть от 1 до 50."));
    if (m < 1 || m > n)
        throw EQuintelaError(Tx("Количество угаданных чисел должно быть от 1 до ") + std::to_string(n) + ".");
    if (t < 1 || t > m) throw EQuintelaError(Tx("Гарантия должна быть от 1 до ") + std::to_string(m) + ".");
    const TPointMask all = n == MaxPoints ? ~TPointMask{0} : (TPointMask{1} << n) - 1;
    for (const TPointMask block : blocks)
        if (block & ~all)
            throw EQuintelaError(Tx("Комбинация системы выходит за ") + std::to_string(n) + Tx(" чисел."));
}

}  // namespace

TCoveringCheck CheckCovering(const std::vector<TPointMask>& blocks, int n, int t, int m, unsigned threads) {
    CheckArguments(blocks, n, t, m);
    TCoveringCheck check;
    check.Subsets = PointBinomial(n, m);
    const int greatest = std::min(m, NumsInDraw);
    constexpr uint64_t rangeSize = 1 << 14;
    const size_t rangeCount = static_cast<size_t>((check.Subsets + rangeSize - 1) / rangeSize);
    TRangeResult fresh;
    fresh.Minimum = greatest;
    std::vector<TRangeResult> ranges(rangeCount, fresh);
    RunBlocks(rangeCount, PassThreads(threads, check.Subsets, rangeSize), [&](size_t r, unsigned) {
        const uint64_t first = r * rangeSize;
        CheckRange(blocks.data(), blocks.size(), t, m, first, std::min(rangeSize, check.Subsets - first),
                   ranges[r]);
    });
    check.Minimum = greatest;
    for (const TRangeResult& range : ranges) {  // in rank order, so the first uncovered is the lowest
        check.Minimum = std::min(check.Minimum, range.Minimum);
        if (range.Uncovered && !check.FirstUncovered) check.FirstUncovered = range.FirstUncovered;
        check.Uncovered += range.Uncovered;
    }
    return check;
}

}  // namespace quintela
