#include "ratings/ratings_list_model.h"

#include "stakes/ratings.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

std::vector<TListColumn> RatingColumns() {
    std::vector<TListColumn> columns;
    for (int c = 0; c < RatingColumnCount; ++c) {
        // Wide enough for "-100.000%" and for the captions with the sort mark.
        const int width = c == 0                            ? 220
                          : c == 5                          ? 76
                          : c < RatingFirstHistogramColumn  ? 70
                          : c < RatingFirstEfficiencyColumn ? 36
                                                            : 70;
        const Qt::Alignment side = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
        columns.push_back({ToQ(RatingColumnCaption(c)), width, side | Qt::AlignVCenter});
    }
    return columns;
}

}  // namespace

TRatingsListModel::TRatingsListModel(const TRatings& ratings, QObject* parent)
    : TVirtualListModel(RatingColumns(), parent), FRatings(ratings) {
    Refresh(true);
}

int TRatingsListModel::SourceRowCount() const { return FRatings.Count(); }

QString TRatingsListModel::CellText(int sourceRow, int column) const {
    if (sourceRow < 0 || sourceRow >= FRatings.Count()) return {};
    return ToQ(FRatings.CellText(sourceRow, column));
}

}  // namespace quintela::gui
