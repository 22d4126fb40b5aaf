// The property list of the draw information window: the draw's number and date, then one
// row per statistic method that gives one integer per combination, in registry order.
#pragma once
#include <string>
#include <vector>

#include "core/records.h"

namespace quintela {

class TEngine;

struct TDrawInfoRow {
    std::string Property;
    std::string Value;
    bool operator==(const TDrawInfoRow&) const = default;
};

// Throws EQuintelaError when the archive index is outside the archive.
std::vector<TDrawInfoRow> DrawInfoRows(TEngine& engine, int archiveIndex);

// The statistic rows alone for a combination of the list. It is taken as the candidate
// for the current draw (the newest one not hidden by the offset), the draw the filters
// compare against, so its values agree with what a filter would test. The rows of the
// extra numbers show "-": a combination has no extras.
std::vector<TDrawInfoRow> CombInfoRows(TEngine& engine, const TCombRec& comb);

}  // namespace quintela
