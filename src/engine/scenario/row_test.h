// Whether a row of the statistics view is selected by a filter variant.
#pragma once
#include "scenario/filter_part.h"
#include "stats/stat_values.h"

namespace quintela {

// Threshold modes compare the row's field with the variant's single value, list modes look
// the field up in the variant's list, mode 0 (and any unknown mode) selects every row.
// Throws EQuintelaError when a value that must be a number is not: the threshold, a list
// entry, or the row's field in a list mode.
bool RowMatches(const TFilterPart& part, const TStatValues& row);

// The conversion error texts.
std::string NotAnIntegerText(const std::string& text);
std::string NotARealText(const std::string& text);

}  // namespace quintela
