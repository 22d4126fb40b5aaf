// One filter of a scenario line as the user wrote it, and its text form
// "TSD1#NUMS:10#LMV:3#SF:1" (with "#count:deviation:level:percents:abs" when the filter
// carries its own weight coefficients).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "scenario/method_lookup.h"
#include "settings/config_data.h"

namespace quintela {

// The filter's own weight coefficients for the "Вес" column, used instead of the current
// ones when CDLOverride is set. Copied whole into every variant.
struct TFilterWeights {
    bool CDLOverride = false;
    long double CoefCount = 0;
    long double CoefDeviation = 0;
    long double CoefLevel = 0;
    bool CoefPercents = false;
    bool CoefAbs = false;
    bool operator==(const TFilterWeights&) const = default;
};

// The coefficients a filter's weights stand for, and the weights of coefficients.
TCDLCoefficients WeightsCoefficients(const TFilterWeights& weights);
TFilterWeights CoefficientsWeights(const TCDLCoefficients& coefficients, bool override);

struct TFilterItem {
    bool Active = false;     // false for an empty slot; nothing else then matters
    std::string MethodText;  // the method word as read; written back when no method matched
    TMethodRef Method;
    std::string DrawsLen;       // value list of window lengths
    int32_t SortColumn = 0;     // statistics view column to sort by, 0-19
    bool BottomUp = false;      // "B": walk from the last row upward ("T": from the first down)
    bool MultiSelect = false;   // "M": select all matching rows, apply in one step ("S": row by row)
    bool KeepSelected = false;  // "F": keep the selected rows' combinations ("D": remove them)
    uint8_t LevelMode = 0;
    std::string LevelValue;  // value list of thresholds or list entries; ignored for mode 0
    TFilterWeights Weights;
    uint8_t StopMode = 0;
    int32_t StopValue = 0;
    bool operator==(const TFilterItem&) const = default;
};

// "B"/"T", "M"/"S", "F"/"D".
std::string FilterLetters(bool bottomUp, bool multiSelect, bool keepSelected);
// ":"-joined coefficients and flags: "1.5:0.5:2:1:0".
std::string FilterWeightsText(const TFilterWeights& weights);
// Code ":" value text of a selection or stop mode.
std::string LevelText(int levelMode, std::string_view value);
std::string StopText(int stopMode, int32_t stopValue);

// The empty text for an inactive item.
std::string FilterItemToText(const TFilterItem& item);
// Never fails: malformed words fall back to defaults; an unknown method code leaves the
// item active without a method.
TFilterItem TextToFilterItem(std::string_view text, const IStatMethodLookup& methods);

}  // namespace quintela
