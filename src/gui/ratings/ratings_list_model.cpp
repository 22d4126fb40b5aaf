#include "ratings/ratings_list_model.h"

#include "stakes/ratings.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// Wide enough for "-100.000%", "+0.012 [-0.010; +0.034]", the longest verdict and for the
// captions with the sort mark.
int ColumnWidth(int column) {
    if (column == 0) return 220;
    if (column == 5) return 76;
    if (column < RatingFirstHistogramColumn) return 70;
    if (column < RatingFirstEfficiencyColumn) return 36;
    if (column <= RatingFirstChanceColumn) return 70;
    if (column == RatingFirstChanceColumn + 1) return 170;
    return 300;
}

std::vector<TListColumn> RatingColumns() {
    std::vector<TListColumn> columns;
    for (int c = 0; c < RatingListColumnCount; ++c) {
        // The comment and the verdict are texts; the rest are numbers.
        const bool text = c == 0 || c == RatingListColumnCount - 1;
        const Qt::Alignment side = text ? Qt::AlignLeft : Qt::AlignRight;
        columns.push_back({ToQ(RatingColumnCaption(c)), ColumnWidth(c), side | Qt::AlignVCenter});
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
