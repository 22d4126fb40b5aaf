// The grid of an analysis view (card, layout): a table whose header row and header column are
// the view's fixed row 0 and column 0, a cell background from the view's colour rule, the text
// centred 2 pixels below the cell's top, and one rectangle of cells as the selection.
#pragma once
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>

#include "views/view_grid.h"

namespace quintela::gui {

// The cells of an engine view in grid coordinates (row 0 and column 0 being the headers).
struct TViewGridSource {
    std::function<int()> RowCount;     // header row included
    std::function<int()> ColumnCount;  // header column included
    std::function<std::string(int row, int column)> Cell;
    std::function<TCellPaint(int row, int column, bool selected)> Paint;
};

class TViewGridModel : public QAbstractTableModel {
  public:
    TViewGridModel(TViewGridSource source, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const TViewGridSource& Source() const { return FSource; }
    // The engine view was rebuilt: rows, columns and texts start anew.
    void Reload();

  private:
    TViewGridSource FSource;
};

class TViewGrid : public QTableView {
  public:
    TViewGrid(const QString& objectName, TViewGridSource source, QWidget* parent);

    TViewGridModel* GridModel() const { return FModel; }
    // The selected rectangle in grid coordinates; empty when nothing is selected.
    TGridRect Selection() const;
    // Selects a rectangle given in grid coordinates (cells of row 0 or column 0 are not selectable).
    void Select(const TGridRect& rect);
    // The engine view was rebuilt.
    void Reload();

  private:
    TViewGridModel* FModel;
};

}  // namespace quintela::gui
