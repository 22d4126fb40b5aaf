#include "combs/combs_list_model.h"

#include "combs/comb_store.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> CombsColumns() {
    std::vector<TListColumn> columns;
    for (int c = 0; c < CombsListColumns; ++c) {
        TListColumn column{ToQ(CombsListCaptions[static_cast<size_t>(c)]), 32, Qt::AlignCenter};
        if (c == 0) column.Width = 70;
        if (c == CombsListColumns - 1) column.Width = 40;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TCombsListModel::TCombsListModel(const TCombStore& store, std::function<int()> channelSize, QObject* parent)
    : TVirtualListModel(CombsColumns(), parent), FStore(store), FChannelSize(std::move(channelSize)) {}

int TCombsListModel::SourceRowCount() const { return static_cast<int>(FStore.ListRowCount()); }

// The view may ask for a row between a change of the list and the refresh that follows it.
bool TCombsListModel::RowExists(int row) const {
    return row >= 0 && static_cast<size_t>(row) < FStore.CombsCount();
}

QString TCombsListModel::CellText(int sourceRow, int column) const {
    if (!RowExists(sourceRow) || column < 0 || column >= CombsListColumns) return {};
    return ToQ(FStore.RowCells(static_cast<size_t>(sourceRow))[static_cast<size_t>(column)]);
}

std::optional<QColor> TCombsListModel::CellBackground(int sourceRow, int column) const {
    if (!FStore.ColorCombs() || !RowExists(sourceRow)) return std::nullopt;
    return ToQColor(TCombStore::CellColor(FStore.Comb(static_cast<size_t>(sourceRow)), column, FChannelSize()));
}

}  // namespace quintela::gui
