// The statistics list (lvDrawsStat) over the engine's statistics view. The engine view keeps
// its rows in the order shown and sorts them itself, so a header click is handed to it and
// the shown row r is the view's row r.
#pragma once
#include "support/virtual_list_model.h"

namespace quintela {
class TStatsView;
}

namespace quintela::gui {

class TStatsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TStatsListModel(TStatsView& view, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;
    std::vector<int> SortedOrder(int column, bool ascending) const override;

  private:
    TStatsView& FView;
};

}  // namespace quintela::gui
