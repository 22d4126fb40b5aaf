#include "support/parallel_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace quintela {
namespace {

// Every block runs once, on a worker index below the thread count, whatever the numbers of
// blocks and threads; the call returns only after all blocks are done.
TEST(ParallelBlocks, EveryBlockRunsOnceOnAKnownWorker) {
    for (size_t blocks : {0u, 1u, 2u, 5u, 300u}) {
        for (unsigned threads : {0u, 1u, 2u, 3u, 9u}) {
            std::vector<std::atomic<int>> runs(blocks);
            std::atomic<unsigned> badWorker{0};
            const unsigned limit = threads == 0 ? 1 : threads;
            RunBlocks(blocks, threads, [&](size_t block, unsigned worker) {
                if (worker >= limit) ++badWorker;
                // Slow blocks, so that helpers get some.
                std::this_thread::sleep_for(std::chrono::microseconds(block % 7 == 0 ? 200 : 0));
                ++runs[block];
            });
            EXPECT_EQ(badWorker.load(), 0u) << blocks << " blocks, " << threads << " threads";
            for (size_t b = 0; b < blocks; ++b) ASSERT_EQ(runs[b].load(), 1) << b << " of " << blocks;
        }
    }
}

// No worker index runs two blocks at once, so state kept per worker needs no lock.
TEST(ParallelBlocks, AWorkerRunsOneBlockAtATime) {
    constexpr unsigned Threads = 4;
    std::vector<std::atomic<int>> busy(Threads);
    std::atomic<int> overlaps{0};
    RunBlocks(400, Threads, [&](size_t, unsigned worker) {
        if (busy[worker].fetch_add(1) != 0) ++overlaps;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        busy[worker].fetch_sub(1);
    });
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(ParallelBlocks, ThreadsForAPass) {
    EXPECT_EQ(PassThreads(4, 1000, 100), 4u);
    EXPECT_EQ(PassThreads(4, 250, 100), 2u);
    EXPECT_EQ(PassThreads(4, 50, 100), 1u);
    EXPECT_EQ(PassThreads(4, 0, 100), 1u);
    EXPECT_EQ(PassThreads(0, size_t{1} << 30, 1), CoreCount());
    EXPECT_EQ(PassThreads(3, 10, 0), 3u);
}

}  // namespace
}  // namespace quintela
