// A list or grid of the window as the export's table source: the model's header captions,
// the view's column widths, each column's alignment (Qt::TextAlignmentRole of its first
// row, else of its header), the display texts read row by row through the model and the
// view's selection.
#pragma once
#include <QPointer>
#include <vector>

#include "export/export_table.h"

class QAbstractItemView;

namespace quintela::gui {

class TViewExportTable : public TExportTable {
  public:
    explicit TViewExportTable(QAbstractItemView& view);

    const std::vector<TExportColumn>& Columns() const override { return FColumns; }
    int64_t RowCount() const override;
    std::vector<std::string> RowCells(int64_t row) const override;
    bool RowSelected(int64_t row) const override;
    int64_t SelectedCount() const override;
    bool MultiSelect() const override;

  private:
    QAbstractItemView& FView;
    std::vector<TExportColumn> FColumns;
    bool FRowHeader = false;  // the first column is the view's row header
};

}  // namespace quintela::gui
