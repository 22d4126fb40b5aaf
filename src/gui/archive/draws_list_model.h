// The draws list: row r shows the draw at back index r (the newest first); texts and colours
// come from the archive.
#pragma once
#include <functional>

#include "support/virtual_list_model.h"

namespace quintela {
class TDrawsArchive;
}

namespace quintela::gui {

class TDrawsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    // channelSize gives the current channel size of the settings.
    TDrawsListModel(const TDrawsArchive& archive, std::function<int()> channelSize, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;
    std::optional<QColor> CellBackground(int sourceRow, int column) const override;

  private:
    bool RowExists(int row) const;

    const TDrawsArchive& FArchive;
    std::function<int()> FChannelSize;
};

}  // namespace quintela::gui
