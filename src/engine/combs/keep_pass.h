// The filter pass: copies the entries of one combination array that a matcher keeps into
// another, in list order. The source is cut into blocks that the threads take in list
// order; each block is matched and then written straight at its final place in the target,
// so the result is the same as that of a walk on one thread.
#pragma once
#include <cstddef>
#include <exception>
#include <functional>

#include "combs/comb_matcher.h"
#include "core/records.h"
#include "support/parallel_blocks.h"

namespace quintela {

struct TKeepPassOptions {
    // Threads to use; 0 = one per core.
    unsigned Threads = 0;
    // A thread for at least this many entries each, so short lists stay on one thread.
    size_t MinChunk = size_t{1} << 16;
    // Entries matched and compacted at a time. Large blocks are quicker: the compaction reads
    // the block again from a near cache, and the threads seldom wait for each other.
    size_t Block = size_t{1} << 16;
    // Called on the calling thread with the number of entries done (all threads together),
    // each time another ProgressStep entries are done (at the latest when the calling thread
    // has no block left); never from a worker thread.
    std::function<void(size_t done)> Progress;
    size_t ProgressStep = 0;
};

struct TKeepPassResult {
    size_t Kept = 0;           // entries at the start of dst
    std::exception_ptr Error;  // set when the matcher (or the progress call) failed
};

// Copies every src[i] (i < count) whose match flag differs from `exclude` into dst, in
// order: keep mode (exclude false) copies the matching entries, remove mode the others.
// dst must have room for count entries and must not overlap src. When something fails,
// dst holds the entries kept before the first failing block, in order, and Error is set.
TKeepPassResult KeepMatching(const TCombRec* src, size_t count, TCombRec* dst, const ICombMatcher& matcher,
                             bool exclude, const TKeepPassOptions& options = {});

}  // namespace quintela
