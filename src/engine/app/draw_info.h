// The property list of the draw information window: the draw's number and date, then one
// row per statistic method that gives one integer per combination, in registry order.
#pragma once
#include <string>
#include <vector>

namespace quintela {

class TEngine;

struct TDrawInfoRow {
    std::string Property;
    std::string Value;
    bool operator==(const TDrawInfoRow&) const = default;
};

// Throws EQuintelaError when the archive index is outside the archive.
std::vector<TDrawInfoRow> DrawInfoRows(TEngine& engine, int archiveIndex);

}  // namespace quintela
