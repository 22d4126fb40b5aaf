// What a scenario run shows as it goes. The window answers each call by bringing its lists and
// panels up to date; without a window nothing needs doing.
#pragma once
#include <string>

namespace quintela {

// The scenario page's status panels.
struct TScriptPanels {
    int Cycle = 0;       // "Цикл: %d"
    int Line = 0;        // "Строка: %d": the line number from 1, 0 outside a line
    int StakesMade = 0;  // "Ставок: %d"
    std::string Text;    // the fourth panel
};

class IScriptRunView {
  public:
    virtual ~IScriptRunView() = default;
    // Pending user events are handled: the stop command can be chosen here.
    virtual void ProcessEvents() {}
    virtual void ShowPanels(const TScriptPanels&) {}
    // While locked, the pages of the draws, the combinations and the statistics and the
    // scenario list take no input.
    virtual void LockInterface(bool) {}
    // The line being run is selected in the scenario list; -1 clears the selection.
    virtual void SelectScenarioLine(int) {}
    // The statistics view was recalculated for a registry entry and window length, or its
    // sort or selection changed.
    virtual void StatsViewChanged(int /*method*/, int /*length*/) {}
    virtual void CombsChanged() {}
    // Stakes were appended or the file changed: the grid follows, going to its last row when
    // asked.
    virtual void StakesChanged(bool /*goToLast*/) {}
};

// The view of a run without a window.
class TSilentScriptRunView : public IScriptRunView {};

}  // namespace quintela
