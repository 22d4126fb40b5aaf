#include "combs/keep_pass.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core/vector_kernels.h"
#include "support/parallel_blocks.h"

#if QUINTELA_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace quintela {

namespace {

constexpr uint64_t AllFlags = 0x0101010101010101ull;

// Appends the entries of one block whose flag differs from `exclude` at dst[out] and
// returns the new end; dst has room for `room` entries. Every entry is written and the end
// advances only for kept ones, so the loop has no branch per entry (an entry that would
// land beyond the room goes to a spare place instead); runs of eight equal flags are
// skipped or copied whole.
size_t CompactBlockPlain(const TCombRec* src, size_t n, const uint8_t* flags, uint8_t exclude, TCombRec* dst,
                         size_t out, size_t room) {
    TCombRec spare;
    const auto place = [&](size_t at) { return at < room ? dst + at : &spare; };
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
            *place(out) = src[i + q];
            out += (group >> (8 * q)) & 1;
        }
    }
    for (; i < n; ++i) {
        *place(out) = src[i];
        out += flags[i] ^ exclude;
    }
    return out;
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Vector form: twelve entries (60 bytes) at a time; the kept entries' bytes are packed by
// one compress instruction and written with one 64-byte store. That store reaches past the
// kept bytes into room the next groups overwrite; where it would reach past the room of
// dst, a store masked to the kept bytes (slower) is used instead.
constexpr size_t GroupSize = 12;
constexpr uint16_t GroupFlags = (1u << GroupSize) - 1;
// Bit 5k for entry k of a group.
constexpr uint64_t EntryFirstBits = 0x0084210842108421ull;
// A 64-byte access reaches into this many entries.
constexpr size_t WholeAccessEntries = (64 + sizeof(TCombRec) - 1) / sizeof(TCombRec);

QUINTELA_VECTOR_TARGET size_t CompactBlockVector(const TCombRec* src, size_t n, const uint8_t* flags,
                                                 uint8_t exclude, TCombRec* dst, size_t out, size_t room) {
    const uint16_t flip = exclude ? GroupFlags : 0;
    size_t i = 0;
    // The flags of a group are read 16 at a time.
    for (; i + 16 <= n; i += GroupSize) {
        const __m128i groupFlags = _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags + i));
        const uint16_t keep = (_mm_test_epi8_mask(groupFlags, groupFlags) & GroupFlags) ^ flip;
        if (keep == 0) continue;
        // (i + 16 <= n: a whole load stays within the entries.)
        __m512i entries = _mm512_loadu_si512(src + i);
        unsigned kept = GroupSize;
        if (keep != GroupFlags) {
            // Each kept entry's first bit times 31 sets the bits of its five bytes (no carries).
            entries = _mm512_maskz_compress_epi8(_pdep_u64(keep, EntryFirstBits) * 31, entries);
            kept = static_cast<unsigned>(_mm_popcnt_u32(keep));
        }
        if (out + WholeAccessEntries <= room)
            _mm512_storeu_si512(dst + out, entries);
        else
            _mm512_mask_storeu_epi8(dst + out, (__mmask64{1} << (kept * sizeof(TCombRec))) - 1, entries);
        out += kept;
    }
    return CompactBlockPlain(src + i, n - i, flags + i, exclude, dst, out, room);
}

// n is a multiple of 64.
QUINTELA_VECTOR_TARGET size_t CountFlagsVector(const uint8_t* flags, size_t n) {
    __m512i sums = _mm512_setzero_si512();
    for (size_t i = 0; i < n; i += 64)
        sums = _mm512_add_epi64(sums, _mm512_sad_epu8(_mm512_loadu_si512(flags + i), _mm512_setzero_si512()));
    return static_cast<size_t>(_mm512_reduce_add_epi64(sums));
}

QUINTELA_VECTOR_CODE_END

#endif

// dst has room for `room` entries.
size_t CompactBlock(const TCombRec* src, size_t n, const uint8_t* flags, uint8_t exclude, TCombRec* dst,
                    size_t out, size_t room) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) return CompactBlockVector(src, n, flags, exclude, dst, out, room);
#endif
    return CompactBlockPlain(src, n, flags, exclude, dst, out, room);
}

// Room for one block's flags, kept by each thread from pass to pass (new memory of this
// size for every pass would cost more than a short pass).
uint8_t* BlockFlags(size_t size) {
    thread_local std::vector<uint8_t> flags;
    if (flags.size() < size) flags.resize(size);
    return flags.data();
}

// The pass a block at a time, the blocks handed out in list order to the threads
// (support/parallel_blocks.h). Each block is matched, publishes where the next block's kept
// entries start (its own start plus its kept count, once the block before it has published
// its start), and is then compacted straight into its final place; so no thread waits for
// another's compaction, and nothing is moved afterwards.

