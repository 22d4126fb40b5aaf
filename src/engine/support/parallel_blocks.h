// Runs numbered blocks of work on the calling thread and a few helper threads. Blocks are
// handed out one at a time in ascending order to whichever thread asks next, so a helper
// that starts late (the other cores are busy) simply finds fewer or no blocks left: the
// call never waits for a helper that has not taken a block, and it returns once every
// block is done.
#pragma once
#include <cstddef>
#include <functional>

namespace quintela {

// One thread per core (at least one).
unsigned CoreCount();

// The threads a pass over `count` items uses: `threads` (0 = one per core), but no more
// than one per minChunk items, and at least one.
unsigned PassThreads(unsigned threads, size_t count, size_t minChunk);

// work(block, worker) for every block in 0..blockCount-1; worker is 0 on the calling thread
// and 1..threads-1 on the helpers, so that callers can keep state per worker. work must not
// throw (callers keep their errors themselves). Helpers that cannot be started are done
// without.
void RunBlocks(size_t blockCount, unsigned threads,
               const std::function<void(size_t block, unsigned worker)>& work);

}  // namespace quintela
