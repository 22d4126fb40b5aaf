// The commands of the "Рейтинг" menu and of the rating list's context menu: recompute, CSV
// export, lines into the scenario, the efficiency mode of the columns "E0" ... "E5" and the
// three graphs.
#pragma once
#include <functional>

#include "app/main_part.h"
#include "graphs/graph_model.h"

class QAction;

namespace quintela::gui {

class TRatingsPage;

class TRatingsCommands : public TMainPart {
  public:
    // scenarioPage: the page shown after lines were added to the working scenario.
    TRatingsCommands(TPageHost& host, TRatingsPage& page, TMainPage& scenarioPage)
        : TMainPart(host), FPage(page), FScenarioPage(scenarioPage) {}

    void CreateActions() override;

  private:
    void AddAction(QAction* action);
    void AddEffModes();
    void AddGraphs();
    bool HasSelection() const;
    void ExportCsv();
    void AddToScript();
    void SetEffMode(int mode);
    void ShowGraph(const char* caption, const std::function<TGraphModel()>& build);
    void ShowStakesGraph(bool profits);
    void ShowMatchesGraph();

    TRatingsPage& FPage;
    TMainPage& FScenarioPage;
};

}  // namespace quintela::gui
