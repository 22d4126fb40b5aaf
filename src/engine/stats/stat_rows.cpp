/*
 * Keeps statistic rows in insertion order and finds them by key through two indexes. A direct
 * table, indexed by P1, serves the keys IsDirectKey accepts. An open-addressing table of row
 * positions serves the other keys, built only once there are IndexFromRows rows. Append and
 * RebuildIndex keep both indexes in step with FRows, so code that reorders FRows, as SortStatRows
 * does, must call RebuildIndex afterwards. AddStatRow merges a row into an array by key, and the
 * remaining helpers scan spans linearly.
 */
#include "stats/stat_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/key_hash_set.h"

namespace quintela {

namespace {

// Below this many rows a linear search is as quick as the index.
constexpr size_t IndexFromRows = 16;

// The slot table size is a power of two, so "& mask" is the remainder by that size.
size_t SlotOf(const TStatKey& key, size_t mask) { return MixKeyBits(key.Ordinal()) & mask; }

}  // namespace

TStatDrawArray::TStatDrawArray(std::vector<TStatDraw> rows) : FRows(std::move(rows)) { RebuildIndex(); }

int TStatDrawArray::FindLinear(const TStatKey& key) const {
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Key == key) return static_cast<int>(i);
    return -1;
}

// Without a slot table the search is linear. Probing stops at the first empty slot, and one always
// exists because the table is at least four times the rows and Append rebuilds it once rows pass
// half its size. Direct keys are never put into FSlots.
int TStatDrawArray::FindIndexed(const TStatKey& key) const {
    if (FSlots.empty()) return FindLinear(key);
    const size_t mask = FSlots.size() - 1;
    for (size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        const int32_t pos = FSlots[i];
        if (pos < 0) return -1;
        if (FRows[pos].Key == key) return pos;
    }
}

void TStatDrawArray::Clear() {
    // Only the entries in use are reset, so a pass per draw does not wipe the whole table.
    for (const TStatDraw& row : FRows)
        if (IsDirectKey(row.Key)) FDirect[row.Key.P1] = -1;
    FRows.clear();
    FSlots.clear();
}

void TStatDrawArray::IndexDirect(int position) {
    const uint16_t p1 = FRows[position].Key.P1;
    // Grows to a power of two of at least 64 that covers p1, new cells -1: p1 = 100 gives 128
    // cells.
    if (p1 >= FDirect.size()) FDirect.resize(std::bit_ceil(std::max<size_t>(size_t{p1} + 1, 64)), -1);
    if (FDirect[p1] < 0) FDirect[p1] = position;  // an earlier row keeps the key
}

void TStatDrawArray::IndexRow(int position) {
    const TStatKey& key = FRows[position].Key;
    if (IsDirectKey(key)) return;
    const size_t mask = FSlots.size() - 1;
    // Linear probing with wrap-around; the first row of a duplicate key keeps its slot.
    for (size_t i = SlotOf(key, mask);; i = (i + 1) & mask) {
        if (FSlots[i] < 0) {
            FSlots[i] = position;
            return;
        }
        if (FRows[FSlots[i]].Key == key) return;  // an earlier row keeps the key
    }
}

void TStatDrawArray::RebuildIndex() {
    // The direct table is reset but keeps its size. Below 16 rows there is no slot table; 20 rows
    // get bit_ceil(80) = 128 slots.
    std::fill(FDirect.begin(), FDirect.end(), -1);
    for (size_t i = 0; i < FRows.size(); ++i)
        if (IsDirectKey(FRows[i].Key)) IndexDirect(static_cast<int>(i));
    FSlots.clear();
    if (FRows.size() < IndexFromRows) return;
    FSlots.assign(std::bit_ceil(FRows.size() * 4), -1);
    for (size_t i = 0; i < FRows.size(); ++i) IndexRow(static_cast<int>(i));
}

void TStatDrawArray::Append(const TStatDraw& row) {
    FRows.push_back(row);
    // Norm is zeroed on every appended row, whatever the caller set.
    FRows.back().Norm = 0;
    if (IsDirectKey(row.Key)) {
        IndexDirect(static_cast<int>(FRows.size() - 1));
        return;
    }
    // The slot table is first built at 16 rows, then rebuilt when rows pass half its size: with
    // 128 slots, the 65th row rebuilds it to bit_ceil(260) = 512. Direct-key rows count toward
    // this size but are not hashed.
    if (FSlots.empty()) {
        if (FRows.size() >= IndexFromRows) RebuildIndex();
    } else if (FRows.size() * 2 > FSlots.size()) {
        RebuildIndex();
    } else {
        IndexRow(static_cast<int>(FRows.size() - 1));
    }
}

