#include "systems/covering_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "systems/covering_bound.h"
#include "systems/covering_state.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// A move that uncovers d more subsets is taken with probability exp(-d / Temperature). A fixed
// temperature did better than cooling schedules on C(14..16, 5, 3): 3.6 % for one more.
constexpr double Temperature = 0.3;
// Moves at one size before starting that size again from the last covering with a random
// block left out instead.
constexpr uint64_t RetryMoves = 5'000'000;
// The clock is read once per this many moves.
constexpr uint64_t ClockMoves = 256;

void CheckOptions(const TCoveringSearchOptions& o) {
    if (o.Numbers < NumsInDraw || o.Numbers > MaxSystemNumbers)
        throw EQuintelaError(Tx("Количество чисел должно быть от 5 до 50."));
    if (o.Guarantee < 1 || o.Guarantee > NumsInDraw) throw EQuintelaError(Tx("Гарантия должна быть от 1 до 5."));
    if (o.Drawn < o.Guarantee || o.Drawn > o.Numbers)
        throw EQuintelaError(Tx("Количество угаданных чисел должно быть от ") + std::to_string(o.Guarantee) +
                             Tx(" до ") + std::to_string(o.Numbers) + ".");
}

// The position of a random bit of a non-zero mask.
template <typename Random>
int RandomPoint(TPointMask mask, Random& random) {
    for (uint64_t skip = random() % static_cast<uint64_t>(PointCount(mask)); skip; --skip) mask &= mask - 1;
    return __builtin_ctzll(mask);
}

// Indices of the blocks that meet the subset in exactly `inside` points.
QUINTELA_POPCOUNT_CLONES
void BlocksMeeting(const std::vector<TPointMask>& blocks, TPointMask subset, int inside,
                   std::vector<size_t>& found) {
    found.clear();
    for (size_t b = 0; b < blocks.size(); ++b)
        if (PointCount(blocks[b] & subset) == inside) found.push_back(b);
}

class TCoveringSearch {
  public:
    explicit TCoveringSearch(const TCoveringSearchOptions& options)
        : FOptions(options),
          FState(options.Numbers, options.Guarantee, options.Drawn),
          FRandom(options.Seed),
          FStart(std::chrono::steady_clock::now()) {}

    TCoveringSearchResult Run() {
        TCoveringSearchResult result;
        result.LowerBound = CoveringLowerBound(FOptions.Numbers, FOptions.Guarantee, FOptions.Drawn);
        BuildGreedy();
        std::vector<TPointMask> best = FState.Blocks();
        result.GreedySize = static_cast<int>(best.size());
        FBestSize = result.GreedySize;
        Report();
        bool startAgain = false;
        while (static_cast<int>(best.size()) > result.LowerBound && !Stopped()) {
            if (startAgain)
                StartAgainWithout(best, FRandom() % best.size());
            else
                DropBlock();
            startAgain = !Anneal();
            if (!startAgain) {
                best = FState.Blocks();
                result.FoundSeconds = Elapsed();
                FBestSize = static_cast<int>(best.size());
                Report();
            }
        }
        std::sort(best.begin(), best.end());
        result.Check = CheckCovering(best, FOptions.Numbers, FOptions.Guarantee, FOptions.Drawn, 1);
        if (!result.Check.Holds()) throw EQuintelaError(Tx("Построенная система не даёт гарантии."));
        for (const TPointMask block : best) result.Blocks.push_back(MaskBlock(block));
        result.Moves = FMoves;
        result.Seconds = Elapsed();
        return result;
    }

