// The selected keys of a tuple member as one bit per possible tuple, so that the filter
// asks a bit instead of a hash look-up for each of a combination's tuples. A tuple's place
// in the table is the sum of one scaled value per part, read from small tables, so a test
// has no branch. Built once per filter pass; only for selections whose parts are small
// enough for a table of at most 2^26 bits.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "stats/stat_selection.h"

namespace quintela {

inline constexpr int MaxTupleSize = 4;
// Part j of k has the scale base^(k - 1 - j): the last part counts in ones.
// An element value 0..255, or none.
inline constexpr uint16_t NoElement = 256;

class TTupleTable {
  public:
    // Builds the table for tuples of k parts (keys with a non-zero part after the k-th can
    // match no tuple); leaves none when the parts are too large.
    void Prepare(const TStatSelection& selected, int k);
    // Whether the table was built for this selection.
    bool PreparedFor(const TStatSelection& selected) const { return FFor == selected.Id() && FReady; }
    // The place of part j (0-based) holding the value v (or NoElement).
    uint32_t Scaled(int j, uint16_t v) const { return FScaled[j][v]; }
    // Whether the sum of the parts' scaled values is a selected tuple; a sum with a part
    // outside the table is not.
    bool Contains(uint32_t place) const {
        place = std::min(place, FOutside);
        return (FBits[place >> 6] >> (place & 63)) & 1;
    }
    // The last part has the smallest scale, so the tuples that differ only in it lie side by
    // side: bit v of the answer is Contains(place + v), for every v below the base. Only for
    // bases of 64 at most (LastPartsFit).
    bool LastPartsFit() const { return FBase <= 64; }
    uint64_t Following(uint32_t place) const {
        if (place >= FOutside) return 0;
        const uint32_t word = place >> 6, shift = place & 63;
        uint64_t bits = FBits[word] >> shift;
        if (shift != 0) bits |= FBits[word + 1] << (64 - shift);
        return bits & FBaseMask;
    }

  private:
    uint64_t FFor = 0;  // Id of the selection
    bool FReady = false;
    uint32_t FOutside = 0;  // the place of every tuple with a part outside; never set
    uint32_t FBase = 0;     // every part lies below it
    uint64_t FBaseMask = 0;  // bits 0..FBase - 1
    std::array<std::array<uint32_t, NoElement + 1>, MaxTupleSize> FScaled{};
    std::vector<uint64_t> FBits;
};

}  // namespace quintela
