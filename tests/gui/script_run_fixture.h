// The main window with twenty draws, a working scenario and a working list of only a few
// numbers' combinations, ready to run the scenario from its commands; and a way to act in
// the middle of a run, at the run's event handling.
#pragma once
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "stakes/stake_record.h"

namespace quintela {
class TScriptExecutor;
}

namespace quintela::gui {
class TScriptRunCommands;
}

namespace quintela::gui::test {

inline constexpr int RunDraws = 20;
inline constexpr uint32_t RunSeed = 7;
inline constexpr const char* RunNumbers = "1,2,3,4,5,6,7";

// A random stake per variant of its filter (three) and every combination of seven numbers.
std::vector<std::string> RunScenario();

class TScriptRunTest : public TScenarioPageTest {
  protected:
    // Opens the window on the lines with the generation of RunNumbers and the seed RunSeed;
    // the run handles the events at every check.
    void OpenForRun(const std::vector<std::string>& lines);

    TScriptRunCommands& Commands() const;
    const TScriptExecutor& Executor() const;
    std::vector<TStakeRecord> StakeRows() const;

    // Queues the answer of the test count dialog.
    void AnswerTestCount(int tests);
    // Calls the action at each round of the run's event handling until it returns true.
    void DuringRun(std::function<bool()> action);

  private:
    QTimer FDuringRun;
};

}  // namespace quintela::gui::test