  private:
    double Elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
    }

    bool Stopped() {
        if (FOptions.MaxMoves && FMoves >= FOptions.MaxMoves) return true;
        if (FOptions.Stop && FOptions.Stop->load(std::memory_order_relaxed)) return true;
        if (FMoves % ClockMoves == 0) {
            const double elapsed = Elapsed();
            FTimeUp = elapsed >= FOptions.Seconds;
            if (elapsed - FReported >= ProgressSeconds) Report(elapsed);
        }
        return FTimeUp;
    }

    void Report(double elapsed) {
        FReported = elapsed;
        if (FOptions.Progress) FOptions.Progress(FBestSize, elapsed);
    }
    void Report() { Report(Elapsed()); }

    // Block after block for a random uncovered subset: t of its points, then the points that
    // cover most subsets anew (the first of equals in a random order).
    void BuildGreedy() {
        const int t = FOptions.Guarantee;
        while (FState.UncoveredCount()) {
            const TPointMask subset = FState.Uncovered(FRandom() % FState.UncoveredCount());
            TPointMask block = 0;
            for (TPointMask rest = subset; PointCount(block) < t; rest &= rest - 1)
                block |= rest & (~rest + 1);
            while (PointCount(block) < NumsInDraw) {
                int bestPoint = -1, bestGain = -1, ties = 0;
                for (int p = 0; p < FOptions.Numbers; ++p) {
                    if (block >> p & 1) continue;
                    const int gain = FState.ExtensionGain(block, p);
                    if (gain > bestGain) {
                        bestPoint = p, bestGain = gain, ties = 1;
                    } else if (gain == bestGain && FRandom() % ++ties == 0) {
                        bestPoint = p;
                    }
                }
                block |= TPointMask{1} << bestPoint;
            }
            FState.AddBlock(block);
        }
    }

    void StartAgainWithout(const std::vector<TPointMask>& blocks, size_t left) {
        FState = TCoveringState(FOptions.Numbers, FOptions.Guarantee, FOptions.Drawn);
        for (size_t b = 0; b < blocks.size(); ++b)
            if (b != left) FState.AddBlock(blocks[b]);
    }

    // Removes the block that covers fewest subsets alone.
    void DropBlock() {
        size_t drop = 0;
        int fewest = -1;
        for (size_t b = 0; b < FState.Blocks().size(); ++b) {
            const int only = FState.CoveredOnlyBy(b);
            if (fewest < 0 || only < fewest) drop = b, fewest = only;
        }
        FState.RemoveBlock(drop);
    }

    // Moves until every subset is covered (true), or the search stops or gives up at this size
    // (false). A move takes a
    // random uncovered subset and a block one point short of it, and swaps a point of the
    // block outside the subset for a point of the subset outside the block.
    bool Anneal() {
        const int t = FOptions.Guarantee;
        const uint64_t giveUp = FMoves + RetryMoves;
        while (FState.UncoveredCount()) {
            if (Stopped() || FMoves >= giveUp) return false;
            ++FMoves;
            const TPointMask subset = FState.Uncovered(FRandom() % FState.UncoveredCount());
            BlocksMeeting(FState.Blocks(), subset, t - 1, FCandidates);
            const size_t index = FCandidates.empty() ? FRandom() % FState.Blocks().size()
                                                     : FCandidates[FRandom() % FCandidates.size()];
            const TPointMask block = FState.Blocks()[index];
            const int out = RandomPoint(block & ~subset, FRandom);
            const int in = RandomPoint(subset & ~block, FRandom);
            const int cost = FState.MoveCost(index, out, in);
            if (cost <= 0 || Chance() < std::exp(-cost / Temperature)) FState.Move(index, out, in);
        }
        return true;
    }

    double Chance() { return static_cast<double>(FRandom() >> 11) * 0x1.0p-53; }

    TCoveringSearchOptions FOptions;
    TCoveringState FState;
    std::mt19937_64 FRandom;
    std::chrono::steady_clock::time_point FStart;
    uint64_t FMoves = 0;
    bool FTimeUp = false;
    int FBestSize = 0;
    double FReported = 0;
    std::vector<size_t> FCandidates;
};

}  // namespace

TCoveringSearchResult SearchCovering(const TCoveringSearchOptions& options) {
    CheckOptions(options);
    return TCoveringSearch(options).Run();
}

}  // namespace quintela
