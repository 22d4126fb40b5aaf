/*
 * Drives the statistics view. Calculate compares its input and the archive length with the cache,
 * then either returns, redoes only the weight cells, or clears and calls Fill. Fill runs the
 * window pass and, when a full-set distribution is available, scales its counts into each row's
 * Norm. It also looks up each row's next occurrence for the Факт column, turns every row into cell
 * texts and builds the chart series. Resort then orders FRows and FSelected together by the sort
 * column, with the value column breaking ties, so selection flags stay with their rows.
 */
#include "stats/stats_view.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "core/text_encoding.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats/text_compare.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// A cell that reads as a number: optional sign, digits with "." or "," as the decimal point.
std::optional<double> CellNumber(const std::string& cell) {
    // Commas become points before parsing, so "1,5" reads as 1.5. A leading "+" is dropped because
    // from_chars rejects it. Any character other than digits, '-' and '.' makes the cell
    // non-numeric, e.g. "-" or "12a".
    std::string text = Trim(cell);
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("-0123456789.") != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A partial parse such as "1.2.3", which stops after "1.2", yields nullopt because end must
    // reach the end of the text.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// A row with only its key set, so ValueText can name full-set keys that have no row in the pass.
TStatDraw KeyRow(const TStatKey& key) {
    TStatDraw row;
    row.Key = key;
    return row;
}

}  // namespace

int CompareViewCells(const std::string& a, const std::string& b) {
    const auto x = CellNumber(a);
    const auto y = CellNumber(b);
    // When both cells are numeric they are compared by value, so "9" comes before "10"; otherwise,
    // e.g. when one cell is "-", they are compared as case-insensitive text.
    if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return CompareTextNoCase(a, b);
}

TStatsView::TStatsView(TStatList& list, TBusyCounter& busy, IUserPort*& port)
    : FList(list), FBusy(busy), FPort(port) {}

void TStatsView::Clear() {
    FRows.clear();
    FSelected.clear();
    FChart = TStatsChart{};
    FInfo = TStatPassInfo{};
}

bool TStatsView::Calculate(const TStatsViewInput& input, bool force) {
    const TCache cache{static_cast<int>(FList.Draws().size()), input.DrawsOffset, input.Length, input.Method};
    // With unchanged input, only a change in the weight coefficients does any work: the Вес cells
    // are recomputed without running the pass again.
    if (!force && cache == FCache) {
        if (FCacheCDL == FList.CDL()) return false;
        RefreshWeights();
        return true;
    }
    // The cache is stored before Fill runs, so after Fill throws, an unforced call with the same
    // input and coefficients returns false.
    FCache = cache;
    FCacheCDL = FList.CDL();
    Clear();
    // An invalid method or an empty archive leaves the view empty but still reports a change.
    if (input.Method < 0 || input.Method >= FList.Count() || FList.Draws().empty()) return true;

    TBusyScope busy(FBusy, *FPort, Tx("Анализ тиражей и расчет статистики..."));
    try {
        Fill(input);
    } catch (...) {
        Resort();
        throw;
    }
    Resort();
    return true;
}

void TStatsView::RefreshWeights() {
    // The new coefficients are recorded first, so the next Calculate sees them as current.
    FCacheCDL = FList.CDL();
    for (TStatsViewRow& row : FRows) {
        // Only Weight is filled in, and of the returned cells only the Вес cell is kept.
        TRowQuantities weightOnly;
        weightOnly.Weight = RowQuantities(row.Data, FInfo, FCacheCDL).Weight;
        row.Cells[scWeight] = StatsViewCells(weightOnly, -1, FDecimalSeparator)[scWeight];
    }
    Resort();
}

int TStatsView::DrawIndexOf(int drawNumber) const {
    // A lookup set by SetDrawIndexLookup takes precedence. Otherwise the archive is scanned from
    // the newest draw, so a repeated number resolves to its latest index.
    if (FDrawIndexOf) return FDrawIndexOf(drawNumber);
    const TDrawsArray& draws = FList.Draws();
    for (int i = static_cast<int>(draws.size()) - 1; i >= 0; --i)
        if (draws[i].Number == drawNumber) return i;
    return -1;
}

