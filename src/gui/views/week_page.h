// The "Неделя" page (tsWeek): the depth (edWeekLen), the grid of counts by number and day of
// the week (sgWeek) and the chart of its current row or column (crtWeek), over the engine's
// week view; with the commands that show the page, rebuild it, switch the chart and filter
// the working list by the selected numbers.
#pragma once
#include <memory>

#include "app/main_part.h"

class QMenu;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace quintela {
class TWeekView;
}

namespace quintela::gui {

class TWeekChartView;
class TWeekGrid;

class TWeekPage : public TMainPage {
  public:
    explicit TWeekPage(TPageHost& host);
    ~TWeekPage() override;

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Refresh(bool force) override;

    // Counts again unless the page is hidden; unless forced, only when its inputs changed.
    void Build(bool force);

    QSpinBox* LengthEdit() const { return FLength; }
    TWeekGrid* Grid() const { return FGrid; }
    TWeekChartView* Chart() const { return FChart; }
    QMenu* GridMenu() const { return FMenu; }
    const TWeekView& View() const { return *FView; }

  private:
    void CreateControls();
    void BuildChart();
    void LengthEntered();
    void TogglePage();
    void SetUpHeaders();
    bool Usable() const;
    void Filter(bool exclude);

    std::unique_ptr<TWeekView> FView;
    QSpinBox* FLength;
    QToolButton* FBuildButton;
    TWeekGrid* FGrid;
    TWeekChartView* FChart;
    QSplitter* FSplitter;
    QMenu* FMenu;
    int FChartMode = 0;
    bool FChartLine = false;
    // A forced build that came while the page was hidden, done when it is shown.
    bool FForcePending = false;
};

}  // namespace quintela::gui
