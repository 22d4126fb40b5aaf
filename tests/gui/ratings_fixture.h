// A main window with the "Рейтинг" page in front and rating lines made up by adding checked
// stakes to the engine's rating, as a check does.
#pragma once
#include <string>
#include <vector>

#include "stakes_fixture.h"

namespace quintela::gui {
class TRatingsPage;
}

namespace quintela::gui::test {

class TRatingsWindowTest : public TStakesWindowTest {
  protected:
    // The stakes file holds the records; the rating page in front.
    TFormMain& OpenRatings(const std::vector<TStakeRecord>& records = {});
    TRatingsPage& RatingsPage() const;
    TVirtualListView& RatingsList() const;
    QString RatingCell(int row, int column) const;
    // histogram[i] checked stakes with i matches (profit each as given, money x 10000) under the
    // comment, then the sort that ends every check (which saves and redisplays).
    void AddRatingLine(const std::string& comment, const std::vector<int>& histogram,
                       int64_t profit = 0) const;
    void SelectRatings(const std::vector<int>& rows) const;
};

}  // namespace quintela::gui::test
