// The rows a user selected for a filter pass, turned once into look-up tables so that
// testing a combination neither allocates nor searches. Read-only after construction, so
// any number of threads may test against one selection at once.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/byte_set.h"
#include "core/key_hash_set.h"
#include "stats/stat_draw.h"

namespace quintela {

class TStatSelection {
  public:
    TStatSelection() : TStatSelection(std::span<const TStatDraw>{}) {}
    explicit TStatSelection(std::span<const TStatDraw> rows);

    std::span<const TStatDraw> Rows() const { return FRows; }
    // Different for every selection made during the run, so tables a method builds from one
    // selection are never taken for another's (a later one may reuse its address).
    uint64_t Id() const { return FId; }
    bool Empty() const { return FRows.empty(); }

    // The same questions as the row look-ups of stat_rows.h, answered from the tables. Keys
    // of a single value (P2..P4 zero), the common case, are one bit each.
    bool KeyIn(uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4) const {
        if ((p2 | p3 | p4) == 0) return FParts->SingleKeys.test(p1);
        return FKeys.Contains(TStatKey{p1, p2, p3, p4}.Ordinal());
    }
    bool KeyIn(const TStatKey& key) const { return KeyIn(key.P1, key.P2, key.P3, key.P4); }
    bool PartIn(int part, uint16_t v) const { return FParts->Test(part, v); }
    bool BytePartIn(int part, uint8_t v) const { return FBytes[part - 1].test(v); }
    bool PairIn(uint16_t a, uint16_t b) const { return KeyIn(a, 0, b, 0); }
    bool HalfIn(int half, uint32_t v) const {
        if (v < 65536) return FParts->SmallHalves[half - 1].test(v);
        return (half == 1 ? FHalf1 : FHalf2).Contains(v);
    }

    // The same answers for all byte values at once, for the block tests of the families.
    // KeyIn(b, 0, 0, 0):
    const TByteSet& SingleKeyBytes() const { return FSingleKeyBytes; }
    // PartIn(1, b):
    const TByteSet& Part1Bytes() const { return FPart1Bytes; }
    // Bit v: HalfIn(1, v) for v < 32 (the 5-bit patterns).
    uint32_t Half1Below32() const { return FHalf1Below32; }

  private:
    // One bit per possible value of each of the four parts, and of each half below 65536
    // (patterns and other small 32-bit values); larger halves go to the hash sets.
    struct TPartBits {
        std::bitset<65536> SingleKeys;  // P1 of the keys whose P2..P4 are zero
        std::array<std::bitset<65536>, 4> Bits;
        std::array<std::bitset<65536>, 2> SmallHalves;
        bool Test(int part, uint16_t v) const { return Bits[part - 1].test(v); }
    };

    uint64_t FId;
    std::vector<TStatDraw> FRows;
    TKeyHashSet<uint64_t> FKeys;
    TKeyHashSet<uint32_t> FHalf1;
    TKeyHashSet<uint32_t> FHalf2;
    std::unique_ptr<TPartBits> FParts;
    std::array<std::bitset<256>, 8> FBytes;
    TByteSet FSingleKeyBytes;
    TByteSet FPart1Bytes;
    uint32_t FHalf1Below32 = 0;
};

}  // namespace quintela