void TStatsView::Fill(const TStatsViewInput& input) {
    const TStatWindow window =
        StatWindow(static_cast<int>(FList.Draws().size()), input.DrawsOffset, input.Length);
    const auto stat = FList.CreateSelected(input.Method, MethodListName);
    std::optional<TNormDistribution> norm;
    // The distribution is opened only when prefetches are enabled, the method has one and a source
    // is set.
    if (FPrefetchsEnabled && FList.HasNorm(input.Method) && FNormSource)
        norm = FNormSource->OpenNorm(input.Method);

    TWindowPassResult pass = RunWindowPass(*stat, window, input.Sorted);
    TStatDrawArray& rows = pass.Rows;
    // When FullSetFactor gives nullopt the view works as if there were no full set, and the factor
    // 0 is never used, since both of its uses depend on fullSet.
    const std::optional<double> fullSetFactor = norm ? FullSetFactor(*norm, pass.Totals) : std::nullopt;
    const bool fullSet = fullSetFactor.has_value();
    const double factor = fullSetFactor.value_or(0);
    FInfo = TStatPassInfo{pass.Totals, window.Width, fullSet};
    if (fullSet && !rows.empty())
        for (const TNormRecord& record : norm->Records) {
            const int pos = rows.Find(record.Key);
            // Each full-set count is scaled by the factor and rounded into the matching row's
            // Norm; distribution keys with no row are skipped.
            if (pos >= 0) rows.SetNorm(pos, static_cast<int32_t>(RoundHalfEven(record.Count * factor)));
        }

    // "Факт": the draw after each value's last occurrence in which the value came again.
    std::vector<TStatDraw> lookupRows;
    std::vector<int> froms;
    // Maps each row to its slot in lookupRows, with SIZE_MAX for rows without a Факт lookup, so
    // every lookup goes to FindNextOccurrences in one call.
    std::vector<size_t> lookupOf(rows.size(), SIZE_MAX);
    for (size_t i = 0; i < rows.size(); ++i)
        if (HasActualLookup(rows[i])) {
            lookupOf[i] = lookupRows.size();
            lookupRows.push_back(rows[i]);
            // The search starts at the draw after the last occurrence. If LastDraw is not in the
            // archive, DrawIndexOf gives -1 and the search starts at index 0.
            froms.push_back(DrawIndexOf(rows[i].LastDraw) + 1);
        }
    const std::vector<int32_t> actuals =
        FindNextOccurrences(*stat, lookupRows, froms, window.Last, input.Sorted);

    FRows.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows without a lookup pass -1, which StatsViewCells shows as "-".
        const int32_t actual = lookupOf[i] == SIZE_MAX ? -1 : actuals[lookupOf[i]];
        TStatsViewRow viewRow{
            rows[i], StatsViewCells(RowQuantities(rows[i], FInfo, FList.CDL()), actual, FDecimalSeparator)};
        // The value cell takes the method's own text for the row's value.
        viewRow.Cells[scValue] = stat->ValueText(rows[i]);
        FRows.push_back(std::move(viewRow));
        FSelected.push_back(false);
    }

    // The chart needs at least two rows; with zero or one it stays empty.
    if (rows.size() <= 1) return;
    FChart.HasActual = true;
    if (fullSet) {
        FChart.HasFullSet = FShowTotalLine;
        double x = 0;
        // X follows the distribution's order, so each actual point keeps the X of its key, and
        // keys that never occurred leave gaps.
        for (const TNormRecord& record : norm->Records) {
            ++x;
            if (FChart.HasFullSet)
                FChart.FullSet.push_back({x, record.Count * factor, stat->ValueText(KeyRow(record.Key))});
            const int pos = rows.Find(record.Key);
            if (pos >= 0) FChart.Actual.push_back({x, double(rows[pos].Count), stat->ValueText(rows[pos])});
        }
    } else {
        // The pass rows are sorted by key in place. FRows already holds copies, so the list order
        // is not affected.
        SortStatRows(rows);
        double x = 0;
        for (const TStatDraw& row : rows)
            FChart.Actual.push_back({++x, double(row.Count), stat->ValueText(row)});
    }
}

