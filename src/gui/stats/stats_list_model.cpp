/*
 * Adapts the engine's statistics view to the virtual list model. Columns come from
 * StatsViewColumns with translated captions and mapped alignments, and cells are read straight
 * from the view's rows. Sorting is done by the view itself, so the model's row order is always the
 * identity.
 */
#include "stats/stats_list_model.h"

#include <numeric>

#include "core/ui_texts.h"
#include "stats/stats_view.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

Qt::Alignment ToQtAlignment(TColumnAlign align) {
    switch (align) {
        case TColumnAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TColumnAlign::Centre:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TColumnAlign::Left:
            break;
    }
    // Left, and any value the switch does not name, gives left alignment.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

std::vector<TListColumn> StatsColumns() {
    std::vector<TListColumn> columns;
    for (const TStatsViewColumn& c : StatsViewColumns)
        columns.push_back({ToQ(Tx(c.Caption)), c.Width, ToQtAlignment(c.Align)});
    return columns;
}

}  // namespace

TStatsListModel::TStatsListModel(TStatsView& view, QObject* parent)
    : TVirtualListModel(StatsColumns(), parent), FView(view) {
    SetSortable(true);
    // The list starts sorted by the count column, ascending in the model's terms.
    SetSort(scCount, true);
}

int TStatsListModel::SourceRowCount() const { return FView.RowCount(); }

QString TStatsListModel::CellText(int sourceRow, int column) const {
    // Out-of-range rows or columns give an empty text instead of reading past the view's rows.
    if (sourceRow < 0 || sourceRow >= FView.RowCount() || column < 0 || column >= StatsViewColumnCount)
        return {};
    return ToQ(FView.Row(sourceRow).Cells[static_cast<size_t>(column)]);
}

// The engine view reorders its own rows (and their selection marks); the shown order is then
// the view's order.
std::vector<int> TStatsListModel::SortedOrder(int column, bool ascending) const {
    // The model speaks of ascending while the view takes descending, hence the negation.
    FView.SetSort(column, !ascending);
    std::vector<int> order(static_cast<size_t>(FView.RowCount()));
    // The identity order 0..n-1, since the view has already put its rows in the new order.
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace quintela::gui
