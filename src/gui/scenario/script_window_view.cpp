/*
 * Implements the callbacks that the executor makes on its view by forwarding each one to the page
 * that shows it. ProcessEvents limits event handling to once per FEventsInterval, measured with
 * steady_clock. LockInterface disables the other pages and the scenario list during a run, then
 * clears the timestamp so the next check repaints at once.
 */
#include "scenario/script_window_view.h"

#include <QCoreApplication>

#include "combs/combs_page.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_view.h"
#include "stats/stats_page.h"
#include "support/action_registry.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

TScriptRunView::TScriptRunView(TPageHost& host, const TScriptRunPages& pages) : FHost(host), FPages(pages) {}

void TScriptRunView::ProcessEvents() {
    const auto now = std::chrono::steady_clock::now();
    // With the default 20 ms interval, checks at 0, 5 and 12 ms handle events only at 0; the next
    // round comes at 20 ms or later. FLastEvents starts at the clock's epoch, so the first check
    // always handles events.
    if (now - FLastEvents < FEventsInterval) return;
    FLastEvents = now;
    QCoreApplication::processEvents();
}

void TScriptRunView::ShowPanels(const TScriptPanels& panels) {
    // Copies the panel fields into the scenario page's status structure field by field.
    TScriptStatus status;
    status.Cycle = panels.Cycle;
    status.Line = panels.Line;
    status.Stakes = panels.StakesMade;
    status.Text = panels.Text;
    FPages.Scenario.SetScriptStatus(status);
}

void TScriptRunView::LockInterface(bool locked) {
    // Locks the draws, combinations and statistics pages as whole widgets; on the scenario page
    // only the list is locked.
    for (TMainPage* page : {&FPages.Draws, static_cast<TMainPage*>(&FPages.Combs),
                            static_cast<TMainPage*>(&FPages.Stats)})
        page->Widget()->setEnabled(!locked);
    FPages.Scenario.List()->setEnabled(!locked);
    // The first check of a run shows the locked window at once.
    if (locked) FLastEvents = {};
    // The action enable states depend on whether a run is going, so they are recomputed here.
    FHost.Actions().UpdateAll();
}

void TScriptRunView::SelectScenarioLine(int line) { FPages.Scenario.SelectLine(line); }

void TScriptRunView::StatsViewChanged(int method, int length) { FPages.Stats.ShowViewOf(method, length); }

void TScriptRunView::CombsChanged() { FPages.Combs.ShowStore(); }

void TScriptRunView::StakesChanged(bool goToLast) { FHost.RefreshStakesGrid(true, goToLast); }

}  // namespace quintela::gui