// ValueKey stays 0, and the Норма, Посл. тираж, Ожд., Факт and +/- cells are not carried over.
TStatValues TStatsView::RowValues(int i) const {
    const TStatsViewCells& c = Row(i).Cells;
    TStatValues v;
    v.Value = c[scValue];
    v.Count = c[scCount];
    v.CountPct = c[scCountPct];
    v.Deviation = c[scDeviation];
    v.DeviationPct = c[scDeviationPct];
    v.Level = c[scDepth];
    v.LevelPct = c[scDepthPct];
    v.Weight = c[scWeight];
    v.PeriodMin = c[scPeriodMin];
    v.Period = c[scPeriod];
    v.PeriodMax = c[scPeriodMax];
    return v;
}

void TStatsView::ClickColumn(int column) {
    // Another column always starts ascending; clicking the same column again flips its direction.
    SetSort(column, column == FSortColumn ? !FSortDescending : false);
}

void TStatsView::SetSort(int column, bool descending) {
    // Out-of-range columns are clamped, e.g. a negative column becomes column 0.
    FSortColumn = std::clamp(column, 0, StatsViewColumnCount - 1);
    FSortDescending = descending;
    Resort();
}

void TStatsView::Resort() {
    // Each cell is read as a number once, not at every comparison: views of tuple members
    // have tens of thousands of rows.
    struct TSortCell {
        const std::string* Text;
        std::optional<double> Number;
        int Compare(const TSortCell& other) const {
            if (Number && other.Number) return *Number < *other.Number ? -1 : (*Number > *other.Number ? 1 : 0);
            return CompareTextNoCase(*Text, *other.Text);
        }
    };
    // An index permutation is sorted instead of the rows. Ties on the sort column fall back to the
    // value column, and stable_sort keeps the earlier order of full ties.
    const int col = FSortColumn;
    std::vector<std::pair<TSortCell, TSortCell>> cells;  // the sort column, then the value
    cells.reserve(FRows.size());
    for (const TStatsViewRow& row : FRows)
        cells.push_back({{&row.Cells[col], CellNumber(row.Cells[col])},
                         {&row.Cells[scValue], CellNumber(row.Cells[scValue])}});
    std::vector<size_t> order(FRows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int r = cells[a].first.Compare(cells[b].first);
        if (r == 0 && col != scValue) r = cells[a].second.Compare(cells[b].second);
        return FSortDescending ? r > 0 : r < 0;
    });
    // Rows move into place cycle by cycle: a second copy of a large view would cost more than
    // the sort.
    std::vector<bool> done(order.size());
    // The permutation is applied in place, where order[to] names the row that belongs at to. For
    // example, order {2,0,1} moves row 2 to 0 and row 1 to 2, and the saved row 0 lands at 1.
    for (size_t start = 0; start < order.size(); ++start) {
        if (done[start]) continue;
        TStatsViewRow row = std::move(FRows[start]);
        // The selection flag travels along the same cycle, so each flag stays with its row.
        const bool rowSelected = FSelected[start];
        size_t to = start;
        for (size_t from = order[to]; from != start; to = from, from = order[to]) {
            FRows[to] = std::move(FRows[from]);
            FSelected[to] = FSelected[from];
            done[to] = true;
        }
        FRows[to] = std::move(row);
        FSelected[to] = rowSelected;
        done[to] = true;
    }
}

// An index out of range throws from at() after the selection has already been cleared.
void TStatsView::SelectOnly(int i) {
    ClearSelection();
    SetSelected(i, true);
}

void TStatsView::ClearSelection() { std::fill(FSelected.begin(), FSelected.end(), false); }

int TStatsView::SelectedCount() const {
    return static_cast<int>(std::count(FSelected.begin(), FSelected.end(), true));
}

// Copies of the selected rows' value rows, in the current sorted order.
std::vector<TStatDraw> TStatsView::SelectedRecords() const {
    std::vector<TStatDraw> out;
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FSelected[i]) out.push_back(FRows[i].Data);
    return out;
}

}  // namespace quintela
