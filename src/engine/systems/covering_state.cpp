#include "systems/covering_state.h"

#include <algorithm>

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Keeps the count arrays of a search within a few hundred megabytes.
constexpr uint64_t MaxSearchSubsets = 20'000'000;

}  // namespace

TCoveringState::TCoveringState(int n, int t, int m)
    : FN(n), FT(t), FM(m), FAll(n >= MaxPoints ? ~TPointMask{0} : (TPointMask{1} << n) - 1) {
    const uint64_t subsets = PointBinomial(n, m);
    if (subsets > MaxSearchSubsets)
        throw EQuintelaError(Tx("Слишком много подмножеств для поиска: C(") + std::to_string(n) + ", " +
                             std::to_string(m) + ") = " + std::to_string(subsets) + ".");
    FCount.assign(subsets, 0);
    FPlace.resize(subsets);
    FUncovered.resize(subsets);
    for (uint64_t r = 0; r < subsets; ++r) {
        FUncovered[r] = static_cast<uint32_t>(r);
        FPlace[r] = static_cast<int32_t>(r);
    }
}

template <typename F>
void TCoveringState::ForEachThreshold(TPointMask part, int through, TPointMask avoid, F&& f) const {
    const TPointMask point = TPointMask{1} << through;
    const TPointMask outside = FAll & ~part & ~avoid & ~point;
    ForEachSubsetOf(part & ~point, FT - 1, [&](TPointMask inner) {
        ForEachSubsetOf(outside, FM - FT, [&](TPointMask rest) { f(inner | point | rest); });
    });
}

template <typename F>
void TCoveringState::ForEachMet(TPointMask block, F&& f) const {
    for (int inside = FT; inside <= std::min(FM, PointCount(block)); ++inside)
        ForEachSubsetOf(block, inside, [&](TPointMask inner) {
            ForEachSubsetOf(FAll & ~block, FM - inside, [&](TPointMask rest) { f(inner | rest); });
        });
}

void TCoveringState::Cover(uint64_t rank) {
    if (FCount[rank]++ != 0) return;
    const int32_t place = FPlace[rank];
    const uint32_t last = FUncovered.back();
    FUncovered[place] = last;
    FPlace[last] = place;
    FUncovered.pop_back();
    FPlace[rank] = -1;
}

void TCoveringState::Uncover(uint64_t rank) {
    if (--FCount[rank] != 0) return;
    FPlace[rank] = static_cast<int32_t>(FUncovered.size());
    FUncovered.push_back(static_cast<uint32_t>(rank));
}

void TCoveringState::AddBlock(TPointMask block) {
    FBlocks.push_back(block);
    ForEachMet(block, [&](TPointMask subset) { Cover(ColexRank(subset)); });
}

void TCoveringState::RemoveBlock(size_t index) {
    ForEachMet(FBlocks[index], [&](TPointMask subset) { Uncover(ColexRank(subset)); });
    FBlocks[index] = FBlocks.back();
    FBlocks.pop_back();
}

int TCoveringState::CoveredOnlyBy(size_t index) const {
    int only = 0;
    ForEachMet(FBlocks[index], [&](TPointMask subset) { only += FCount[ColexRank(subset)] == 1; });
    return only;
}

int TCoveringState::MoveCost(size_t index, int out, int in) const {
    const TPointMask block = FBlocks[index];
    const TPointMask avoidIn = TPointMask{1} << in;
    int cost = 0;
    // Subsets that met the block in exactly t points through `out` and do not hold `in` fall
    // below t; those through `in` without `out` reach t.
    ForEachThreshold(block, out, avoidIn, [&](TPointMask subset) { cost += FCount[ColexRank(subset)] == 1; });
    const TPointMask moved = (block & ~(TPointMask{1} << out)) | avoidIn;
    ForEachThreshold(moved, in, TPointMask{1} << out,
                     [&](TPointMask subset) { cost -= FCount[ColexRank(subset)] == 0; });
    return cost;
}

void TCoveringState::Move(size_t index, int out, int in) {
    const TPointMask block = FBlocks[index];
    const TPointMask moved = (block & ~(TPointMask{1} << out)) | (TPointMask{1} << in);
    ForEachThreshold(moved, in, TPointMask{1} << out, [&](TPointMask subset) { Cover(ColexRank(subset)); });
    ForEachThreshold(block, out, TPointMask{1} << in, [&](TPointMask subset) { Uncover(ColexRank(subset)); });
    FBlocks[index] = moved;
}

int TCoveringState::ExtensionGain(TPointMask part, int in) const {
    int gain = 0;
    ForEachThreshold(part | (TPointMask{1} << in), in, 0,
                     [&](TPointMask subset) { gain += FCount[ColexRank(subset)] == 0; });
    return gain;
}

}  // namespace quintela
