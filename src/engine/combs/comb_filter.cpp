/*
 * Filters the working list through a matcher, rebuilding it from the undo copy and recording one
 * history row. The statistic overloads prepare a TStatFilter for the selected rows and the
 * archive's current draw, then wrap it as a matcher.
 */
#include "combs/comb_filter.h"

#include <memory>

#include "archive/draws_archive.h"
#include "stats/custom_stat.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats/stats_view.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// A prepared statistic filter asked a block at a time.
class TStatFilterMatcher final : public ICombMatcher {
  public:
    // Holds the filter by reference, so the filter must outlive the matcher, as the local one in
    // the statistic overload does.
    explicit TStatFilterMatcher(const TStatFilter& filter) : FFilter(filter) {}
    void MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const override {
        FFilter.MatchBlock(combs, count, flags);
    }

  private:
    const TStatFilter& FFilter;
};

}  // namespace

void FilterCombinations(TCombStore& store, const ICombMatcher& matcher, bool exclude, const std::string& name,
                        const std::string& valuesText) {
    // With an empty undo copy the working list is only emptied, keeping its room, and no history
    // row is added.
    if (store.UndoCount() == 0) {
        store.ReserveCombs(store.UndoCombs().Capacity(), 0);
        return;
    }
    store.RebuildFromUndo(matcher, exclude);
    store.AddHistory(exclude, name, valuesText);
}

int FilterLastIndex(const TDrawsArchive& archive) {
    // Example: High 99 with offset 5 gives 94; High 3 with offset 10 gives -7, clamped to 0.
    const int last = archive.High() - archive.DrawsOffset();
    return last < 0 ? 0 : last;
}

void FilterCombinations(TCombStore& store, TCustomStat& stat, std::span<const TStatDraw> rows,
                        const TDrawsArchive& archive, bool exclude, const std::string& name,
                        const std::string& valuesText) {
    // Checked before building the TStatFilter, so no preparation is spent on an empty list.
    if (store.UndoCount() == 0) {
        store.ReserveCombs(store.UndoCombs().Capacity(), 0);
        return;
    }
    const TStatFilter filter(stat, rows, FilterLastIndex(archive), archive.SortedDraws(), exclude);
    FilterCombinations(store, TStatFilterMatcher(filter), exclude, name, valuesText);
}

std::string SelectedValuesText(const TStatsView& view) {
    std::string text;
    for (int i = 0; i < view.RowCount(); ++i) {
        if (!view.IsSelected(i)) continue;
        if (!text.empty()) text += "; ";
        // Rows join as "a; b", with no separator before the first.
        text += view.Row(i).Cells[scValue];
    }
    return text;
}

void FilterByStatRows(TCombStore& store, const TStatsView& view, const TStatList& list, int method,
                      TCustomStat* stat, const TDrawsArchive& archive, bool exclude) {
    TBusyScope busy(store.Busy(), store.Port(), Tx("Фильтрация комбинаций..."));
    TCombsListRefresh refresh(store);
    const std::vector<TStatDraw> rows = view.SelectedRecords();
    // Returning here still ends the refresh and busy scopes, so the status is cleared.
    if (rows.empty()) return;
    std::unique_ptr<TCustomStat> own;
    if (stat == nullptr) {
        // The created statistic is owned here and freed when the function returns; a caller's stat
        // is never freed.
        own = list.CreateSelected(method, TStatsView::MethodListName);
        stat = own.get();
    }
    FilterCombinations(store, *stat, rows, archive, exclude, list.DisplayName(method, true),
                       SelectedValuesText(view));
}

}  // namespace quintela
