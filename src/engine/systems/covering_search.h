// Builds a small system that guarantees t hits when m of the picked n numbers are drawn:
// a greedy covering first, then simulated annealing at a fixed temperature on the number of
// uncovered m-subsets, with one block fewer each time that number reaches zero. Only a covering that
// CheckCovering proves is returned.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>

#include "systems/covering_check.h"
#include "systems/system_block.h"

namespace quintela {

struct TCoveringSearchOptions {
    int Numbers = 0;        // n, 5..50
    int Guarantee = 0;      // t, 1..5
    int Drawn = 0;          // m, t..n
    double Seconds = 10;    // the search stops after this long ...
    uint64_t MaxMoves = 0;  // ... or after this many annealing moves (0: no limit)
    uint64_t Seed = 1;
    // Set by another thread to end the search early; read between annealing moves.
    const std::atomic<bool>* Stop = nullptr;
    // Called on the searching thread with the size of the best covering so far and the
    // seconds since the start: after the greedy start, on each smaller covering and about
    // every ProgressSeconds in between.
    std::function<void(int bestSize, double seconds)> Progress;
};

inline constexpr double ProgressSeconds = 0.25;

struct TCoveringSearchResult {
    TSystemBlocks Blocks;  // ascending positions in each block
    TCoveringCheck Check;  // of Blocks: always holds
    int GreedySize = 0;    // the size of the greedy start
    int LowerBound = 1;    // CoveringLowerBound; the search stops on reaching it
    uint64_t Moves = 0;
    double FoundSeconds = 0;  // when the returned size was reached
    double Seconds = 0;       // the whole search
};

// A stopped search returns the best covering proven by then (at least the greedy one).
// The steps depend on the seed only, so a run that stops on MaxMoves (or on the bound) gives
// the same system every time; one that stops on Seconds gives the best reached by then.
// Throws EQuintelaError on parameters out of range.
TCoveringSearchResult SearchCovering(const TCoveringSearchOptions& options);

}  // namespace quintela
