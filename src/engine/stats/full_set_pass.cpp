#include "stats/full_set_pass.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "stats/stat_list.h"
#include "support/parallel_blocks.h"

namespace quintela {

namespace {

// Combinations given to a statistic at a time; the threads take these blocks in turn.
constexpr size_t FullSetBlock = size_t{1} << 16;

// What one thread builds: its own statistic object and rows.
struct TWorkerRows {
    std::unique_ptr<TCustomStat> Stat;
    TStatDrawArray Rows;
};

}  // namespace

TStatDrawArray RunFullSetPassOnCores(const TStatList& list, int entry, std::span<const TCombRec> combs,
                                     const TFullSetPassOptions& options) {
    const size_t count = combs.size();
    const unsigned threads = PassThreads(options.Threads, count, options.MinChunk);
    // The objects are made here, on the calling thread; each thread then uses only its own.
    std::vector<TWorkerRows> workers(threads);
    for (TWorkerRows& worker : workers) worker.Stat = list.CreateStat(entry);

    std::mutex errorLock;
    std::exception_ptr error;
    size_t failedBlock = 0;
    std::atomic<bool> failed{false};
    RunBlocks((count + FullSetBlock - 1) / FullSetBlock, threads, [&](size_t block, unsigned worker) {
        if (failed.load(std::memory_order_relaxed)) return;
        try {
            TWorkerRows& own = workers[worker];
            own.Stat->AddCombinationBlockValues(
                combs.subspan(block * FullSetBlock, std::min(FullSetBlock, count - block * FullSetBlock)),
                own.Rows);
        } catch (...) {
            const std::lock_guard lock(errorLock);
            if (!error || block < failedBlock) {
                error = std::current_exception();
                failedBlock = block;
            }
            failed.store(true, std::memory_order_relaxed);
        }
    });
    if (error) std::rethrow_exception(error);

    // Full-set rows carry counts only, so merging the workers' rows gives the rows of one
    // walk over the whole list once they are sorted.
    TStatDrawArray rows = std::move(workers[0].Rows);
    for (size_t w = 1; w < workers.size(); ++w)
        for (const TStatDraw& row : workers[w].Rows) AddStatRow(rows, row, false);
    SortStatRows(rows);
    return rows;
}

}  // namespace quintela
