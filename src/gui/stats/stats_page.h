// The "Статистика" page: the method list (cbDrawsStatType), the window length
// (edDrawsStatLen), the statistics list (lvDrawsStat) over the engine's statistics view and
// its chart (crtDrawsStat), with the statistics and favourites commands.
#pragma once
#include <QList>
#include <memory>
#include <vector>

#include "app/main_part.h"
#include "stats/stat_draw.h"

class QAction;
class QComboBox;
class QMenu;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace quintela {
class TStatsView;
}

namespace quintela::gui {

class TFavouritesCommands;
class TStatsChartView;
class TStatsListModel;
class TVirtualListView;

class TStatsPage : public TMainPage {
  public:
    explicit TStatsPage(TPageHost& host);
    ~TStatsPage() override;

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Refresh(bool force) override;
    void ConfigChanged(int changeMask) override;

    // Recalculates the view for the page's method and window length (see the view's cache).
    void Calculate(bool force);
    // Shows what another part calculated in the engine's view (the scenario run): the method
    // and window length in the page's controls, without a calculation of the page's own, and
    // the view's rows, sort and selection in the list.
    void ShowViewOf(int method, int length);
    // Refills the method lists; with rebuild the registry is re-created first.
    void FillMethodLists(bool rebuild, bool keepSelection);

    // Other parts' commands on the selected rows (the filters) go to the top of the list's
    // context menu, followed by a separator.
    void InsertListActions(const QList<QAction*>& actions);
    // The selected rows' value rows in list order (the engine view's selection).
    std::vector<TStatDraw> SelectedRecords() const;

    QComboBox* MethodList() const { return FMethods; }
    QSpinBox* LengthEdit() const { return FLength; }
    TVirtualListView* List() const { return FList; }
    TStatsChartView* Chart() const { return FChart; }
    QMenu* ListMenu() const { return FListMenu; }
    QMenu* ChartMenu() const { return FChartMenu; }

  private:
    void CreateControls();
    void ConnectControls();
    TStatsView& View() const;
    bool CanCalculate() const;
    void BuildRegistry();
    // Columns 3-5 shown or hidden; resetWidths gives shown ones their designed width.
    void ShowPrefetchColumns(bool enabled, bool resetWidths);
    void LengthEntered();
    void TogglePrefetchs();
    void ToggleTotalLine();
    void CopySelectionToView();
    void ShowViewSelection();

    QComboBox* FMethods;
    QSpinBox* FLength;
    QToolButton* FCalcButton;
    TStatsListModel* FModel;
    TVirtualListView* FList;
    TStatsChartView* FChart;
    QSplitter* FSplitter;
    QMenu* FListMenu;
    QMenu* FChartMenu;
    std::unique_ptr<TFavouritesCommands> FFavourites;
    // A forced refresh that came while the page was hidden, done when it is shown.
    bool FForcePending = false;
    // The list is being made to show the view's selection; the view already has it.
    bool FShowingViewSelection = false;
};

}  // namespace quintela::gui
