// The full-set pass on all cores: the combinations are cut into blocks that the threads
// take in turn, each thread runs its blocks through its own statistic object into its own
// rows, and the threads' rows are then merged and sorted, so the rows are exactly those of
// RunFullSetPass on one thread.
#pragma once
#include <cstddef>
#include <span>

#include "core/records.h"
#include "stats/stat_rows.h"

namespace quintela {

class TStatList;

struct TFullSetPassOptions {
    // Threads to use; 0 = one per core.
    unsigned Threads = 0;
    // A thread for at least this many entries each, so short lists stay on one thread.
    size_t MinChunk = size_t{1} << 16;
};

// AddCombinationValues of registry entry `entry` for every combination; the rows come out
// sorted by key. An error of the statistic is raised after all threads have ended (after
// the first error no further block is started).
TStatDrawArray RunFullSetPassOnCores(const TStatList& list, int entry, std::span<const TCombRec> combs,
                                     const TFullSetPassOptions& options = {});

}  // namespace quintela
