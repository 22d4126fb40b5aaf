// The scenario list (lvScript): one row per line of the working scenario, its nine cells
// computed from the line text when shown; a separator line shows empty cells.
#pragma once
#include "scenario/method_lookup.h"
#include "support/virtual_list_model.h"

namespace quintela {
class TScenarioStore;
}

namespace quintela::gui {

class TScriptListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    // methods resolves the filters' method codes (the statistic registry).
    TScriptListModel(const TScenarioStore& store, const IStatMethodLookup& methods, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const TScenarioStore& FStore;
    const IStatMethodLookup& FMethods;
};

}  // namespace quintela::gui
