#include "archive/draws_list_model.h"

#include "archive/draws_archive.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> DrawsColumns() {
    const Qt::Alignment centre = Qt::AlignCenter;
    std::vector<TListColumn> columns;
    for (int c = 0; c < DrawsListColumns; ++c) {
        TListColumn column{ToQ(DrawsListCaptions[static_cast<size_t>(c)]), 32, centre};
        if (c == 0) column.Width = 60;
        if (c == 8) column.Width = 40;
        if (c == 9) column.Width = 90;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TDrawsListModel::TDrawsListModel(const TDrawsArchive& archive, std::function<int()> channelSize,
                                 QObject* parent)
    : TVirtualListModel(DrawsColumns(), parent), FArchive(archive), FChannelSize(std::move(channelSize)) {}

int TDrawsListModel::SourceRowCount() const { return FArchive.ListRowCount(); }

// The view may ask for a row between an archive change and the refresh that follows it.
bool TDrawsListModel::RowExists(int row) const { return row >= 0 && row < FArchive.Count(); }

QString TDrawsListModel::CellText(int sourceRow, int column) const {
    if (!RowExists(sourceRow) || column < 0 || column >= DrawsListColumns) return {};
    return ToQ(FArchive.RowCells(sourceRow)[static_cast<size_t>(column)]);
}

std::optional<QColor> TDrawsListModel::CellBackground(int sourceRow, int column) const {
    if (!RowExists(sourceRow)) return std::nullopt;
    const auto colour = FArchive.CellColor(sourceRow, column, FChannelSize());
    if (!colour) return std::nullopt;
    return ToQColor(*colour);
}

}  // namespace quintela::gui
