// The list lvSystems over the rows of the systems page (catalog entries and local files, see
// system_catalog_rows.h): the catalog's columns, the row images, sortable by any column.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "catalog/system_catalog_rows.h"
#include "support/virtual_list_model.h"

namespace quintela::gui {

class TSystemsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    // userMail tells own entries from others' for the images.
    TSystemsListModel(const std::vector<TSystemRow>& rows, std::function<std::string()> userMail,
                      QObject* parent);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const std::vector<TSystemRow>& FRows;
    std::function<std::string()> FUserMail;
};

}  // namespace quintela::gui
