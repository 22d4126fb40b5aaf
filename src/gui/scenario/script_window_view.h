// The main window as the view of a scenario run: the scenario page's panels and line, the
// statistics and combination pages following the engine, the stakes grid, the pages locked
// while the run goes on, and the user's events handled at the executor's checks.
#pragma once
#include <chrono>

#include "app/script_run_view.h"

namespace quintela::gui {

class TCombsPage;
class TMainPage;
class TPageHost;
class TScenarioPage;
class TStatsPage;

// The pages a run shows its work on or locks.
struct TScriptRunPages {
    TMainPage& Draws;
    TStatsPage& Stats;
    TCombsPage& Combs;
    TScenarioPage& Scenario;
};

class TScriptRunView : public IScriptRunView {
  public:
    TScriptRunView(TPageHost& host, const TScriptRunPages& pages);

    void ProcessEvents() override;
    void ShowPanels(const TScriptPanels& panels) override;
    void LockInterface(bool locked) override;
    void SelectScenarioLine(int line) override;
    void StatsViewChanged(int method, int length) override;
    void CombsChanged() override;
    void StakesChanged(bool goToLast) override;

    // The least time between two rounds of event handling, so that a long walk is not slowed
    // by repaints; zero handles the events at every check.
    void SetEventsInterval(std::chrono::milliseconds interval) { FEventsInterval = interval; }

  private:
    TPageHost& FHost;
    TScriptRunPages FPages;
    std::chrono::milliseconds FEventsInterval{20};
    std::chrono::steady_clock::time_point FLastEvents{};
};

}  // namespace quintela::gui
