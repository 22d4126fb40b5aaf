/*
 * Builds a selection's look-up tables in one pass over its own copy of the rows. Keys whose P2..P4
 * are zero set one bit by P1, and other keys go to a hash set by ordinal. Halves below 65536 go to
 * bitsets and larger ones to hash sets. The byte-wide sets and the 5-bit half mask are then read
 * off those bits.
 */
#include "stats/stat_selection.h"

#include <atomic>

namespace quintela {

namespace {

// Ids start at 1, and the atomic increment keeps them distinct when selections are built on
// several threads.
uint64_t NextSelectionId() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

TStatSelection::TStatSelection(std::span<const TStatDraw> rows)
    : FId(NextSelectionId()), FRows(rows.begin(), rows.end()), FParts(std::make_unique<TPartBits>()) {
    FKeys.Reserve(FRows.size());
    FHalf1.Reserve(FRows.size());
    FHalf2.Reserve(FRows.size());
    for (const TStatDraw& row : FRows) {
        const TStatKey& k = row.Key;
        if ((k.P2 | k.P3 | k.P4) == 0)
            FParts->SingleKeys.set(k.P1);
        else
            FKeys.Insert(k.Ordinal());
        for (int half = 1; half <= 2; ++half) {
            const uint32_t v = half == 1 ? k.Half1() : k.Half2();
            if (v < 65536)
                FParts->SmallHalves[half - 1].set(v);
            else
                (half == 1 ? FHalf1 : FHalf2).Insert(v);
        }
        for (int part = 1; part <= 4; ++part) FParts->Bits[part - 1].set(k.Part(part));
        for (int b = 1; b <= 8; ++b) FBytes[b - 1].set(k.Byte(b));
    }
    FSingleKeyBytes = TByteSet::Where([this](uint8_t b) { return FParts->SingleKeys.test(b); });
    FPart1Bytes = TByteSet::Where([this](uint8_t b) { return FParts->Bits[0].test(b); });
    for (uint32_t v = 0; v < 32; ++v)
        if (FParts->SmallHalves[0].test(v)) FHalf1Below32 |= 1u << v;
}

}  // namespace quintela
