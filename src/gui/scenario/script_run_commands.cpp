/*
 * Registers the forecast, test and stop commands of a scenario run and drives the executor. The
 * constructor builds the run view over the pages and hands it to the executor. ScriptRun and
 * ScriptTest both reach Execute, which clears the summary, runs the executor synchronously,
 * reports any exception in an error box and then shows the executor's summary. The stop command
 * and window closing share AskStop.
 */
#include "scenario/script_run_commands.h"

#include <QAction>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/script_executor.h"
#include "app/script_run_summary.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "support/action_registry.h"
#include "support/button_bar.h"
#include "support/count_dialog.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

// FExecutor is given *FView, so FView must stay declared before FExecutor for the initialization
// order to hold.
TScriptRunCommands::TScriptRunCommands(TPageHost& host, const TScriptRunPages& pages)
    : TMainPart(host),
      FScenario(pages.Scenario),
      FView(std::make_unique<TScriptRunView>(host, pages)),
      FExecutor(std::make_unique<TScriptExecutor>(host.Engine(), *FView)) {}

// Defaulted here, where TScriptExecutor is a complete type, because the header only
// forward-declares it for the unique_ptr.
TScriptRunCommands::~TScriptRunCommands() = default;

void TScriptRunCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    const auto add = [&](TActionSpec command, const QString& hint) {
        QAction* action = actions.Add(std::move(command));
        action->setStatusTip(hint);
        // The tooltip repeats the status-bar hint.
        action->setToolTip(action->statusTip());
        return action;
    };
    // Both start commands share one enable rule.
    const auto canStart = [this] { return CanStart(); };
    QAction* run =
        add(TActionSpec(QStringLiteral("ScriptRun"), Ui("Прогноз"), [this] { Execute(std::nullopt); })
                .EnabledWhen(canStart)
                .WithShortcut(Qt::Key_F10),
            Ui("Выполнить сценарий для текущего тиража и смещения"));
    QAction* test = add(TActionSpec(QStringLiteral("ScriptTest"), Ui("Тест"), [this] { Test(); })
                            .EnabledWhen(canStart)
                            .WithShortcut(Qt::CTRL | Qt::Key_F10),
                        Ui("Тестирование сценария на основе результатов предыдуших тиражей"));
    // The one command of a run: the busy counter is up all the time it can be used.
    QAction* stop =
        add(TActionSpec(QStringLiteral("ScriptStop"), Ui("Стоп"), [this] { AskStop(); })
                .EnabledWhen([this] { return FExecutor->Running() && !FExecutor->StopRequested(); })
                .WithShortcut(Qt::CTRL | Qt::Key_X)
                .UsableWhileBusy(),
            Ui("Остановить выполнение сценария"));

    TMainMenus& menus = Host().Menus();
    menus.AddSeparator(menus::Script);
    FScenario.ToolBar()->AddSeparator();
    // Each of the three commands goes both on the Script menu and on the scenario toolbar, after
    // the separators added just above.
    for (QAction* action : {run, test, stop}) {
        menus.Add(menus::Script, action);
        FScenario.ToolBar()->AddAction(action);
    }
}

bool TScriptRunCommands::CanStart() const {
    TEngine& engine = Host().Engine();
    // Starting needs at least one scenario line and a non-empty draws archive.
    return engine.Scenario().Count() > 0 && !engine.Archive().Empty();
}

void TScriptRunCommands::Test() {
    const std::optional<int> tests =
        AskCount(Host().Window(), TestCountQuestion(Host().Engine().Archive().Count()));
    // A cancelled question (no value) or a count of zero or less starts nothing.
    if (tests && *tests > 0) Execute(*tests);
}

void TScriptRunCommands::Execute(std::optional<int> tests) {
    // The scenario lines are copied into a local vector before the run starts.
    const std::vector<std::string> lines = Host().Engine().Scenario().Lines();
    // Clears the previous run's summary before the new run starts.
    FScenario.ShowRunSummary({});
    try {
        if (tests)
            FExecutor->Test(lines, *tests);
        else
            FExecutor->Run(lines);
    } catch (const std::exception& e) {
        // Control goes on to the summary after the error box, so the summary is shown for a failed
        // run too.
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
    FScenario.ShowRunSummary(ToQ(ScriptRunSummaryText(FExecutor->Summary())));
}

bool TScriptRunCommands::AskStop() {
    if (!AskConfirmation(Host().Window(), Ui("Остановить выполнение сценария?"))) return false;
    // The run may have ended while the question was open.
    if (FExecutor->Running()) FExecutor->RequestStop();
    // Refreshes the enable states so that ScriptStop greys out once the stop has been requested.
    Host().Actions().UpdateAll();
    return true;
}

bool TScriptRunCommands::QueryClose() {
    // The window closes at once when nothing is running or a stop is already pending; otherwise
    // the user is asked, and a refusal keeps the window open.
    if (!FExecutor->Running() || FExecutor->StopRequested()) return true;
    return AskStop();
}

}  // namespace quintela::gui