void AddStatRow(TStatDrawArray& rows, const TStatDraw& row, bool trackPeriods) {
    const int pos = rows.Find(row.Key);
    if (pos < 0) {
        rows.Append(row);
        return;
    }
    TStatDraw& e = rows.FRows[pos];
    e.Count += row.Count;
    // Draws are merged oldest first, so the most recent occurrence wins; equal depth replaces.
    if (e.Depth == 0 || (row.Depth > 0 && e.Depth >= row.Depth)) {
        e.LastDraw = row.LastDraw;
        e.Depth = row.Depth;
    }
    // The gap is the absolute distance from PrevDraw, capped at 65535: PrevDraw 40 and LastDraw 47
    // give 7. Both draws must be above 0, and 0 in PeriodMin or PeriodMax means not yet set.
    if (trackPeriods && row.LastDraw > 0 && e.PrevDraw > 0) {
        const int64_t distance = int64_t(e.PrevDraw) - int64_t(row.LastDraw);
        const auto gap = static_cast<uint16_t>(
            std::min<int64_t>(distance < 0 ? -distance : distance, std::numeric_limits<uint16_t>::max()));
        if (e.PeriodMin == 0 || gap < e.PeriodMin) e.PeriodMin = gap;
        if (e.PeriodMax == 0 || gap > e.PeriodMax) e.PeriodMax = gap;
    }
    // PrevDraw is updated even when periods are not tracked.
    e.PrevDraw = row.LastDraw;
}

void SortStatRows(TStatDrawArray& rows) {
    // A stable sort keeps rows with equal keys in insertion order.
    std::stable_sort(rows.FRows.begin(), rows.FRows.end(),
                     [](const TStatDraw& a, const TStatDraw& b) { return a.Key < b.Key; });
    rows.RebuildIndex();
}

TStatTotals StatRowsTotals(std::span<const TStatDraw> rows) {
    TStatTotals t;
    for (const TStatDraw& r : rows) {
        t.Total += r.Count;
        t.MinCount = std::min(t.MinCount, r.Count);
        t.MaxCount = std::max(t.MaxCount, r.Count);
        t.MaxDepth = std::max(t.MaxDepth, r.Depth);
    }
    return t;
}

bool KeyInRows(const TStatDrawArray& rows, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4) {
    // Goes through the array's own Find; the span overload below scans every row.
    return rows.Find(TStatKey{p1, p2, p3, p4}) >= 0;
}

bool KeyInRows(std::span<const TStatDraw> rows, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4) {
    const TStatKey key{p1, p2, p3, p4};
    return std::any_of(rows.begin(), rows.end(), [&](const TStatDraw& r) { return r.Key == key; });
}

bool PartInRows(std::span<const TStatDraw> rows, int part, uint16_t v) {
    return std::any_of(rows.begin(), rows.end(), [&](const TStatDraw& r) { return r.Key.Part(part) == v; });
}

bool BytePartInRows(std::span<const TStatDraw> rows, int part, uint8_t v) {
    return std::any_of(rows.begin(), rows.end(), [&](const TStatDraw& r) { return r.Key.Byte(part) == v; });
}

// a and b are 16-bit, so a half above 65535 never matches.
bool PairInRows(std::span<const TStatDraw> rows, uint16_t a, uint16_t b) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TStatDraw& r) { return r.Key.Half1() == a && r.Key.Half2() == b; });
}

bool HalfInRows(std::span<const TStatDraw> rows, int half, uint32_t v) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TStatDraw& r) { return (half == 1 ? r.Key.Half1() : r.Key.Half2()) == v; });
}

// Linear lookup by value; a new value is appended with the count add, so entries stay in order of
// first appearance.
void AddSimpleValue(TStatSimpleArray& values, int32_t value, int32_t add) {
    for (TStatSimple& s : values)
        if (s.Value == value) {
            s.Count += add;
            return;
        }
    values.push_back({value, add});
}

// Keys are compared bytewise over the whole Key array. A known key returns its gap and takes the
// new draw (stored 10, new 14 gives 4); a new key is appended and gives -1.
int32_t UpdateLastValue(const TLastValue& entry, TLastValueArray& values) {
    for (TLastValue& v : values)
        if (std::memcmp(v.Key, entry.Key, sizeof(v.Key)) == 0) {
            const int32_t gap = entry.LastDraw - v.LastDraw;
            v.LastDraw = entry.LastDraw;
            return gap;
        }
    values.push_back(entry);
    return -1;
}

}  // namespace quintela
