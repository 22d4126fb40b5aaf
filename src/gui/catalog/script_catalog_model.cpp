/*
 * Builds the two list models over vectors held elsewhere: the catalog entries and the ratings of
 * one entry. Both use the same column builder, which translates captions and applies widths, and
 * the same cell reader, which turns an out-of-range column into an empty string. Each model keeps
 * only a reference to its vector, so the vector must outlive the model and its owner calls Refresh
 * after changing it. Rows are read through the base class's SourceRow, which maps the sorted view
 * order back to vector indices.
 */
#include "catalog/script_catalog_model.h"

#include "catalog/catalog_cells.h"
#include "catalog/catalog_images.h"
#include "core/ui_texts.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// Captions past the end of widths keep TListColumn's default Width; captions are passed through Tx
// before display.
std::vector<TListColumn> CatalogColumns(const std::vector<std::string>& captions,
                                        const std::vector<int>& widths) {
    std::vector<TListColumn> columns;
    for (size_t i = 0; i < captions.size(); ++i) {
        TListColumn column;
        column.Caption = ToQ(Tx(captions[i].c_str()));
        if (i < widths.size()) column.Width = widths[i];
        columns.push_back(column);
    }
    return columns;
}

// Returns an empty string for a column outside the cells, so a row with fewer cells than columns
// shows blanks instead of reading past the vector.
QString Cell(const std::vector<std::string>& cells, int column) {
    if (column < 0 || column >= static_cast<int>(cells.size())) return {};
    return ToQ(cells[static_cast<size_t>(column)]);
}

}  // namespace

TScriptCatalogModel::TScriptCatalogModel(const std::vector<TScriptInfo>& entries, QObject* parent)
    : TVirtualListModel(
          CatalogColumns(ScriptCatalogColumns(), {90, 180, 120, 110, 60, 50, 150, 70, 60, 90, 70, 150, 250}),
          parent),
      FEntries(entries) {
    SetSortable(true);
}

int TScriptCatalogModel::SourceRowCount() const { return static_cast<int>(FEntries.size()); }

QString TScriptCatalogModel::CellText(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= SourceRowCount()) return {};
    // The row's cells are rebuilt from the entry on each call; nothing is cached.
    return Cell(ScriptCatalogCells(FEntries[static_cast<size_t>(sourceRow)]), column);
}

QVariant TScriptCatalogModel::data(const QModelIndex& index, int role) const {
    // Only the decoration of column 0 is overridden, to put the entry's image beside the type
    // caption; every other role and column goes to the base model.
    if (role != Qt::DecorationRole || index.column() != 0) return TVirtualListModel::data(index, role);
    // The view row is mapped to an entry index first, since sorting can show entries in a
    // different order from FEntries.
    const int source = SourceRow(index.row());
    if (source < 0 || source >= SourceRowCount()) return {};
    return CatalogImage(ScriptCatalogImage(FEntries[static_cast<size_t>(source)]));
}

TScriptRatingsModel::TScriptRatingsModel(const std::vector<TScriptRating>& ratings, QObject* parent)
    : TVirtualListModel(CatalogColumns(ScriptRatingColumns(), {120, 60, 150, 110, 60, 300}), parent),
      FRatings(ratings) {}

int TScriptRatingsModel::SourceRowCount() const { return static_cast<int>(FRatings.size()); }

QString TScriptRatingsModel::CellText(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= SourceRowCount()) return {};
    return Cell(ScriptRatingCells(FRatings[static_cast<size_t>(sourceRow)]), column);
}

}  // namespace quintela::gui
