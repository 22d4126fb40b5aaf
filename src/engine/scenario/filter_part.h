// One concrete variant of a filter (one window length, one value) and a filter set: the
// variants of a line's filters that run together.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "scenario/filter_item.h"

namespace quintela {

struct TFilterPart {
    bool Active = false;
    TMethodRef Method;
    int32_t DrawsLen = 0;
    int32_t SortColumn = 0;
    bool BottomUp = false;
    bool MultiSelect = false;
    bool KeepSelected = false;
    uint8_t LevelMode = 0;
    // Threshold modes: the single value X in decimal; list modes: the whole list joined by
    // ","; mode 0: the item's text.
    std::string LevelValue;
    // Threshold modes: the same single value; otherwise the item's LevelValue text.
    std::string LevelValueText;
    TFilterWeights Weights;
    uint8_t StopMode = 0;
    int32_t StopValue = 0;
    bool operator==(const TFilterPart&) const = default;
};

// A part with the item's settings; the caller fills DrawsLen, LevelValue, LevelValueText.
TFilterPart PartOfItem(const TFilterItem& item);

inline constexpr int FiltersPerLine = 7;
// Slot i holds the variant of the line's i-th non-empty filter; the rest are inactive.
using TFilterRec = std::array<TFilterPart, FiltersPerLine>;

// "TSD#NUMS:10#LMV:3#SF:1": like the item's text without the sort column.
std::string FilterPartToText(const TFilterPart& part);
// The active parts' texts joined by " + ".
std::string FilterRecToText(const TFilterRec& set);

}  // namespace quintela
