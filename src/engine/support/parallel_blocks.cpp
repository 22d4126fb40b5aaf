#include "support/parallel_blocks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quintela {

namespace {

// What the threads of one call share. A helper keeps it alive by itself, since it may get
// to it only after the call has returned; it then finds no block left and touches nothing
// else.
struct TBlockQueue {
    std::atomic<size_t> Next{0};
    std::atomic<size_t> Done{0};
    size_t Count = 0;
    const std::function<void(size_t, unsigned)>* Work = nullptr;

    void Drain(unsigned worker) {
        for (size_t block = Next.fetch_add(1, std::memory_order_relaxed); block < Count;
             block = Next.fetch_add(1, std::memory_order_relaxed)) {
            (*Work)(block, worker);
            Done.fetch_add(1, std::memory_order_release);
        }
    }
};

// Helper threads kept for the whole run (starting threads for every pass costs about as
// much as a short pass), asleep between passes. Each call offers its queue to as many
// helpers as it wants; a helper still busy with an earlier queue just misses the offer.
class THelperPool {
  public:
    // The pool lives until the program ends: its threads never stop, so it is never freed.
    static THelperPool& Instance() {
        static THelperPool* pool = new THelperPool;
        return *pool;
    }

    // Returns how many helpers the queue was offered to.
    unsigned Offer(const std::shared_ptr<TBlockQueue>& queue, unsigned helpers) {
        const std::lock_guard lock(FLock);
        while (FThreadCount < helpers) {
            try {
                std::thread([this] { Serve(); }).detach();
            } catch (...) {
                break;  // no more threads: the others do the blocks
            }
            ++FThreadCount;
        }
        FQueue = queue;
        FOffered = std::min(helpers, FThreadCount);
        FTaken = 0;
        ++FOffer;
        FWake.notify_all();
        return FOffered;
    }

  private:
    void Serve() {
        uint64_t seen = 0;
        for (;;) {
            std::shared_ptr<TBlockQueue> queue;
            unsigned worker = 0;
            {
                std::unique_lock lock(FLock);
                FWake.wait(lock, [&] { return FOffer != seen; });
                seen = FOffer;
                if (FTaken < FOffered) {
                    queue = FQueue;
                    worker = ++FTaken;
                }
            }
            if (queue) queue->Drain(worker);
        }
    }

    std::mutex FLock;
    std::condition_variable FWake;
    unsigned FThreadCount = 0;
    uint64_t FOffer = 0;  // counts the offers
    std::shared_ptr<TBlockQueue> FQueue;
    unsigned FOffered = 0;
    unsigned FTaken = 0;
};

}  // namespace

unsigned CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

unsigned PassThreads(unsigned threads, size_t count, size_t minChunk) {
    const size_t wanted = threads == 0 ? CoreCount() : threads;
    const size_t byLength = std::max<size_t>(1, count / std::max<size_t>(1, minChunk));
    return static_cast<unsigned>(std::max<size_t>(1, std::min(wanted, byLength)));
}

void RunBlocks(size_t blockCount, unsigned threads,
               const std::function<void(size_t block, unsigned worker)>& work) {
    if (blockCount == 0) return;
    const auto queue = std::make_shared<TBlockQueue>();
    queue->Count = blockCount;
    queue->Work = &work;
    const unsigned helpers =
        static_cast<unsigned>(std::min<size_t>(std::max(threads, 1u) - 1, blockCount - 1));
    if (helpers > 0) THelperPool::Instance().Offer(queue, helpers);
    queue->Drain(0);
    // Every block is handed out; wait for those the helpers are still doing.
    while (queue->Done.load(std::memory_order_acquire) < blockCount) std::this_thread::yield();
}

}  // namespace quintela
