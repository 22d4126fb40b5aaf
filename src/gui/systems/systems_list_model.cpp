/*
 * Shows the systems page's rows through the virtual list model. Texts come from SystemRowCells,
 * built anew for each row and column asked for, and column 0 also carries an image. The model
 * holds a reference to the page's row vector, not a copy, so the owner must refresh it after
 * replacing that vector. Sorting goes through the base model's row mapping, which SourceRow
 * undoes.
 */
#include "systems/systems_list_model.h"

#include "catalog/catalog_cells.h"
#include "catalog/catalog_images.h"
#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> SystemListColumns() {
    // Widths by column position, for as many columns as SystemCatalogColumns yields; any column
    // past this table gets 80.
    static constexpr int Widths[] = {170, 110, 50, 45, 85, 150, 90, 70, 150, 220, 160};
    std::vector<TListColumn> columns;
    const std::vector<std::string>& captions = SystemCatalogColumns();
    for (size_t i = 0; i < captions.size(); ++i) {
        TListColumn column;
        // Captions pass through Tx before conversion, so they show in the interface language.
        column.Caption = ToQ(Tx(captions[i].c_str()));
        column.Width = i < std::size(Widths) ? Widths[i] : 80;
        // Columns 2 to 4 are centred, all others keep the default alignment.
        if (i >= 2 && i <= 4) column.Align = Qt::AlignCenter;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

TSystemsListModel::TSystemsListModel(const std::vector<TSystemRow>& rows,
                                     std::function<std::string()> userMail, QObject* parent)
    : TVirtualListModel(SystemListColumns(), parent), FRows(rows), FUserMail(std::move(userMail)) {
    SetSortable(true);
}

int TSystemsListModel::SourceRowCount() const { return static_cast<int>(FRows.size()); }

QString TSystemsListModel::CellText(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= SourceRowCount()) return {};
    // All cells of the row are built on each call and one is picked; a row or column out of range
    // gives an empty string.
    const std::vector<std::string> cells = SystemRowCells(FRows[static_cast<size_t>(sourceRow)]);
    if (column < 0 || column >= static_cast<int>(cells.size())) return {};
    return ToQ(cells[static_cast<size_t>(column)]);
}

QVariant TSystemsListModel::data(const QModelIndex& index, int role) const {
    // Only the decoration role of column 0 is handled here; every other role and column goes to
    // the base model.
    if (role != Qt::DecorationRole || index.column() != 0) return TVirtualListModel::data(index, role);
    const int source = SourceRow(index.row());
    if (source < 0 || source >= SourceRowCount()) return {};
    // The mail is read at each call, so the images follow later changes of the user mail; with no
    // callback an empty mail is passed.
    return CatalogImage(
        SystemRowImage(FRows[static_cast<size_t>(source)], FUserMail ? FUserMail() : std::string()));
}

}  // namespace quintela::gui
