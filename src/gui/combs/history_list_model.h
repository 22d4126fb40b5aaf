// The applied-operations list (lvFilters): one row per operation on the working list, with
// an icon telling whether it removed, kept or took back combinations.
#pragma once
#include <QIcon>

#include "support/virtual_list_model.h"

namespace quintela {
class TCombStore;
}

namespace quintela::gui {

class THistoryListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    THistoryListModel(const TCombStore& store, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const TCombStore& FStore;
    QIcon FRemovedIcon;
    QIcon FKeptIcon;
    QIcon FUndoIcon;
};

}  // namespace quintela::gui
