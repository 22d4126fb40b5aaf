/*
 * Shows an engine view through a Qt table. The model shifts the view's grid coordinates by one, so
 * grid row 0 and column 0 become the headers and model cell (r, c) is grid cell (r+1, c+1). The
 * delegate paints each cell with the colour kind the source's Paint returns. TViewGrid converts
 * the selection to and from a rectangle in grid coordinates, and Reload resets the model so counts
 * and texts are asked for anew.
 */
#include "views/analysis_grid.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// Text of a cell starts this far below the cell's top.
constexpr int TextTop = 2;

class TViewGridDelegate : public QStyledItemDelegate {
  public:
    TViewGridDelegate(const TViewGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), FModel(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A focused cell is coloured as selected even when it is not part of the selection.
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        const TCellPaint paint = FModel.Source().Paint(index.row() + 1, index.column() + 1, selected);
        const QPalette& palette = option.palette;
        QColor background = palette.color(QPalette::Base);
        QColor text = palette.color(QPalette::Text);
        // Window keeps the palette's base and text colours; Colour replaces only the background,
        // while Highlight and Fixed replace both.
        switch (paint.Kind) {
            case TCellPaintKind::Colour:
                background = ToQColor(paint.Colour);
                break;
            case TCellPaintKind::Highlight:
                background = palette.color(QPalette::Highlight);
                text = palette.color(QPalette::HighlightedText);
                break;
            case TCellPaintKind::Fixed:
                background = palette.color(QPalette::Button);
                text = palette.color(QPalette::ButtonText);
                break;
            case TCellPaintKind::Window:
                break;
        }
        // Saving and restoring the painter keeps this cell's pen and font from carrying over into
        // later painting.
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(text);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(0, TextTop, 0, 0);
        painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, index.data().toString());
        painter->restore();
    }

  private:
    const TViewGridModel& FModel;
};

}  // namespace

TViewGridModel::TViewGridModel(TViewGridSource source, QObject* parent)
    : QAbstractTableModel(parent), FSource(std::move(source)) {}

int TViewGridModel::rowCount(const QModelIndex& parent) const {
    // The header row is not a model row, so a source with 1 row, or with 0, gives 0 rows and never
    // a negative count.
    return parent.isValid() ? 0 : std::max(FSource.RowCount() - 1, 0);
}

int TViewGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(FSource.ColumnCount() - 1, 0);
}

QVariant TViewGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return ToQ(FSource.Cell(index.row() + 1, index.column() + 1));
}

QVariant TViewGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    // Horizontal section s shows grid cell (0, s+1), and vertical section s shows grid cell (s+1,
    // 0).
    return orientation == Qt::Horizontal ? ToQ(FSource.Cell(0, section + 1))
                                         : ToQ(FSource.Cell(section + 1, 0));
}

void TViewGridModel::Reload() {
    // An empty reset pair makes attached views ask again for counts, headers and data.
    beginResetModel();
    endResetModel();
}

TViewGrid::TViewGrid(const QString& objectName, TViewGridSource source, QWidget* parent)
    : QTableView(parent), FModel(new TViewGridModel(std::move(source), this)) {
    setObjectName(objectName);
    setModel(FModel);
    setItemDelegate(new TViewGridDelegate(*FModel, this));
    // Selecting single cells contiguously keeps the selection to one rectangle, which Selection
    // and Select assume.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

TGridRect TViewGrid::Selection() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty()) return {};
    // Starts from the first selected cell and widens to the minimum and maximum of all cells; e.g.
    // model cells (row 0, col 1) and (row 2, col 3) give Left 2, Top 1, Right 4, Bottom 3.
    TGridRect rect{cells.front().column() + 1, cells.front().row() + 1, cells.front().column() + 1,
                   cells.front().row() + 1};
    for (const QModelIndex& cell : cells) {
        rect.Left = std::min(rect.Left, cell.column() + 1);
        rect.Right = std::max(rect.Right, cell.column() + 1);
        rect.Top = std::min(rect.Top, cell.row() + 1);
        rect.Bottom = std::max(rect.Bottom, cell.row() + 1);
    }
    return rect;
}

void TViewGrid::Select(const TGridRect& rect) {
    // Grid coordinates are shifted back by one, and ClearAndSelect drops any earlier selection.
    selectionModel()->select(QItemSelection(FModel->index(rect.Top - 1, rect.Left - 1),
                                            FModel->index(rect.Bottom - 1, rect.Right - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void TViewGrid::Reload() { FModel->Reload(); }

}  // namespace quintela::gui
