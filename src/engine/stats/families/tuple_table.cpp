/*
 * Fills the bit table from a selection. It finds the largest part among keys that fit k parts and
 * picks a base one above it, at most 256. Part j gets the scale base^(k-1-j), and the bit at each
 * inside key's place is set. When base^k passes 2^26 bits it returns with the table not ready, so
 * PreparedFor answers false and callers take their slower path.
 */
#include "stats/families/tuple_table.h"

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
    FReady = false;
    FBits.clear();
    int largest = 0;
    for (const TStatDraw& row : selected.Rows())
        if (FitsTuple(row.Key, k))
            for (int j = 1; j <= k; ++j) largest = std::max<int>(largest, row.Key.Part(j));
    // Parts above 255 can come from no element.
    const uint64_t base = static_cast<uint64_t>(std::min(largest, 255)) + 1;
    uint64_t places = 1;
    std::array<uint64_t, MaxTupleSize> scale{};
    // For k = 2 and a largest part of 5: base 6, scale {6, 1}, 36 places; the key 3:4 sets bit
    // 3*6+4 = 22.
    for (int j = k - 1; j >= 0; --j) {
        scale[j] = places;
        places *= base;
        if (places > MaxTableBits) return;
    }
    FBase = static_cast<uint32_t>(base);
    FBaseMask = base >= 64 ? ~uint64_t{0} : (uint64_t{1} << base) - 1;
    FOutside = static_cast<uint32_t>(places);
    for (int j = 0; j < MaxTupleSize; ++j)
        for (uint32_t v = 0; v <= NoElement; ++v)
            FScaled[j][v] = j < k && v < base ? static_cast<uint32_t>(v * scale[j]) : FOutside;
    FBits.assign(places / 64 + 2, 0);  // a spare word for Following
    for (const TStatDraw& row : selected.Rows()) {
        if (!FitsTuple(row.Key, k)) continue;
        uint64_t place = 0;
        bool inside = true;
        for (int j = 0; j < k; ++j) {
            // A key with any part at or above base has no place and sets no bit.
            inside = inside && row.Key.Part(j + 1) < base;
            place += row.Key.Part(j + 1) * scale[j];
        }
        if (inside) FBits[place >> 6] |= uint64_t{1} << (place & 63);
    }
    FReady = true;
}

}  // namespace quintela
