/*
 * Turns each class setting into a rule mapping a number to a class, and MakeClasses fills one
 * table from it in a single walk over 1..MaxNumber. A size below 1 returns the default object:
 * every number has class 0 and the range is empty. The index-range functions build the whole table
 * only to read Range.
 */
#include "stats/families/number_classes.h"

#include <algorithm>

#include "core/game.h"

namespace quintela {

namespace {

// The map from the class of each number 1..50 (0 = none).
template <typename TClassOf>
TNumberClasses MakeClasses(TClassOf classOf, TIndexRange range, int capacity) {
    TNumberClasses classes;
    for (int n = 1; n <= MaxNumber; ++n) {
        const int cls = classOf(n);
        // A class of 0, or one above MaxNumberClass, leaves the number with no class.
        if (cls < 1 || cls > MaxNumberClass) continue;
        classes.Of[n] = static_cast<uint8_t>(cls);
        // The Used bit keeps each class once in InFirstUse, in the order of its lowest number.
        if ((classes.Used & TNumberClasses::ClassBit(cls)) == 0) {
            classes.Used |= TNumberClasses::ClassBit(cls);
            classes.InFirstUse.push_back(static_cast<uint8_t>(cls));
        }
    }
    classes.Range = range;
    classes.Capacity = capacity;
    return classes;
}

// Computed in 64 bits so that a + b - 1 cannot overflow int; (50, 7) gives 56 / 7 = 8.
int CeilDivPositive(int a, int b) { return static_cast<int>((int64_t{a} + b - 1) / b); }

// A hand-edited settings file may hold any number; nothing below 1 divides the numbers.
bool UsableSize(int size) { return size >= 1; }

}  // namespace

TNumberClasses ChannelClasses(int size) {
    if (!UsableSize(size)) return {};
    return MakeClasses([size](int n) { return CeilDivPositive(n, size); }, {1, CeilDivPositive(MaxNumber, size)},
                       size);
}

TNumberClasses ColumnClasses(int cols) {
    if (!UsableSize(cols)) return {};
    // With 8 columns, 9 falls in column 1, and a column holds ceil(50 / 8) = 7 numbers.
    return MakeClasses([cols](int n) { return (n - 1) % cols + 1; }, {1, std::min(cols, 255)},
                       CeilDivPositive(MaxNumber, cols));
}

TNumberClasses RowClasses(int cols) {
    if (!UsableSize(cols)) return {};
    return MakeClasses([cols](int n) { return (n - 1) / cols + 1; }, {1, CeilDivPositive(MaxNumber, cols)}, cols);
}

TNumberClasses SegmentClasses(const TSegmentMap& map) {
    // Starting at {9, 1} lets the first segment found set both ends; with no segment the range
    // becomes {1, 0}.
    TIndexRange range{9, 1};
    bool any = false;
    for (uint8_t s : map)
        if (s >= 1 && s <= 9) {
            range.Lo = std::min<int>(range.Lo, s);
            range.Hi = std::max<int>(range.Hi, s);
            any = true;
        }
    if (!any) range = {1, 0};
    return MakeClasses([&map](int n) { return map[static_cast<size_t>(n - 1)] <= 9 ? map[static_cast<size_t>(n - 1)] : 0; },
                       range, 0);
}

TIndexRange ChannelIndexRange(const TConfigData& config) { return ChannelClasses(config.ChannelSize).Range; }
TIndexRange ColumnIndexRange(const TConfigData& config) { return ColumnClasses(config.MatrixCols).Range; }
TIndexRange RowIndexRange(const TConfigData& config) { return RowClasses(config.MatrixCols).Range; }
TIndexRange SegmentIndexRange(const TConfigData& config) { return SegmentClasses(config.Segments).Range; }

}  // namespace quintela
