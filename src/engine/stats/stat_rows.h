// The value rows of one pass and the routines that merge, sort, total and search them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/records.h"
#include "stats/stat_draw.h"

namespace quintela {

// Rows in the order in which their keys were first met, with an index beside them so that
// merging a value finds its row without a linear search: a direct table for keys that are a
// small number in P1 (most methods' values), a hash index for the others.
class TStatDrawArray {
  public:
    TStatDrawArray() = default;
    // Takes rows as they are (for instance copies kept by the view); a repeated key is
    // found at its first row.
    explicit TStatDrawArray(std::vector<TStatDraw> rows);

    size_t size() const { return FRows.size(); }
    bool empty() const { return FRows.empty(); }
    const TStatDraw& operator[](size_t i) const { return FRows[i]; }
    std::vector<TStatDraw>::const_iterator begin() const { return FRows.begin(); }
    std::vector<TStatDraw>::const_iterator end() const { return FRows.end(); }
    std::span<const TStatDraw> Span() const { return FRows; }
    const std::vector<TStatDraw>& Records() const { return FRows; }

    // Position of the first row with the key, or -1.
    int Find(const TStatKey& key) const {
        if (IsDirectKey(key)) return key.P1 < FDirect.size() ? FDirect[key.P1] : -1;
        return FindIndexed(key);
    }
    void SetNorm(size_t i, int32_t norm) { FRows[i].Norm = norm; }
    // Empties the rows, keeping the memory for the next pass.
    void Clear();
    void Reserve(size_t count) { FRows.reserve(count); }

  private:
    friend void AddStatRow(TStatDrawArray& rows, const TStatDraw& row, bool trackPeriods);
    friend void SortStatRows(TStatDrawArray& rows);

    // Keys below this in P1, with P2..P4 zero, are found through the direct table.
    static constexpr uint16_t DirectKeyLimit = 4096;
    static bool IsDirectKey(const TStatKey& key) {
        return (key.P2 | key.P3 | key.P4) == 0 && key.P1 < DirectKeyLimit;
    }

    void Append(const TStatDraw& row);
    void IndexRow(int position);
    void IndexDirect(int position);
    void RebuildIndex();
    int FindLinear(const TStatKey& key) const;
    int FindIndexed(const TStatKey& key) const;

    std::vector<TStatDraw> FRows;
    std::vector<int32_t> FDirect;  // row position by P1 of a direct key, -1 = none
    // Open addressing over the other rows' positions, -1 = empty; built from 16 rows on.
    std::vector<int32_t> FSlots;
};

// Merges a value into the rows: the row with the same key gains the count, takes the most
// recent occurrence and, when periods are tracked, the gap to the previous occurrence;
// a new key is appended (with Norm 0).
void AddStatRow(TStatDrawArray& rows, const TStatDraw& row, bool trackPeriods);
// Stable, by key ascending (P1, P2, P3, P4 unsigned).
void SortStatRows(TStatDrawArray& rows);
TStatTotals StatRowsTotals(std::span<const TStatDraw> rows);
inline TStatTotals StatRowsTotals(const TStatDrawArray& rows) { return StatRowsTotals(rows.Span()); }

// ---- row look-ups ---------------------------------------------------------------------
bool KeyInRows(const TStatDrawArray& rows, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4);
bool KeyInRows(std::span<const TStatDraw> rows, uint16_t p1, uint16_t p2, uint16_t p3, uint16_t p4);
// Some row has part 1..4 of its key equal to v.
bool PartInRows(std::span<const TStatDraw> rows, int part, uint16_t v);
// Some row has key byte 1..8 (memory order) equal to v.
bool BytePartInRows(std::span<const TStatDraw> rows, int part, uint8_t v);
// Some row has P1-P2 = a and P3-P4 = b (a and b are 16-bit values).
bool PairInRows(std::span<const TStatDraw> rows, uint16_t a, uint16_t b);
// Some row has P1-P2 (half 1) or P3-P4 (half 2), read as one 32-bit value, equal to v.
bool HalfInRows(std::span<const TStatDraw> rows, int half, uint32_t v);

// ---- small arrays of the families -----------------------------------------------------
// Adds `add` to the count of value, appending the value when absent.
void AddSimpleValue(TStatSimpleArray& values, int32_t value, int32_t add);
// Stores the entry's draw in the entry with the same key and returns new draw - stored draw;
// appends the entry and returns -1 when the key is absent.
int32_t UpdateLastValue(const TLastValue& entry, TLastValueArray& values);

}  // namespace quintela
