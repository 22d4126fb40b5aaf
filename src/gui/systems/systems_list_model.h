// The list lvSystems over the local systems: file name, numbers, block, combination count and
// creation time, sortable by any column.
#pragma once
#include <vector>

#include "support/virtual_list_model.h"
#include "systems/local_systems.h"

namespace quintela::gui {

class TSystemsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TSystemsListModel(const std::vector<TLocalSystem>& systems, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const std::vector<TLocalSystem>& FSystems;
};

}  // namespace quintela::gui
