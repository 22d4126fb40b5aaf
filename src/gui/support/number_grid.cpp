#include "support/number_grid.h"

#include <QHeaderView>
#include <algorithm>

#include "core/game.h"
#include "core/matrix_geometry.h"

namespace quintela::gui {

TNumberGrid::TNumberGrid(const QString& objectName, int columns, QWidget* parent) : QTableWidget(parent) {
    setObjectName(objectName);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int cell = fontMetrics().height() + 10;
    horizontalHeader()->setDefaultSectionSize(cell);
    verticalHeader()->setDefaultSectionSize(cell);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    SetMatrixColumns(columns);
}

void TNumberGrid::SetMatrixColumns(int columns) {
    FColumns = std::clamp(columns, 1, MaxNumber);
    clearContents();
    setColumnCount(FColumns);
    setRowCount(RangeCells(1, MaxNumber, FColumns));
}

QTableWidgetItem* TNumberGrid::CellOf(int number) const {
    if (number < 1 || number > MaxNumber) return nullptr;
    const TMatrixCell cell = MatrixCell(number, FColumns);
    return item(cell.Row, cell.Col);
}

void TNumberGrid::ShowNumber(int number, const QColor& background) {
    if (number < 1 || number > MaxNumber) return;
    const TMatrixCell cell = MatrixCell(number, FColumns);
    auto* it = new QTableWidgetItem(QString::number(number));
    it->setTextAlignment(Qt::AlignCenter);
    it->setBackground(background);
    setItem(cell.Row, cell.Col, it);
}

QString TNumberGrid::CellText(int number) const {
    const QTableWidgetItem* it = CellOf(number);
    return it ? it->text() : QString();
}

QColor TNumberGrid::CellColor(int number) const {
    const QTableWidgetItem* it = CellOf(number);
    return it ? it->background().color() : QColor();
}

}  // namespace quintela::gui
