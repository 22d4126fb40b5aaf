// Filtering the working list by statistic values: keep only the combinations that have one
// of the selected values, or remove them. Every caller runs SaveUndo first; the filter
// rebuilds the list from the undo copy (one undo step) and records a history row.
#pragma once
#include <span>
#include <string>

#include "combs/comb_matcher.h"
#include "combs/comb_store.h"
#include "stats/stat_draw.h"

namespace quintela {

class TCustomStat;
class TDrawsArchive;
class TStatList;
class TStatsView;

// The core walk with a prepared matcher: the working list restarts empty; when the undo copy
// holds entries, those whose match differs from exclude are taken in order and a history
// row (name, values text, icon by exclude) is added.
void FilterCombinations(TCombStore& store, const ICombMatcher& matcher, bool exclude, const std::string& name,
                        const std::string& valuesText);

// The same with a statistic: its selected rows are prepared once, and it compares with the
// draw at the archive's current offset (last = newest index - DrawsOffset, 0 when the
// archive is shorter than the offset).
void FilterCombinations(TCombStore& store, TCustomStat& stat, std::span<const TStatDraw> rows,
                        const TDrawsArchive& archive, bool exclude, const std::string& name,
                        const std::string& valuesText);

// The archive index a filter compares with (see above).
int FilterLastIndex(const TDrawsArchive& archive);

// The statistics-view commands ("Оставить выделенные" / "Удалить выделенные") after
// SaveUndo: the selected rows of the view in list order, their value texts joined by "; ",
// and the method's list text as the name. With no row selected nothing changes. stat is
// the scenario executor's own object; without one, the method selected in the list
// (method, a registry entry) is created for the pass and freed after it. Busy counter,
// status "Фильтрация комбинаций..." and the list refresh surround it on every path.
void FilterByStatRows(TCombStore& store, const TStatsView& view, const TStatList& list, int method,
                      TCustomStat* stat, const TDrawsArchive& archive, bool exclude);

// "; "-joined captions of the view's selected rows, in list order.
std::string SelectedValuesText(const TStatsView& view);

}  // namespace quintela
