#include "combs/comb_generate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "combs/comb_file.h"
#include "core/combinatorics.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/vector_kernels.h"
#include "support/parallel_blocks.h"
#include "core/ui_texts.h"

#if QUINTELA_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace quintela {

namespace {

constexpr int LastFirst = MaxNumber - NumsInDraw + 1;  // 46: the largest first number

// Combinations whose first number is below c1.
size_t CombsBeforeFirst(int c1) {
    size_t count = 0;
    for (int c = 1; c < c1; ++c) count += Binomial(static_cast<uint8_t>(MaxNumber - c), NumsInDraw - 1);
    return count;
}

// The combinations with first numbers firstFrom..firstTo, written from p on. Each entry is
// one 8-byte store whose last three bytes the next entry overwrites; only the very last
// entry of the range, (firstTo, 47, 48, 49, 50), is written with five bytes, so nothing
// beyond the range is touched.
void FillFirstNumbers(TCombRec* p, int firstFrom, int firstTo) {
    auto* out = reinterpret_cast<uint8_t*>(p);
    for (int c1 = firstFrom; c1 <= firstTo; ++c1)
        for (int c2 = c1 + 1; c2 <= MaxNumber - 3; ++c2)
            for (int c3 = c2 + 1; c3 <= MaxNumber - 2; ++c3)
                for (int c4 = c3 + 1; c4 <= MaxNumber - 1; ++c4) {
                    uint64_t entry = uint64_t(c1) | (uint64_t(c2) << 8) | (uint64_t(c3) << 16) |
                                     (uint64_t(c4) << 24) | (uint64_t(c4 + 1) << 32);
                    if (c1 == firstTo && c2 == MaxNumber - 3) {
                        std::memcpy(out, &entry, sizeof(TCombRec));
                        out += sizeof(TCombRec);
                        continue;
                    }
                    for (int c5 = c4 + 1; c5 <= MaxNumber; ++c5) {
                        std::memcpy(out, &entry, sizeof entry);
                        out += sizeof(TCombRec);
                        entry += uint64_t{1} << 32;
                    }
                }
}

// The ascending triples (c3, c4, c5) with c3 from 3 up, in lexicographic order, as entries
// whose first two numbers are 0: the entries with the first numbers (c1, c2) are the tail
// of it from c3 = c2 + 1 with the two numbers put in.
struct TTripleTable {
    std::vector<TCombRec> Entries;
    std::array<size_t, MaxNumber + 2> FirstWith{};  // index of the first triple with each c3

    TTripleTable() {
        for (int c3 = 0; c3 <= MaxNumber + 1; ++c3) {
            FirstWith[c3] = Entries.size();
            if (c3 < 3 || c3 > MaxNumber - 2) continue;
            for (int c4 = c3 + 1; c4 <= MaxNumber - 1; ++c4)
                for (int c5 = c4 + 1; c5 <= MaxNumber; ++c5)
                    Entries.push_back(TCombRec{{0, 0, uint8_t(c3), uint8_t(c4), uint8_t(c5)}});
        }
    }
};

const TTripleTable& Triples() {
    static const TTripleTable table;
    return table;
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Vector form: each entry of a first pair is its triple with the pair put in, 64 bytes at a
// time. 64 bytes hold 12.8 entries, so the pair's bytes sit at five different places in
// turn; the five register patterns are made once per pair.
QUINTELA_VECTOR_TARGET void FillFirstNumberVector(TCombRec* out, int c1) {
    const TTripleTable& triples = Triples();
    // Bytes b of pattern r with (64 r + b) mod 5 = 0 (first number) and = 1 (second).
    __mmask64 firstAt[NumsInDraw] = {};
    __mmask64 secondAt[NumsInDraw] = {};
    for (int r = 0; r < NumsInDraw; ++r)
        for (int b = 0; b < 64; ++b) {
            const int place = (64 * r + b) % NumsInDraw;
            if (place == 0) firstAt[r] |= __mmask64{1} << b;
            if (place == 1) secondAt[r] |= __mmask64{1} << b;
        }
    auto* dst = reinterpret_cast<uint8_t*>(out);
    for (int c2 = c1 + 1; c2 <= MaxNumber - 3; ++c2) {
        __m512i pattern[NumsInDraw];
        for (int r = 0; r < NumsInDraw; ++r)
            pattern[r] = _mm512_mask_set1_epi8(_mm512_maskz_set1_epi8(firstAt[r], static_cast<char>(c1)),
                                               secondAt[r], static_cast<char>(c2));
        const size_t first = triples.FirstWith[c2 + 1];
        const size_t bytes = (triples.Entries.size() - first) * sizeof(TCombRec);
        const auto* src = reinterpret_cast<const uint8_t*>(triples.Entries.data() + first);
        size_t done = 0;
        for (; done + NumsInDraw * 64 <= bytes; done += NumsInDraw * 64)
            for (int r = 0; r < NumsInDraw; ++r)
                _mm512_storeu_si512(dst + done + 64 * r,
                                    _mm512_or_si512(_mm512_loadu_si512(src + done + 64 * r), pattern[r]));
        for (int r = 0; done < bytes; ++r, done += 64) {
            const size_t left = std::min<size_t>(64, bytes - done);
            const __mmask64 part = left == 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
            _mm512_mask_storeu_epi8(dst + done, part,
                                    _mm512_or_si512(_mm512_maskz_loadu_epi8(part, src + done), pattern[r]));
        }
        dst += bytes;
    }
}

QUINTELA_VECTOR_CODE_END

#endif

// The entries with first number c1, written from out on.
void FillFirstNumber(TCombRec* out, int c1) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        FillFirstNumberVector(out, c1);
        return;
    }
#endif
    FillFirstNumbers(out, c1, c1);
}

}  // namespace

