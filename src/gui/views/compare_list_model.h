// One comparison list of the layout page (lvLayoutCmp1..5): a row per count with the numbers
// that fell that often; the second column's caption names the draws of the list's window.
#pragma once
#include "support/virtual_list_model.h"
#include "views/layout_view.h"

namespace quintela::gui {

class TCompareListModel : public TVirtualListModel {
  public:
    explicit TCompareListModel(QObject* parent);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void Show(TCompareList list);
    const TCompareList& List() const { return FList; }

  protected:
    int SourceRowCount() const override { return static_cast<int>(FList.Rows.size()); }
    QString CellText(int sourceRow, int column) const override;

  private:
    TCompareList FList;
};

}  // namespace quintela::gui
