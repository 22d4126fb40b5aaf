/*
 * Reads the combinations list that the page host shares among pages and answers with its
 * selection. Each shown row is mapped back to a store row and paired with that combination. Every
 * function does nothing, or returns empty or zero, when the host has no such list.
 */
#include "combs/selected_combs.h"

#include <QWidget>

#include "app/engine.h"
#include "app/page_host.h"
#include "combs/comb_store.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

std::vector<TSelectedComb> SelectedCombs(TPageHost& host) {
    std::vector<TSelectedComb> selected;
    const TVirtualListView* list = host.SharedControls().CombsList;
    if (!list) return selected;
    const TCombStore& store = host.Engine().Combs();
    for (const int shown : list->SelectedRows()) {
        const int row = list->ListModel()->SourceRow(shown);
        // Rows that map outside the store are skipped, so the result can hold fewer entries than
        // SelectedCombsCount reports.
        if (row >= 0 && static_cast<size_t>(row) < store.CombsCount())
            selected.push_back({row, store.Comb(static_cast<size_t>(row))});
    }
    return selected;
}

int SelectedCombsCount(TPageHost& host) {
    const TVirtualListView* list = host.SharedControls().CombsList;
    return list ? list->SelectedCount() : 0;
}

void ClearCombsSelection(TPageHost& host) {
    if (TVirtualListView* list = host.SharedControls().CombsList) list->ClearSelection();
}

}  // namespace quintela::gui
