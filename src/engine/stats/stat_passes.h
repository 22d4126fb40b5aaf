// The ways the engine drives a statistic object, as ready operations: the window pass
// (statistics view, scenarios), the full-set pass (norm files), the filter pass (combination
// filtering), the next occurrence ("Факт") and the graph values.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/records.h"
#include "stats/custom_stat.h"
#include "stats/stat_bases.h"
#include "stats/stat_rows.h"
#include "stats/stat_selection.h"

namespace quintela {

class TStatList;

// The analysed window: archive indexes First..Last (Last = newest index - offset).
struct TStatWindow {
    int First = 0;
    int Last = -1;
    int Width = 0;  // Last - First + 1, the W of the derived quantities
    bool Empty() const { return Last < First; }
};
// length is at least 1 (smaller values count as 1).
TStatWindow StatWindow(int drawsCount, int drawsOffset, int length);

struct TWindowPassResult {
    TStatDrawArray Rows;
    TStatTotals Totals;
};
// AddAllValues, then AddDrawValues for every draw of the window, oldest first; an empty
// window computes nothing (no rows at all).
TWindowPassResult RunWindowPass(TCustomStat& stat, const TStatWindow& window, bool sorted);

// AddCombinationValues for every combination in list order (given to the statistic a block
// at a time); the rows come out sorted by key.
TStatDrawArray RunFullSetPass(TCustomStat& stat, std::span<const TCombRec> combs);

// The filter pass: LoadDraws(-1, last, sorted) and the selected rows' look-up tables are
// prepared once; Matches and MatchBlock may then be called from several threads at once
// (the statistic must not be used otherwise while the filter lives).
class TStatFilter {
  public:
    TStatFilter(TCustomStat& stat, std::span<const TStatDraw> selected, int last, bool sorted, bool exclude);
    // The statistic was prepared with this object's selection, which must stay where it is.
    TStatFilter(const TStatFilter&) = delete;
    TStatFilter& operator=(const TStatFilter&) = delete;
    bool Matches(const TCombRec& comb) const {
        return FStat.MatchesCombination(comb, FSelection, FLast, FSorted, FExclude);
    }
    // flags[i] := Matches(combs[i]) for i < count.
    void MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const {
        FStat.MatchCombinationBlock(combs, count, flags, FSelection, FLast, FSorted, FExclude);
    }
    const TStatSelection& Selection() const { return FSelection; }

  private:
    const TCustomStat& FStat;
    TStatSelection FSelection;
    int FLast;
    bool FSorted;
    bool FExclude;
};

// FindNextOccurrence for many rows at once, rows[i] searched from froms[i]; the same
// answers as one call per row, from a single sweep over the archive when the statistic
// carries no state from draw to draw.
std::vector<int32_t> FindNextOccurrences(TCustomStat& stat, std::span<const TStatDraw> rows,
                                         std::span<const int> froms, int last, bool sorted);

// DrawValue(i, window.Last, sorted) for i = window.First..window.Last.
std::vector<int32_t> GraphDrawValues(TCustomGraphStat& stat, const TStatWindow& window, bool sorted);

// The statistic rows of the draw information window: for every registry entry that is
// listed and graph-capable, in registry order, its caption and the CombinationValue of the
// draw's main numbers (draw index as index and as last index) in decimal.
struct TDrawInfoStatRow {
    std::string Caption;
    std::string Value;
};
std::vector<TDrawInfoStatRow> DrawInfoStatRows(const TStatList& list, int drawIndex, bool sorted);
// The same rows for a combination of the list, evaluated at archive index `index`.
std::vector<TDrawInfoStatRow> CombInfoStatRows(const TStatList& list, const TCombRec& comb, int index, bool sorted);

}  // namespace quintela
