#include "support/virtual_list_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QToolTip>
#include <algorithm>

#include "support/virtual_list_model.h"

namespace quintela::gui {

TVirtualListView::TVirtualListView(const QString& objectName, TVirtualListModel* model, bool multiSelect,
                                   QWidget* parent)
    : QTableView(parent), FModel(model) {
    setObjectName(objectName);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    ApplyDesignedWidths();

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { FModel->ClickColumn(column); });
    connect(FModel, &TVirtualListModel::SortChanged, this, [this](int column, bool ascending) {
        horizontalHeader()->setSortIndicatorShown(column >= 0);
        if (column >= 0)
            horizontalHeader()->setSortIndicator(column,
                                                 ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit RowActivated(index.row());
    });
}

std::vector<int> TVirtualListView::SelectedRows() const {
    std::vector<int> rows;
    if (!selectionModel()) return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r) rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int TVirtualListView::SelectedCount() const {
    int count = 0;
    if (!selectionModel()) return 0;
    for (const QItemSelectionRange& range : selectionModel()->selection()) count += range.height();
    return count;
}

int TVirtualListView::SelectedRow() const {
    if (!selectionModel()) return -1;
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {})) return current.row();
    const auto rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void TVirtualListView::SelectRow(int row) {
    if (row < 0 || row >= FModel->rowCount()) return;
    const QModelIndex index = FModel->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TVirtualListView::ClearSelection() {
    if (selectionModel()) selectionModel()->clearSelection();
}

std::vector<int> TVirtualListView::ColumnWidths() const {
    std::vector<int> widths;
    for (int c = 0; c < FModel->columnCount(); ++c) widths.push_back(columnWidth(c));
    return widths;
}

void TVirtualListView::SetColumnWidths(const std::vector<int>& widths) {
    const int count = std::min<int>(FModel->columnCount(), static_cast<int>(widths.size()));
    for (int c = 0; c < count; ++c)
        if (widths[static_cast<size_t>(c)] >= 0) setColumnWidth(c, widths[static_cast<size_t>(c)]);
}

void TVirtualListView::ApplyDesignedWidths() {
    const auto& columns = FModel->Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        setColumnWidth(column, columns[c].Width);
        switch (columns[c].Fit) {
            case TColumnFit::Width:
                break;
            case TColumnFit::Contents:
                horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
                break;
            case TColumnFit::Rest:
                horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
                break;
        }
    }
}

QString TVirtualListView::CutText(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
    if (needed <= visualRect(index).width()) return {};
    return index.data().toString();
}

bool TVirtualListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = CutText(index);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    return true;
}

}  // namespace quintela::gui