class TOrderedKeepPass {
  public:
    TOrderedKeepPass(const TCombRec* src, size_t count, TCombRec* dst, const ICombMatcher& matcher,
                     bool exclude, const TKeepPassOptions& options)
        : FSrc(src),
          FCount(count),
          FDst(dst),
          FMatcher(matcher),
          FExclude(exclude ? 1 : 0),
          FOptions(options),
          FBlock(std::max<size_t>(1, options.Block)),
          FStarts((count + FBlock - 1) / FBlock + 1),
          FNextReport(options.ProgressStep) {
        for (auto& start : FStarts) start.store(-1, std::memory_order_relaxed);
        FStarts[0].store(0, std::memory_order_relaxed);
    }

    size_t BlockCount() const { return FStarts.size() - 1; }

    void RunBlock(size_t block, unsigned worker) {
        const size_t begin = block * FBlock;
        const size_t n = std::min(FBlock, FCount - begin);
        uint8_t* flags = BlockFlags(FBlock);
        size_t kept = 0;
        bool matched = false;
        if (!FFailed.load(std::memory_order_relaxed)) {
            try {
                FMatcher.MatchBlock(FSrc + begin, n, flags);
                kept = CountKept(flags, n);
                matched = true;
            } catch (...) {
                Fail(block, std::current_exception());
            }
        }
        const int64_t start = AwaitStart(block);
        FStarts[block + 1].store(start + static_cast<int64_t>(kept), std::memory_order_release);
        if (matched) CompactBlock(FSrc + begin, n, flags, FExclude, FDst + start, 0, kept);
        const size_t done = FDone.fetch_add(n, std::memory_order_relaxed) + n;
        if (worker != 0) return;
        try {
            Report(done);
        } catch (...) {
            Fail(block + 1, std::current_exception());
        }
    }

    // On the calling thread after the blocks: the progress of the blocks the helpers did
    // since the calling thread's last report.
    void ReportTheRest() {
        if (FError) return;
        try {
            Report(FDone.load(std::memory_order_relaxed));
        } catch (...) {
            Fail(BlockCount(), std::current_exception());
        }
    }

    TKeepPassResult Result() {
        TKeepPassResult result;
        result.Error = FError;
        result.Kept = static_cast<size_t>(FStarts[FError ? FFailedBlock : BlockCount()].load());
        return result;
    }

  private:
    size_t CountKept(const uint8_t* flags, size_t n) const {
        const size_t matching = CountFlags(flags, n);
        return FExclude ? n - matching : matching;
    }

    // The flags are 0 or 1. (They were written a moment ago in pieces of another size, so
    // few wide reads wait less for them than many narrow ones.)
    static size_t CountFlags(const uint8_t* flags, size_t n) {
        size_t matching = 0;
        size_t i = 0;
#if QUINTELA_VECTOR_KERNELS
        if (VectorKernelsEnabled()) {
            i = n / 64 * 64;
            matching = CountFlagsVector(flags, i);
        }
#endif
        for (; i + 8 <= n; i += 8) {
            uint64_t group;
            std::memcpy(&group, flags + i, sizeof group);
            // The top byte of the product is the sum of the eight flags.
            matching += static_cast<size_t>((group * AllFlags) >> 56);
        }
        for (; i < n; ++i) matching += flags[i];
        return matching;
    }

    int64_t AwaitStart(size_t block) const {
        for (unsigned spins = 0;; ++spins) {
            const int64_t start = FStarts[block].load(std::memory_order_acquire);
            if (start >= 0) return start;
            if (spins >= 64) std::this_thread::yield();
        }
    }

    // The entries kept before `block` stay; the pass stops matching.
    void Fail(size_t block, std::exception_ptr error) {
        const std::lock_guard lock(FErrorLock);
        if (!FError || block < FFailedBlock) {
            FError = std::move(error);
            FFailedBlock = block;
        }
        FFailed.store(true, std::memory_order_relaxed);
    }

    void Report(size_t done) {
        if (!FOptions.Progress || FOptions.ProgressStep == 0 || done < FNextReport) return;
        while (FNextReport <= done) FNextReport += FOptions.ProgressStep;
        FOptions.Progress(done);
    }

    const TCombRec* FSrc;
    size_t FCount;
    TCombRec* FDst;
    const ICombMatcher& FMatcher;
    uint8_t FExclude;
    const TKeepPassOptions& FOptions;
    size_t FBlock;
    // Entry index in dst where each block's kept entries start, -1 until known; the last one
    // is the total.
    std::vector<std::atomic<int64_t>> FStarts;
    std::atomic<size_t> FDone{0};
    size_t FNextReport;
    std::atomic<bool> FFailed{false};
    std::mutex FErrorLock;
    std::exception_ptr FError;
    size_t FFailedBlock = 0;
};

}  // namespace

TKeepPassResult KeepMatching(const TCombRec* src, size_t count, TCombRec* dst, const ICombMatcher& matcher,
                             bool exclude, const TKeepPassOptions& options) {
    if (count == 0) return {};
    const unsigned threads = PassThreads(options.Threads, count, options.MinChunk);
    TOrderedKeepPass pass(src, count, dst, matcher, exclude, options);
    RunBlocks(pass.BlockCount(), threads,
              [&pass](size_t block, unsigned worker) { pass.RunBlock(block, worker); });
    pass.ReportTheRest();
    return pass.Result();
}

}  // namespace quintela
