/*
 * Helpers for the rating tests. They open the main window over the given stakes with the rating
 * page in front, and find that page among the window's parts. Rating lines are built by feeding
 * stakes straight into the engine's rating, ending with the same sort a check ends with, so no
 * check needs to run. Selection works by row position, so it belongs after the lines are added and
 * sorted.
 */
#include "ratings_fixture.h"

#include <QItemSelectionModel>
#include <QTabWidget>
#include <stdexcept>

#include "app/engine.h"
#include "ratings/ratings_page.h"
#include "stakes/ratings.h"

namespace quintela::gui::test {

TFormMain& TRatingsWindowTest::OpenRatings(const std::vector<TStakeRecord>& records) {
    OpenWithStakes(records);
    Window->RightPages()->setCurrentWidget(RatingsPage().Widget());
    return *Window;
}

// Throws logic_error when no part is a rating page, so a test fails loudly rather than
// dereferencing null.
TRatingsPage& TRatingsWindowTest::RatingsPage() const {
    for (const auto& part : Window->Parts())
        if (auto* page = dynamic_cast<TRatingsPage*>(part.get())) return *page;
    throw std::logic_error("no ratings page");
}

TVirtualListView& TRatingsWindowTest::RatingsList() const { return *RatingsPage().List(); }

QString TRatingsWindowTest::RatingCell(int row, int column) const {
    return RatingsList().ListModel()->Text(row, column);
}

void TRatingsWindowTest::AddRatingLine(const std::string& comment, const std::vector<int>& histogram,
                                       int64_t profit) const {
    TRatings& ratings = Window->Engine().Ratings();
    // Index 'matches' is the match count. For example, {60,40} adds 60 stakes with 0 matches and
    // 40 with 1, all under one comment.
    for (size_t matches = 0; matches < histogram.size(); ++matches) {
        TStakeRecord stake =
            MakeStakeRecord(StakeKindScenario, 5, NumberSetOf({1, 2, 3, 4, 5}), 0, 20000, comment);
        stake.Checked = 1;
        stake.Matched.Count = static_cast<int32_t>(matches);
        stake.Profit = profit;
        for (int i = 0; i < histogram[matches]; ++i) ratings.AddStake(stake);
    }
    // The sort at the end fixes the line order the list shows, so row indices used afterwards
    // refer to the sorted order.
    ratings.SortByCurrent();
}

void TRatingsWindowTest::SelectRatings(const std::vector<int>& rows) const {
    TVirtualListView& list = RatingsList();
    list.ClearSelection();
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Selecting through the selection model bypasses the actions' own updates, so enabling is
    // recomputed here.
    Window->Actions().UpdateAll();
}

}  // namespace quintela::gui::test
