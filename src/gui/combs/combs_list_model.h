// The combination list (lvCombs): rows come from the workspace on demand, number cells may
// take their channel colours. It keeps the workspace's order (millions of rows).
#pragma once
#include <functional>

#include "support/virtual_list_model.h"

namespace quintela {
class TCombStore;
}

namespace quintela::gui {

class TCombsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TCombsListModel(const TCombStore& store, std::function<int()> channelSize, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;
    std::optional<QColor> CellBackground(int sourceRow, int column) const override;

  private:
    bool RowExists(int row) const;

    const TCombStore& FStore;
    std::function<int()> FChannelSize;
};

}  // namespace quintela::gui
