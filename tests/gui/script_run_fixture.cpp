/*
 * Prepares the main window for scenario runs. It writes RunDraws sample draws, opens on the given
 * lines, fixes generation to RunNumbers with seed RunSeed, and sets the view's event interval to
 * zero. The commands are found among the window's parts, and stakes are collected by their draw. A
 * zero-interval timer calls a test action at each round of event handling until that action
 * returns true.
 */
#include "script_run_fixture.h"

#include <QDialog>
#include <QSpinBox>
#include <stdexcept>

#include "app/engine.h"
#include "combs/generate_settings.h"
#include "scenario/script_run_commands.h"

namespace quintela::gui::test {

std::vector<std::string> RunScenario() {
    // The lines are a random forecast line, an empty separator line and a line for every
    // combination.
    return {"FULL:0#RAND|TMD1#NUMS:10,20,30#LNO#SF:0| | | | | | |r", "", "FULL:0#ALL| | | | | | | |все"};
}

void TScriptRunTest::OpenForRun(const std::vector<std::string>& lines) {
    WriteDrawsFile(Dir.Path(), SampleDraws(RunDraws));
    OpenWith(lines);
    TEngine& engine = Window->Engine();
    // Generation mode, numbers and seed are set after opening but before any run, so every run
    // here starts from the same state.
    engine.Settings().Generate().Mode = GenerateOnlyChosen;
    engine.Settings().Generate().Parameters = RunNumbers;
    engine.SeedRandom(RunSeed);
    // A zero interval makes the run handle events at every check, which is what lets DuringRun act
    // mid-run.
    Commands().View().SetEventsInterval(std::chrono::milliseconds(0));
    Window->Actions().UpdateAll();
}

TScriptRunCommands& TScriptRunTest::Commands() const {
    for (const auto& part : Window->Parts())
        if (auto* commands = dynamic_cast<TScriptRunCommands*>(part.get())) return *commands;
    throw std::logic_error("no scenario run commands");
}

const TScriptExecutor& TScriptRunTest::Executor() const { return Commands().Executor(); }

std::vector<TStakeRecord> TScriptRunTest::StakeRows() const {
    std::vector<TStakeRecord> rows;
    Window->Engine().Stakes().ForEachRecord([&rows](int64_t, const TStakeRecord& r) {
        // Only records with a positive draw are kept.
        if (r.Draw > 0) rows.push_back(r);
    });
    return rows;
}

void TScriptRunTest::AnswerTestCount(int tests) {
    Script.HandleDialog([tests](QDialog& d) {
        d.findChild<QSpinBox*>(QStringLiteral("edTestCount"))->setValue(tests);
        d.accept();
    });
}

// A zero-interval timer fires at every round of event handling, so also at the run's checks.
void TScriptRunTest::DuringRun(std::function<bool()> action) {
    // Stopping and disconnecting drops any earlier action, so only the new one is connected.
    FDuringRun.stop();
    FDuringRun.disconnect();
    FDuringRun.setInterval(0);
    QObject::connect(&FDuringRun, &QTimer::timeout, [this, action = std::move(action)] {
        // The action may handle events itself; it is not entered twice.
        FDuringRun.stop();
        // The timer restarts only while the action returns false. Once it returns true the timer
        // stays stopped.
        if (!action()) FDuringRun.start();
    });
    FDuringRun.start();
}

}  // namespace quintela::gui::test
