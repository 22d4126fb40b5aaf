#include "export/view_export_table.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

#include "support/qt_text.h"

namespace quintela::gui {

namespace {

TExportAlign ExportAlignOf(const QVariant& value) {
    if (!value.isValid()) return TExportAlign::Left;
    const auto align = static_cast<Qt::Alignment>(value.toInt());
    if (align & Qt::AlignHCenter) return TExportAlign::Center;
    if (align & Qt::AlignRight) return TExportAlign::Right;
    return TExportAlign::Left;
}

int ColumnWidth(const QAbstractItemView& view, int column) {
    if (const auto* table = qobject_cast<const QTableView*>(&view)) return table->columnWidth(column);
    if (const auto* tree = qobject_cast<const QTreeView*>(&view)) return tree->columnWidth(column);
    return 64;
}

}  // namespace

TViewExportTable::TViewExportTable(QAbstractItemView& view) : FView(view) {
    const QAbstractItemModel* model = view.model();
    const bool hasRows = model->rowCount() > 0;
    // A grid whose fixed first column is its row header (the card's draw numbers) exports
    // that column first, as the grid shows it.
    if (const auto* table = qobject_cast<const QTableView*>(&view); table && !table->verticalHeader()->isHidden()) {
        FRowHeader = true;
        TExportColumn header;
        header.PixelWidth = table->verticalHeader()->width();
        header.Align = TExportAlign::Right;
        FColumns.push_back(std::move(header));
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        TExportColumn exported;
        exported.Caption = FromQ(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        exported.PixelWidth = ColumnWidth(view, column);
        exported.Align = ExportAlignOf(hasRows ? model->data(model->index(0, column), Qt::TextAlignmentRole)
                                               : model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole));
        FColumns.push_back(std::move(exported));
    }
}

int64_t TViewExportTable::RowCount() const { return FView.model()->rowCount(); }

std::vector<std::string> TViewExportTable::RowCells(int64_t row) const {
    const QAbstractItemModel* model = FView.model();
    std::vector<std::string> cells;
    cells.reserve(FColumns.size());
    const int first = FRowHeader ? 1 : 0;
    if (FRowHeader) cells.push_back(FromQ(model->headerData(static_cast<int>(row), Qt::Vertical, Qt::DisplayRole).toString()));
    for (int column = 0; column + first < static_cast<int>(FColumns.size()); ++column)
        cells.push_back(FromQ(model->data(model->index(static_cast<int>(row), column), Qt::DisplayRole).toString()));
    return cells;
}

bool TViewExportTable::RowSelected(int64_t row) const {
    const QItemSelectionModel* selection = FView.selectionModel();
    if (!selection) return false;
    // A grid selects cells: a row counts when any of its cells is selected.
    return selection->rowIntersectsSelection(static_cast<int>(row), QModelIndex());
}

int64_t TViewExportTable::SelectedCount() const {
    const QItemSelectionModel* selection = FView.selectionModel();
    if (!selection) return 0;
    std::vector<bool> rows(static_cast<size_t>(RowCount()), false);
    for (const QItemSelectionRange& range : selection->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row >= 0 && static_cast<size_t>(row) < rows.size()) rows[static_cast<size_t>(row)] = true;
    return std::count(rows.begin(), rows.end(), true);
}

bool TViewExportTable::MultiSelect() const {
    const auto mode = FView.selectionMode();
    return mode == QAbstractItemView::ExtendedSelection || mode == QAbstractItemView::MultiSelection ||
           mode == QAbstractItemView::ContiguousSelection;
}

}  // namespace quintela::gui
