// The twenty columns of the statistics view and the texts of their cells.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "stats/row_quantities.h"

namespace quintela {

constexpr int StatsViewColumnCount = 20;

enum class TColumnAlign { Left, Right, Centre };

struct TStatsViewColumn {
    const char* Caption;
    TColumnAlign Align;
    int Width;  // pixels; columns 3-5 are hidden (0) while the full-set comparison is off
};

enum TStatsViewColumnIndex {
    scValue = 0,
    scCount,
    scCountPct,
    scNorm,
    scDeviation,
    scDeviationPct,
    scDepth,
    scDepthPct,
    scWeight,
    scLastDraw,
    scPeriodMin,
    scPeriod,
    scPeriodMax,
    scExpectedByPeriod,
    scExpectedStf,
    scExpectedKrn,
    scActual,
    scDiffByPeriod,
    scDiffStf,
    scDiffKrn
};

extern const std::array<TStatsViewColumn, StatsViewColumnCount> StatsViewColumns;

// Width of a column as the view shows it.
// The column's caption in the interface language.
std::string StatsViewColumnCaption(int column);
int StatsViewColumnWidth(int column, bool prefetchsEnabled);

using TStatsViewCells = std::array<std::string, StatsViewColumnCount>;

// Cells 1..19 of a row (cell 0, the value text, comes from the statistic). actual is the
// "Факт" draw number, or -1 when there is none; decimalSeparator is the user's.
TStatsViewCells StatsViewCells(const TRowQuantities& q, int32_t actual, char decimalSeparator);

// "%.<decimals>f" with the given decimal separator.
std::string FormatFixed(double value, int decimals, char decimalSeparator);

}  // namespace quintela
