// A card grid: the numbers 1..50 laid out row by row in a chosen number of columns (the
// matrix geometry); a cell shows its number only when asked to and can carry a colour.
#pragma once
#include <QColor>
#include <QTableWidget>

namespace quintela::gui {

class TNumberGrid : public QTableWidget {
    Q_OBJECT
  public:
    TNumberGrid(const QString& objectName, int columns, QWidget* parent);

    int MatrixColumns() const { return FColumns; }
    // Re-lays the grid; every cell is emptied.
    void SetMatrixColumns(int columns);
    // Shows a number 1..50 in its cell with the given background; others are ignored.
    void ShowNumber(int number, const QColor& background);
    // The text and background of the cell of a number (tests and screenshots).
    QString CellText(int number) const;
    QColor CellColor(int number) const;

  private:
    QTableWidgetItem* CellOf(int number) const;

    int FColumns = 0;
};

}  // namespace quintela::gui
