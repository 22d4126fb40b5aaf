/*
 * Describes the view's twenty columns (caption, alignment and width) and turns one row's
 * quantities into cell texts. Absent quantities become "-", and fractional ones get a fixed number
 * of decimals with the user's separator. The Факт and +/- cells are filled only when an occurrence
 * was found for a counted row that has a depth.
 */
#include "stats/stats_view_columns.h"

#include <algorithm>
#include <cstdio>

#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

const std::array<TStatsViewColumn, StatsViewColumnCount> StatsViewColumns = {{
    {TX_NOOP("Значение"), TColumnAlign::Left, 120},   {TX_NOOP("Количество"), TColumnAlign::Right, 80},
    {TX_NOOP("Кол-во в %"), TColumnAlign::Right, 80}, {TX_NOOP("Норма"), TColumnAlign::Right, 80},
    {TX_NOOP("Отклонение"), TColumnAlign::Right, 80}, {TX_NOOP("Откл-ие в %"), TColumnAlign::Right, 80},
    {TX_NOOP("Глубина"), TColumnAlign::Right, 80},    {TX_NOOP("Глубина в %"), TColumnAlign::Right, 80},
    {TX_NOOP("Вес"), TColumnAlign::Right, 80},        {TX_NOOP("Посл. тираж"), TColumnAlign::Centre, 80},
    {TX_NOOP("Период min"), TColumnAlign::Right, 80}, {TX_NOOP("Период"), TColumnAlign::Right, 80},
    {TX_NOOP("Период max"), TColumnAlign::Right, 80}, {TX_NOOP("Ожд. ПРД"), TColumnAlign::Centre, 80},
    {TX_NOOP("Ожд. СТФ"), TColumnAlign::Centre, 80},  {TX_NOOP("Ожд. КРН"), TColumnAlign::Centre, 80},
    {TX_NOOP("Факт"), TColumnAlign::Centre, 80},      {TX_NOOP("+/- ПРД"), TColumnAlign::Centre, 80},
    {TX_NOOP("+/- СТФ"), TColumnAlign::Centre, 80},   {TX_NOOP("+/- КРН"), TColumnAlign::Centre, 80},
}};

std::string StatsViewColumnCaption(int column) { return Tx(StatsViewColumns.at(column).Caption); }

int StatsViewColumnWidth(int column, bool prefetchsEnabled) {
    // Without prefetches, the columns from scNorm through scDeviationPct get width 0.
    if (column >= scNorm && column <= scDeviationPct && !prefetchsEnabled) return 0;
    return StatsViewColumns.at(column).Width;
}

std::string FormatFixed(double value, int decimals, char decimalSeparator) {
    char buffer[64];
    // The formatted point is then replaced by the separator, e.g. 2.5 with 2 decimals and ','
    // gives "2,50".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

namespace {

constexpr const char* Undefined = "-";

template <typename T>
std::string IntegerCell(const std::optional<T>& v) {
    // Missing values show as "-", which CompareViewCells orders as text.
    return v ? std::to_string(*v) : Undefined;
}

std::string FixedCell(const std::optional<double>& v, int decimals, char sep) {
    return v ? FormatFixed(*v, decimals, sep) : Undefined;
}

}  // namespace

TStatsViewCells StatsViewCells(const TRowQuantities& q, int32_t actual, char sep) {
    TStatsViewCells c;
    c[scCount] = std::to_string(q.Count);
    c[scCountPct] = FixedCell(q.CountPct, 5, sep);
    c[scNorm] = IntegerCell(q.Norm);
    c[scDeviation] = IntegerCell(q.Deviation);
    c[scDeviationPct] = FixedCell(q.DeviationPct, 5, sep);
    c[scDepth] = IntegerCell(q.Depth);
    c[scDepthPct] = FixedCell(q.DepthPct, 2, sep);
    // The weight is converted to double and shown with two decimals.
    c[scWeight] = q.Weight ? FormatFixed(static_cast<double>(*q.Weight), 2, sep) : Undefined;
    c[scLastDraw] = IntegerCell(q.LastDraw);
    c[scPeriodMin] = IntegerCell(q.PeriodMin);
    c[scPeriod] = FixedCell(q.Period, 4, sep);
    c[scPeriodMax] = IntegerCell(q.PeriodMax);
    c[scExpectedByPeriod] = IntegerCell(q.ExpectedByPeriod);
    c[scExpectedStf] = IntegerCell(q.ExpectedStf);
    c[scExpectedKrn] = IntegerCell(q.ExpectedKrn);
    // Факт needs a found occurrence (actual ≥ 0), a count of at least 1 and a defined depth;
    // otherwise it and the three +/- cells show "-".
    const bool hasActual = actual >= 0 && q.Count >= 1 && q.Depth.has_value();
    c[scActual] = hasActual ? std::to_string(actual) : Undefined;
    for (int col : {scExpectedByPeriod, scExpectedStf, scExpectedKrn}) {
        // Each +/- column lies at the same offset from its Ожд. column, so one offset maps ПРД,
        // СТФ and КРН to their difference cells.
        const int diffColumn = col + (scDiffByPeriod - scExpectedByPeriod);
        c[diffColumn] = hasActual ? DiffText(c[col], actual) : Undefined;
    }
    return c;
}

}  // namespace quintela
