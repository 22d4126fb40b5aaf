/*
 * Drives statistic objects over archive draws and combination lists. The window pass calls
 * AddAllValues and then feeds each draw of the window, oldest first, into one row array, while the
 * full-set pass hands over the whole combination list and sorts the result. TStatFilter prepares
 * the statistic in its constructor so the matching calls can follow. FindNextOccurrences answers
 * many next-occurrence searches with one forward sweep, falling back to one search per row. The
 * info-row functions create one statistic per registry entry.
 */
#include "stats/stat_passes.h"

#include <algorithm>
#include <unordered_map>

#include "core/draw_routines.h"
#include "stats/stat_list.h"

namespace quintela {

// Last steps back from the newest index by the offset, and First a further length - 1, never below
// 0. For 100 draws, offset 0 and length 30 this gives 70..99 with Width 30; for 10 draws and
// offset 12, Last = -3, so the window is empty.
TStatWindow StatWindow(int drawsCount, int drawsOffset, int length) {
    TStatWindow w;
    w.Last = drawsCount - 1 - drawsOffset;
    w.First = std::max(0, w.Last - std::max(length, 1) + 1);
    w.Width = w.Last - w.First + 1;
    return w;
}

TWindowPassResult RunWindowPass(TCustomStat& stat, const TStatWindow& window, bool sorted) {
    TWindowPassResult result;
    if (!window.Empty()) {
        // work and lastValues live across the whole loop, so state a statistic keeps from draw to
        // draw carries from the oldest draw to the newest.
        stat.AddAllValues(window.Last, result.Rows);
        TStatWork work;
        TLastValueArray lastValues;
        for (int index = window.First; index <= window.Last; ++index)
            stat.AddDrawValues(index, window.Last, sorted, result.Rows, work, lastValues);
    }
    // Totals are computed even for an empty window, over the empty rows.
    result.Totals = StatRowsTotals(result.Rows);
    return result;
}

TStatDrawArray RunFullSetPass(TCustomStat& stat, std::span<const TCombRec> combs) {
    TStatDrawArray rows;
    stat.AddCombinationBlockValues(combs, rows);
    // The rows' positions change here, and SortStatRows rebuilds their lookup index.
    SortStatRows(rows);
    return rows;
}

TStatFilter::TStatFilter(TCustomStat& stat, std::span<const TStatDraw> selected, int last, bool sorted,
                         bool exclude)
    : FStat(stat), FSelection(selected), FLast(last), FSorted(sorted), FExclude(exclude) {
    // LoadDraws runs before PrepareFilter, which receives the member FSelection rather than the
    // span passed in.
    stat.LoadDraws(-1, last, sorted);
    stat.PrepareFilter(FSelection);
}

namespace {

// The fallback: one FindNextOccurrence per row, used when the sweep finds that the statistic
// carries state.
std::vector<int32_t> FindNextOccurrencesOneByOne(TCustomStat& stat, std::span<const TStatDraw> rows,
                                                 std::span<const int> froms, int last, bool sorted) {
    std::vector<int32_t> result(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        result[i] = stat.FindNextOccurrence(rows[i], froms[i], last, sorted);
    return result;
}

}  // namespace

std::vector<int32_t> FindNextOccurrences(TCustomStat& stat, std::span<const TStatDraw> rows,
                                         std::span<const int> froms, int last, bool sorted) {
    // Rows never found keep -1; this includes rows whose start is past the newest draw, which stay
    // out of the sweep. Negative starts count as 0.
    std::vector<int32_t> result(rows.size(), -1);
    const int newest = static_cast<int>(stat.Draws().size()) - 1;
    std::vector<size_t> order;
    for (size_t i = 0; i < rows.size(); ++i)
        if (froms[i] <= newest) order.push_back(i);
    auto startOf = [&](size_t i) { return std::max(froms[i], 0); };
    // Sorting by start lets the sweep add rows to the waiting map as the index reaches their
    // start.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return startOf(a) < startOf(b); });

    // One sweep is exact only while the work block stays zero: then every draw's values do
    // not depend on where a search started. A method that carries state is searched row by row.
    std::unordered_map<uint64_t, std::vector<size_t>> waiting;
    TStatWork work;
    TStatDrawArray drawRows;
    TLastValueArray lastValues;
    size_t next = 0;
    // With no rows the loop starts past the newest draw and does nothing. When nothing is waiting,
    // the index jumps to the next row's start: with starts 5 and 50 and the first row found at
    // draw 8, draws 9..49 are never evaluated.
    for (int index = order.empty() ? newest + 1 : startOf(order[0]); index <= newest; ++index) {
        if (waiting.empty()) {
            if (next == order.size()) break;
            index = std::max(index, startOf(order[next]));
        }
        for (; next < order.size() && startOf(order[next]) <= index; ++next)
            waiting[rows[order[next]].Key.Ordinal()].push_back(order[next]);
        drawRows.Clear();
        lastValues.clear();
        stat.AddDrawValues(index, last, sorted, drawRows, work, lastValues);
        // The work block is reused from draw to draw, so non-zero state at any draw throws away
        // the sweep and redoes every row one by one.
        if (!work.IsZero()) return FindNextOccurrencesOneByOne(stat, rows, froms, last, sorted);
        for (const TStatDraw& found : drawRows) {
            const auto it = waiting.find(found.Key.Ordinal());
            if (it == waiting.end()) continue;
            // The answer is the found row's LastDraw. Erasing the key stops later draws from
            // overwriting it, and a row of the same key that starts later opens a new list.
            for (size_t row : it->second) result[row] = found.LastDraw;
            waiting.erase(it);
        }
    }
    return result;
}

std::vector<int32_t> GraphDrawValues(TCustomGraphStat& stat, const TStatWindow& window, bool sorted) {
    std::vector<int32_t> values;
    for (int index = window.First; index <= window.Last; ++index)
        values.push_back(stat.DrawValue(index, window.Last, sorted));
    return values;
}

std::vector<TDrawInfoStatRow> DrawInfoStatRows(const TStatList& list, int drawIndex, bool sorted) {
    const TDrawsArray& draws = list.Draws();
    TDrawRec draw{};
    // An index outside the archive gives a zeroed draw record rather than a failure, and the index
    // is still passed on.
    if (drawIndex >= 0 && drawIndex < static_cast<int>(draws.size())) draw = draws[drawIndex];
    if (sorted) SortDrawNumbers(draw);
    return CombInfoStatRows(list, DrawToComb(draw), drawIndex, sorted);
}

std::vector<TDrawInfoStatRow> CombInfoStatRows(const TStatList& list, const TCombRec& comb, int index, bool sorted) {
    std::vector<TDrawInfoStatRow> out;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsListed(i) || !list.IsGraph(i)) continue;
        const auto stat = list.CreateStat(i);
        // A reference dynamic_cast throws std::bad_cast if a graph-capable entry creates an object
        // that is not a TCustomGraphStat.
        auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
        out.push_back(
            {stat->Caption(), std::to_string(graph.CombinationValue(comb, index, index, sorted))});
    }
    return out;
}

}  // namespace quintela
