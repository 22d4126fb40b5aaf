// The rating list lvRatings over the engine's rating: it keeps no texts, only the row count,
// and asks the rating for each cell, so the rows are always the array's lines by index. The
// order is the rating's own (a header click sorts the array through the engine).
#pragma once
#include "support/virtual_list_model.h"

namespace quintela {
class TRatings;
}

namespace quintela::gui {

class TRatingsListModel : public TVirtualListModel {
    Q_OBJECT
  public:
    TRatingsListModel(const TRatings& ratings, QObject* parent);

  protected:
    int SourceRowCount() const override;
    QString CellText(int sourceRow, int column) const override;

  private:
    const TRatings& FRatings;
};

}  // namespace quintela::gui
