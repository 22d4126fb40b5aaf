// The list lvOnlineScripts over the catalog entries the panel holds: the type caption with
// the entry's image, then the catalog columns.
#pragma once
#include <vector>

#include "catalog/script_catalog.h"
#include "support/virtual_list_model.h"

namespace quintela::gui {

class TScriptCatalogModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TScriptCatalogModel(const std::vector<TScriptInfo>& entries, QObject* parent);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const std::vector<TScriptInfo>& FEntries;
};

// The ratings of one entry.
class TScriptRatingsModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TScriptRatingsModel(const std::vector<TScriptRating>& ratings, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const std::vector<TScriptRating>& FRatings;
};

}  // namespace quintela::gui
