#include "combs/keep_pass.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace quintela {

namespace {

constexpr size_t BlockSize = 4096;
constexpr uint64_t AllFlags = 0x0101010101010101ull;

// Appends the entries of one block whose flag differs from `exclude` at dst[out] and
// returns the new end. Every entry is written and the end advances only for kept ones, so
// the loop has no branch per entry; runs of eight equal flags are skipped or copied whole.
size_t CompactBlock(const TCombRec* src, size_t n, const uint8_t* flags, uint8_t exclude, TCombRec* dst,
                    size_t out) {
    const uint64_t flip = exclude ? AllFlags : 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t group;
        std::memcpy(&group, flags + i, sizeof group);
        group ^= flip;
        if (group == 0) continue;
        if (group == AllFlags) {
            std::memcpy(dst + out, src + i, 8 * sizeof(TCombRec));
            out += 8;
            continue;
        }
        for (int q = 0; q < 8; ++q) {
            dst[out] = src[i + q];
            out += (group >> (8 * q)) & 1;
        }
    }
    for (; i < n; ++i) {
        dst[out] = src[i];
        out += flags[i] ^ exclude;
    }
    return out;
}

struct TChunk {
    size_t Begin = 0;
    size_t End = 0;
    TKeepPassResult Result;
};

class TPassRun {
  public:
    TPassRun(const TCombRec* src, TCombRec* dst, const ICombMatcher& matcher, bool exclude,
             const TKeepPassOptions& options)
        : FSrc(src),
          FDst(dst),
          FMatcher(matcher),
          FExclude(exclude ? 1 : 0),
          FOptions(options),
          FNextReport(options.ProgressStep) {}

    void Run(TChunk& chunk, bool onCallingThread) {
        uint8_t flags[BlockSize];
        TCombRec* dst = FDst + chunk.Begin;
        try {
            for (size_t i = chunk.Begin; i < chunk.End; i += BlockSize) {
                const size_t n = std::min(BlockSize, chunk.End - i);
                FMatcher.MatchBlock(FSrc + i, n, flags);
                chunk.Result.Kept = CompactBlock(FSrc + i, n, flags, FExclude, dst, chunk.Result.Kept);
                const size_t done = FDone.fetch_add(n, std::memory_order_relaxed) + n;
                if (onCallingThread) Report(done);
            }
        } catch (...) {
            chunk.Result.Error = std::current_exception();
        }
    }

  private:
    void Report(size_t done) {
        if (!FOptions.Progress || FOptions.ProgressStep == 0 || done < FNextReport) return;
        while (FNextReport <= done) FNextReport += FOptions.ProgressStep;
        FOptions.Progress(done);
    }

    const TCombRec* FSrc;
    TCombRec* FDst;
    const ICombMatcher& FMatcher;
    uint8_t FExclude;
    const TKeepPassOptions& FOptions;
    std::atomic<size_t> FDone{0};
    size_t FNextReport;
};

}  // namespace

unsigned CoreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

TKeepPassResult KeepMatching(const TCombRec* src, size_t count, TCombRec* dst, const ICombMatcher& matcher,
                             bool exclude, const TKeepPassOptions& options) {
    if (count == 0) return {};
    const size_t wanted = options.Threads == 0 ? CoreCount() : options.Threads;
    const size_t byLength = std::max<size_t>(1, count / std::max<size_t>(1, options.MinChunk));
    const size_t chunkCount = std::max<size_t>(1, std::min(wanted, byLength));

    std::vector<TChunk> chunks(chunkCount);
    for (size_t c = 0; c < chunkCount; ++c) {
        chunks[c].Begin = count * c / chunkCount;
        chunks[c].End = count * (c + 1) / chunkCount;
    }

    TPassRun run(src, dst, matcher, exclude, options);
    std::vector<std::thread> workers;
    std::vector<TChunk*> leftOver;  // chunks no thread could be started for
    for (size_t c = 1; c < chunkCount; ++c) {
        try {
            workers.emplace_back([&run, chunk = &chunks[c]] { run.Run(*chunk, false); });
        } catch (...) {
            leftOver.push_back(&chunks[c]);
        }
    }
    run.Run(chunks[0], true);
    for (TChunk* chunk : leftOver) run.Run(*chunk, true);
    for (auto& worker : workers) worker.join();

    // Join the chunks in list order; each one lies at or after its joined place.
    TKeepPassResult result;
    for (const TChunk& chunk : chunks) {
        if (chunk.Result.Kept > 0 && result.Kept != chunk.Begin)
            std::memmove(dst + result.Kept, dst + chunk.Begin, chunk.Result.Kept * sizeof(TCombRec));
        result.Kept += chunk.Result.Kept;
        if (chunk.Result.Error) {
            result.Error = chunk.Result.Error;
            break;
        }
    }
    return result;
}

}  // namespace quintela
