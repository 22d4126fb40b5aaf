// The selected keys of a tuple member as one bit per possible tuple, so that the filter asks
// a bit instead of a hash look-up for each of a combination's ten tuples. Built once per
// filter pass; only for selections whose parts are small enough for a table of at most
// 2^26 bits.
#pragma once
#include <cstdint>
#include <vector>

#include "stats/stat_selection.h"

namespace quintela {

inline constexpr int MaxTupleSize = 4;

class TTupleTable {
  public:
    // Builds the table for tuples of k parts (keys with a non-zero part after the k-th can
    // match no tuple); leaves none when the parts are too large.
    void Prepare(const TStatSelection& selected, int k);
    // Whether the table was built for this selection.
    bool PreparedFor(const TStatSelection& selected) const { return FFor == selected.Id() && FBase > 0; }
    // Whether the k parts (each -1 or more) are a selected key; -1 never is.
    bool Contains(const int16_t* parts, int k) const {
        uint64_t index = 0;
        for (int j = k - 1; j >= 0; --j) {
            if (parts[j] < 0 || parts[j] >= FBase) return false;
            index = index * static_cast<uint64_t>(FBase) + static_cast<uint64_t>(parts[j]);
        }
        return (FBits[index >> 6] >> (index & 63)) & 1;
    }

  private:
    uint64_t FFor = 0;  // Id of the selection
    int FBase = 0;  // each part lies below it; 0 = no table
    std::vector<uint64_t> FBits;
};

}  // namespace quintela
