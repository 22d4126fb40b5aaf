/*
 * Supplies the applied-operations list straight from the combination store's history, so the row
 * count and cell texts are read from the store on every query rather than copied.
 * TVirtualListModel asks for cells by source row through SourceRowCount and CellText. data adds
 * only the icon in the first column and passes every other role and column to the base model. The
 * three icons come from the application style once, at construction.
 */
#include "combs/history_list_model.h"

#include <QApplication>
#include <QStyle>

#include "combs/comb_store.h"
#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// The counts are always shown whole; the values take what the name and the count leave.
std::vector<TListColumn> HistoryColumns() {
    // The name column keeps a fixed width of 200.
    return {{ToQ(Tx(HistoryNameCaption)), 200},
            {ToQ(Tx(HistoryValuesCaption)), 120, Qt::AlignLeft | Qt::AlignVCenter, TColumnFit::Rest},
            {ToQ(Tx(HistoryCountCaption)), 90, Qt::AlignRight | Qt::AlignVCenter, TColumnFit::Contents}};
}

QIcon StandardIcon(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

}  // namespace

THistoryListModel::THistoryListModel(const TCombStore& store, QObject* parent)
    : TVirtualListModel(HistoryColumns(), parent),
      FStore(store),
      FRemovedIcon(StandardIcon(QStyle::SP_DialogDiscardButton)),
      FKeptIcon(StandardIcon(QStyle::SP_DialogApplyButton)),
      FUndoIcon(StandardIcon(QStyle::SP_ArrowBack)) {}

int THistoryListModel::SourceRowCount() const { return static_cast<int>(FStore.History().size()); }

QString THistoryListModel::CellText(int sourceRow, int column) const {
    const TCombHistory& history = FStore.History();
    // An out-of-range row yields an empty string instead of indexing past the history.
    if (sourceRow < 0 || static_cast<size_t>(sourceRow) >= history.size()) return {};
    const THistoryRow& row = history[static_cast<size_t>(sourceRow)];
    switch (column) {
        case 0:
            return ToQ(row.Name);
        case 1:
            return ToQ(row.Values);
        case 2:
            return QString::number(row.Count);
        default:
            return {};
    }
}

QVariant THistoryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DecorationRole || index.column() != 0) return TVirtualListModel::data(index, role);
    const TCombHistory& history = FStore.History();
    // The view's row is mapped to a history row first, since the shown order and the history order
    // are not assumed to match.
    const int row = SourceRow(index.row());
    if (row < 0 || static_cast<size_t>(row) >= history.size()) return {};
    switch (history[static_cast<size_t>(row)].Icon) {
        case THistoryIcon::Removed:
            return FRemovedIcon;
        case THistoryIcon::Kept:
            return FKeptIcon;
        case THistoryIcon::Undo:
            return FUndoIcon;
    }
    // Reached only for an Icon value other than the three handled, which gives the row no
    // decoration.
    return {};
}

}  // namespace quintela::gui
