// The derived quantities of a value row that the statistics view shows and the scenarios
// filter on. An empty optional is a quantity that is undefined for the row (shown as "-").
#pragma once
#include <cstdint>
#include <optional>

#include "settings/config_data.h"
#include "stats/stat_draw.h"

namespace quintela {

// What the quantities need besides the row.
struct TStatPassInfo {
    TStatTotals Totals;
    int32_t Width = 0;         // W, the window length
    bool FullSetUsed = false;  // a norm distribution was read for this calculation
};

struct TRowQuantities {
    int32_t Count = 0;
    std::optional<double> CountPct;
    std::optional<int32_t> Norm;
    std::optional<int32_t> Deviation;
    std::optional<double> DeviationPct;
    std::optional<int32_t> Depth;
    std::optional<double> DepthPct;
    std::optional<long double> Weight;
    std::optional<int32_t> LastDraw;
    std::optional<int32_t> PeriodMin;
    std::optional<double> Period;
    std::optional<int32_t> PeriodMax;
    std::optional<int64_t> ExpectedByPeriod;  // "Ожд. ПРД"
    std::optional<int64_t> ExpectedStf;       // "Ожд. СТФ"
    std::optional<int64_t> ExpectedKrn;       // "Ожд. КРН"
};

TRowQuantities RowQuantities(const TStatDraw& row, const TStatPassInfo& info, const TCDLCoefficients& cdl);

// The weight ("Вес") whatever the depth; -999.99 when the arithmetic fails.
long double RowWeight(const TStatDraw& row, const TStatPassInfo& info, const TCDLCoefficients& cdl);
constexpr long double FailedWeight = -999.99L;

// Whether the "Факт" column is looked up for the row at all.
inline bool HasActualLookup(const TStatDraw& row) { return row.Count >= 1 && row.Depth > 0; }

// Rounding to the nearest integer, halves to even.
int64_t RoundHalfEven(long double value);

}  // namespace quintela
