// Classes of the game's numbers: channels (runs of consecutive numbers), columns and rows of
// the number matrix, and the user's segments. The channel, matrix and segment families all
// read a number's class through one table, so that a number outside 1..50 (from a
// combination file or pasted text) simply has none.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/text_forms.h"
#include "stats/stat_class.h"

namespace quintela {

// The highest class any map can hold: one class per number.
inline constexpr int MaxNumberClass = 50;

struct TNumberClasses {
    // Class of every byte value, 1..MaxNumberClass; 0 = none (outside 1..50, or the setting
    // gives the number no class).
    std::array<uint8_t, 256> Of{};
    // The classes of the numbers 1..50, each once, in the order of their first number.
    std::vector<uint8_t> InFirstUse;
    // The class range the registry lists (CHN%d, COL%d ...); empty (Hi < Lo) when the
    // setting gives none.
    TIndexRange Range{1, 0};
    // The most numbers of the game one class can hold: channel size, rows of a column,
    // columns of a row; 0 when it is not fixed (segments).
    int Capacity = 0;

    bool Has(int cls) const { return cls >= 1 && cls <= MaxNumberClass && (ClassBit(cls) & Used) != 0; }
    // Bit c - 1 for class c.
    static constexpr uint64_t ClassBit(int cls) { return uint64_t{1} << (cls - 1); }
    uint64_t Used = 0;  // ClassBit of every class in InFirstUse
};

// Channels of `size` consecutive numbers: 1..size is channel 1.
TNumberClasses ChannelClasses(int size);
// Columns and rows of the matrix that lays 1..50 out row by row in `cols` columns.
TNumberClasses ColumnClasses(int cols);
TNumberClasses RowClasses(int cols);
// The segment map's entries; an entry outside 1..9 gives its number no segment. The range
// runs from the lowest to the highest segment of the map.
TNumberClasses SegmentClasses(const TSegmentMap& map);

// The index ranges of the indexed members, under the current settings.
TIndexRange ChannelIndexRange(const TConfigData& config);
TIndexRange ColumnIndexRange(const TConfigData& config);
TIndexRange RowIndexRange(const TConfigData& config);
TIndexRange SegmentIndexRange(const TConfigData& config);

}  // namespace quintela
