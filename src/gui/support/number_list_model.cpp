#include "support/number_list_model.h"

#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

TNumberListModel::TNumberListModel(std::vector<TListColumn> columns, TNumberRowsSource source,
                                   QObject* parent)
    : TVirtualListModel(std::move(columns), parent), FSource(std::move(source)) {}

int TNumberListModel::SourceRowCount() const { return FSource.ListRowCount(); }

// The view may ask for a row between a change of the store and the refresh that follows it.
bool TNumberListModel::RowExists(int row) const { return row >= 0 && row < FSource.RowCount(); }

QString TNumberListModel::CellText(int sourceRow, int column) const {
    if (!RowExists(sourceRow) || column < 0 || column >= static_cast<int>(Columns().size())) return {};
    return ToQ(FSource.CellText(sourceRow, column));
}

std::optional<QColor> TNumberListModel::CellBackground(int sourceRow, int column) const {
    if (!RowExists(sourceRow)) return std::nullopt;
    const std::optional<TRgb> colour = FSource.CellColor(sourceRow, column);
    if (!colour) return std::nullopt;
    return ToQColor(*colour);
}

std::vector<TListColumn> CentredColumns(std::span<const char* const> captions, int width,
                                        std::initializer_list<std::pair<int, int>> ownWidths) {
    std::vector<TListColumn> columns;
    for (const char* caption : captions) columns.push_back({ToQ(Tx(caption)), width, Qt::AlignCenter});
    for (const auto& [column, columnWidth] : ownWidths)
        columns.at(static_cast<size_t>(column)).Width = columnWidth;
    return columns;
}

}  // namespace quintela::gui
