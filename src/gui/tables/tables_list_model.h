// The list lvTables over the regulars in memory: five columns, in the file's order (not
// sortable), the texts made on demand.
#pragma once
#include "support/virtual_list_model.h"

namespace quintela {
class TRegularTables;
}

namespace quintela::gui {

class TTablesListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TTablesListModel(const TRegularTables& regulars, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const TRegularTables& FRegulars;
};

}  // namespace quintela::gui
