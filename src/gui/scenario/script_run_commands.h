// The run commands of the working scenario: the forecast (ScriptRun), the test over the last
// draws (ScriptTest) and the stop (ScriptStop), on the "Сценарии" menu and the scenario
// page's toolbar. The run happens on the window's thread; the window is its view.
#pragma once
#include <memory>
#include <optional>

#include "app/main_part.h"
#include "scenario/script_window_view.h"

namespace quintela {
class TScriptExecutor;
}

namespace quintela::gui {

class TScriptRunCommands : public TMainPart {
  public:
    TScriptRunCommands(TPageHost& host, const TScriptRunPages& pages);
    ~TScriptRunCommands() override;

    void CreateActions() override;
    // During a run the window closes only after the stop was asked for and confirmed; it
    // closes when the run has ended.
    bool QueryClose() override;

    TScriptRunView& View() const { return *FView; }
    const TScriptExecutor& Executor() const { return *FExecutor; }

  private:
    bool CanStart() const;
    // A forecast without tests, a test with them.
    void Execute(std::optional<int> tests);
    void Test();
    // The stop question; true when the stop was asked for.
    bool AskStop();

    TScenarioPage& FScenario;
    std::unique_ptr<TScriptRunView> FView;
    std::unique_ptr<TScriptExecutor> FExecutor;
};

}  // namespace quintela::gui
