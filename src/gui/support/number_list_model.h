// A list of number rows kept by an engine store (the draws archive, the combination
// workspace): the store makes each row's cell texts and colours on demand, the model only
// asks. The lists differ in their columns and in how they reach their store, both given here.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/colors.h"
#include "support/virtual_list_model.h"

namespace quintela::gui {

struct TNumberRowsSource {
    std::function<int()> ListRowCount;  // the rows the list shows (as of the store's last refresh)
    std::function<int()> RowCount;      // the rows the store holds now
    std::function<std::string(int row, int column)> CellText;
    // The cell's colour; none keeps the list's own background.
    std::function<std::optional<TRgb>(int row, int column)> CellColor;
};

class TNumberListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TNumberListModel(std::vector<TListColumn> columns, TNumberRowsSource source, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;
    std::optional<QColor> CellBackground(int sourceRow, int column) const override;

  private:
    bool RowExists(int row) const;

    TNumberRowsSource FSource;
};

// Centred columns with the captions, each `width` wide except the (column, width) pairs given.
std::vector<TListColumn> CentredColumns(std::span<const char* const> captions, int width,
                                        std::initializer_list<std::pair<int, int>> ownWidths);

}  // namespace quintela::gui
