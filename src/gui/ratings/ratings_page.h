// The "Рейтинг" page (tsRatings): the rating list lvRatings over the engine's rating, the
// button that recomputes it and, beside the button, the whole rating against random play. The
// rating's change handler (called after every save: checking, sorting, refresh, load) drives
// the list's rows, that summary and the status bar panel "Рейтинг: %d".
#pragma once
#include "app/main_part.h"

class QLabel;
class QMenu;
class QPushButton;

namespace quintela {
class TRatings;
}

namespace quintela::gui {

class TRatingsListModel;
class TVirtualListView;

class TRatingsPage : public TMainPage {
  public:
    explicit TRatingsPage(TPageHost& host);
    ~TRatingsPage() override;

    void RestoreLayout() override;
    void SaveLayout() override;
    void Repaint() override;
    void StakesCleared() override { RunRefreshCommand(); }

    // "Обновить рейтинг": asks before emptying a rating that has lines, then recomputes it from
    // the stakes file. Clearing all stakes runs it too.
    void RunRefreshCommand();

    // The rating rows (array indexes) selected in the list, ascending.
    std::vector<int> SelectedLines() const;

    TVirtualListView* List() const { return FList; }
    TRatingsListModel* Model() const { return FModel; }
    QPushButton* RefreshButton() const { return FRefresh; }
    QLabel* ChanceSummary() const { return FChance; }
    QMenu* ContextMenu() const { return FMenu; }

  private:
    TRatings& Ratings() const;
    void RatingsChanged();
    void ShowSortIndicator();
    void SortByHeader(int column);

    TRatingsListModel* FModel;
    TVirtualListView* FList;
    QPushButton* FRefresh;
    QLabel* FChance;
    QMenu* FMenu;
};

}  // namespace quintela::gui
