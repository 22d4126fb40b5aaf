/*
 * Presents the regular stakes held in memory as a flat list that cannot be sorted. The constructor
 * builds the captioned, fixed-width columns. The base model then asks for the row count and for
 * each cell's text, which is read from the records at that moment.
 */
#include "tables/tables_list_model.h"

#include "core/ui_texts.h"
#include "stakes/regular_tables.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> RegularListColumns() {
    constexpr int Widths[RegularColumns] = {200, 160, 50, 160, 60};
    std::vector<TListColumn> columns;
    for (int c = 0; c < RegularColumns; ++c) {
        TListColumn column;
        column.Caption = ToQ(Tx(RegularCaptions[c]));
        column.Width = Widths[c];
        // Column 0 keeps the default alignment and every later column is centred.
        if (c > 0) column.Align = Qt::AlignCenter;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TTablesListModel::TTablesListModel(const TRegularTables& regulars, QObject* parent)
    : TVirtualListModel(RegularListColumns(), parent), FRegulars(regulars) {
    SetSortable(false);
}

int TTablesListModel::SourceRowCount() const { return FRegulars.Count(); }

QString TTablesListModel::CellText(int sourceRow, int column) const {
    // A row outside the records gives an empty text instead of indexing past the vector.
    if (sourceRow < 0 || sourceRow >= FRegulars.Count()) return {};
    return ToQ(RegularCell(FRegulars.Records()[static_cast<size_t>(sourceRow)], column));
}

}  // namespace quintela::gui
