/*
 * Supplies the scenario list's cells to the virtual list base class, which asks SourceRowCount for
 * the row count and CellText for each cell. Each cell text is computed on demand by running the
 * store's line through ScriptRowCells with the method lookup. data adds a tooltip carrying the
 * full text of the cell. Sorting is switched off, so the rows keep the store's line order.
 */
#include "scenario/script_list_model.h"

#include "scenario/scenario_store.h"
#include "scenario/scenario_view.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// Pixel widths: the first column gets CommentWidth, the second OptionsWidth, and every later
// column FilterWidth.
constexpr int CommentWidth = 160;
constexpr int OptionsWidth = 340;
constexpr int FilterWidth = 220;

std::vector<TListColumn> ScriptColumns() {
    std::vector<TListColumn> columns;
    for (int c = 0; c < ScriptColumnCount; ++c) {
        // For example, c=0 gives 160, c=1 gives 340, and c=4 gives 220.
        const int width = c == 0 ? CommentWidth : (c == 1 ? OptionsWidth : FilterWidth);
        columns.push_back({ToQ(ScriptColumnCaption(c)), width});
    }
    return columns;
}

}  // namespace

TScriptListModel::TScriptListModel(const TScenarioStore& store, const IStatMethodLookup& methods,
                                   QObject* parent)
    : TVirtualListModel(ScriptColumns(), parent), FStore(store), FMethods(methods) {
    // Off so that row i always shows line i of the scenario store.
    SetSortable(false);
}

int TScriptListModel::SourceRowCount() const { return FStore.Count(); }

QVariant TScriptListModel::data(const QModelIndex& index, int role) const {
    // Long cells are cut by the column width; the whole text shows on hovering.
    if (role == Qt::ToolTipRole) {
        const QString text = Text(index.row(), index.column());
        // An empty cell gives no tooltip at all, rather than an empty one.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return TVirtualListModel::data(index, role);
}

QString TScriptListModel::CellText(int sourceRow, int column) const {
    // A row or column out of range gives an empty string, so the store and the cell array are
    // never indexed past their ends.
    if (sourceRow < 0 || sourceRow >= FStore.Count() || column < 0 || column >= ScriptColumnCount) return {};
    // The cells of the whole line are computed for each call, and only the requested column is
    // kept.
    return ToQ(ScriptRowCells(FStore.Line(sourceRow), FMethods)[static_cast<size_t>(column)]);
}

}  // namespace quintela::gui
