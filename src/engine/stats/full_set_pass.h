// The full-set pass on all cores: the combinations are cut into one chunk per core, each
// chunk is run by its own statistic object into its own rows, and the chunks' rows are then
// merged in list order, so the rows are exactly those of RunFullSetPass on one thread.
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
    // Chunks are not made smaller than this, so short lists stay on one thread.
    size_t MinChunk = size_t{1} << 16;
};

// AddCombinationValues of registry entry `entry` for every combination; the rows come out
// sorted by key. An error of any chunk is raised after all threads have ended (the first
// failing chunk's, in list order).
TStatDrawArray RunFullSetPassOnCores(const TStatList& list, int entry, std::span<const TCombRec> combs,
                                     const TFullSetPassOptions& options = {});

}  // namespace quintela