bool GenerateModeKeeps(uint8_t mode, const TChosenNumbers& chosen, const TCombRec& comb) {
    int inSet = 0;
    for (uint8_t n : comb.Nums) inSet += chosen.test(n) ? 1 : 0;
    switch (mode) {
        case GenerateAnyChosen:
            return inSet > 0;
        case GenerateOnlyChosen:
            return inSet == NumsInDraw;
        case GenerateNoChosen:
            return inSet == 0;
        default:
            return true;
    }
}

void FillFullCombs(TCombRec* room, unsigned threads) {
    // One block per first number, the largest first, taken by the threads in turn.
    RunBlocks(LastFirst, threads == 0 ? CoreCount() : threads, [room](size_t block, unsigned) {
        const int c1 = static_cast<int>(block) + 1;
        FillFirstNumber(room + CombsBeforeFirst(c1), c1);
    });
}

size_t FillChosenCombs(TCombRec* room, uint8_t mode, const TChosenNumbers& chosen) {
    size_t count = 0;
    TCombRec comb;
    for (int c1 = 1; c1 <= MaxNumber - 4; ++c1)
        for (int c2 = c1 + 1; c2 <= MaxNumber - 3; ++c2)
            for (int c3 = c2 + 1; c3 <= MaxNumber - 2; ++c3)
                for (int c4 = c3 + 1; c4 <= MaxNumber - 1; ++c4)
                    for (int c5 = c4 + 1; c5 <= MaxNumber; ++c5) {
                        comb.Nums[0] = uint8_t(c1);
                        comb.Nums[1] = uint8_t(c2);
                        comb.Nums[2] = uint8_t(c3);
                        comb.Nums[3] = uint8_t(c4);
                        comb.Nums[4] = uint8_t(c5);
                        room[count] = comb;
                        count += GenerateModeKeeps(mode, chosen, comb) ? 1 : 0;
                    }
    return count;
}

bool GenerateCombs(TCombStore& store, bool show, const TGenerateSettings& settings) {
    std::optional<TBusyScope> busy;
    if (show) busy.emplace(store.Busy(), store.Port(), Tx("Генерация возможных комбинаций..."));
    bool ok = true;
    try {
        TCombArray& combs = store.Combs();
        combs.SetCount(0);
        const TGenerateMode mode = EffectiveGenerateMode(settings.Mode);
        if (mode == GenerateFromFile) {
            ok = ReadCombsFile(store, settings.Parameters);
        } else {
            combs.Reserve(FullCombsCount, 0);
            if (mode == GenerateFull) {
                FillFullCombs(combs.Room(), store.PassOptions().Threads);
                combs.SetCount(FullCombsCount);
            } else {
                combs.SetCount(FillChosenCombs(combs.Room(), mode, ParseChosenNumbers(settings.Parameters)));
            }
        }
        if (show) {
            store.ClearHistory();
            store.UpdateCombsList();
            store.ReserveUndo(store.CombsCount(), 0);
            // Emptying the buffer also forgets its key, so the next StoreBuffer fills it again.
            store.InvalidateBuffer();
        }
    } catch (const std::exception& e) {
        if (show) store.UpdateCombsList();
        store.Port().ShowMessage(TMessageKind::Error,
                                 FormatFailure(Tx("Ошибка генерации файла комбинаций!\r\r%s"), e.what()));
        ok = false;
    }
    return ok;
}

}  // namespace quintela
