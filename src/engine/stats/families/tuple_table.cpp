#include "stats/families/tuple_table.h"

#include <algorithm>

namespace quintela {

namespace {

constexpr uint64_t MaxTableBits = uint64_t{1} << 26;

bool FitsTuple(const TStatKey& key, int k) {
    for (int j = k + 1; j <= MaxTupleSize; ++j)
        if (key.Part(j) != 0) return false;
    return true;
}

}  // namespace

void TTupleTable::Prepare(const TStatSelection& selected, int k) {
    FFor = selected.Id();
    FBase = 0;
    FBits.clear();
    int largest = 0;
    for (const TStatDraw& row : selected.Rows())
        if (FitsTuple(row.Key, k))
            for (int j = 1; j <= k; ++j) largest = std::max<int>(largest, row.Key.Part(j));
    const uint64_t base = static_cast<uint64_t>(largest) + 1;
    uint64_t bits = 1;
    for (int j = 0; j < k; ++j) {
        bits *= base;
        if (bits > MaxTableBits) return;
    }
    FBase = static_cast<int>(base);
    FBits.assign((bits + 63) / 64, 0);
    for (const TStatDraw& row : selected.Rows()) {
        if (!FitsTuple(row.Key, k)) continue;
        uint64_t index = 0;
        for (int j = k; j >= 1; --j) index = index * base + row.Key.Part(j);
        FBits[index >> 6] |= uint64_t{1} << (index & 63);
    }
}

}  // namespace quintela
