// The scenario run from the window: the commands, their rules, the forecast and the test with
// the window as the run's view, the stop, and closing the window during a run.
#include <QLabel>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/script_executor.h"
#include "combs/generate_settings.h"
#include "core/text_forms.h"
#include "key_press.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "scenario/script_run_commands.h"
#include "stakes/rating_cells.h"
#include "stakes/ratings.h"
#include "stats/stat_list.h"
#include "stats/stats_view.h"
#include "script_run_fixture.h"
#include "support/button_bar.h"
#include "support/count_dialog.h"

namespace quintela::gui::test {
namespace {

using ScriptRun = TScriptRunTest;

// The stop command asks this question. Tests compare it with the recorded questions.
const QString StopQuestion = QStringLiteral("Остановить выполнение сценария?");
// One forecast pass makes 24 stakes, and a test over n draws makes n times 24.
constexpr int StakesPerPass = 3 + 21;  // three random stakes, C(7,5) of the whole list

// What identifies a stake, for comparing two runs.
std::vector<std::string> StakeTexts(const std::vector<TStakeRecord>& stakes) {
    // Joins kind, draw, selection, the numbers separated by ';' and the comment into one line per
    // stake. Two runs then compare as string lists, and a mismatch prints readable lines.
    std::vector<std::string> texts;
    for (const TStakeRecord& s : stakes)
        texts.push_back(std::to_string(s.Kind) + " " + std::to_string(s.Draw) + " " + std::to_string(s.Selection) +
                        " [" + NumberSetToText(s.Numbers, ";") + "] " + StakeComment(s));
    return texts;
}

std::vector<int> StakeDraws(const std::vector<TStakeRecord>& stakes) {
    std::vector<int> draws;
    for (const TStakeRecord& s : stakes) draws.push_back(s.Draw);
    return draws;
}

// Repeats each value in place: Repeated({1, 2}, 2) gives {1, 1, 2, 2}, which matches stakes
// grouped by draw in record order.
std::vector<int> Repeated(std::vector<int> values, int times) {
    std::vector<int> out;
    for (int v : values) out.insert(out.end(), static_cast<size_t>(times), v);
    return out;
}

// Each of the three run commands is checked for its caption, shortcut and status tip, for being in
// the Script menu, and for being the default action of some tool button on the page bar.
TEST_F(ScriptRun, CommandsSitOnTheMenuAndThePageBarWithTheirKeysAndHints) {
    OpenForRun(RunScenario());
    struct Case {
        const char* Name;
        const char* Caption;
        QKeySequence Shortcut;
        const char* Hint;
    };
    const Case cases[] = {
        {"ScriptRun", "Прогноз", QKeySequence(Qt::Key_F10), "Выполнить сценарий для текущего тиража и смещения"},
        {"ScriptTest", "Тест", QKeySequence(Qt::CTRL | Qt::Key_F10),
         "Тестирование сценария на основе результатов предыдуших тиражей"},
        {"ScriptStop", "Стоп", QKeySequence(Qt::CTRL | Qt::Key_X), "Остановить выполнение сценария"},
    };
    const QList<QAction*> menu = Window->Menus().Menu(menus::Script)->actions();
    std::vector<QAction*> onBar;
    // The page bar is read through its tool buttons' default actions.
    for (const QToolButton* button : Page().ToolBar()->findChildren<QToolButton*>())
        onBar.push_back(button->defaultAction());
    for (const Case& c : cases) {
        QAction* action = Action(c.Name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.Caption)) << c.Name;
        EXPECT_EQ(action->shortcut(), c.Shortcut) << c.Name;
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.Hint)) << c.Name;
        EXPECT_TRUE(menu.contains(action)) << c.Name;
        EXPECT_NE(std::find(onBar.begin(), onBar.end(), action), onBar.end()) << c.Name;
    }
}

TEST_F(ScriptRun, StartNeedsScenarioLinesAndDraws) {
    struct Case {
        std::vector<std::string> Lines;
        int Draws;
        bool CanStart;
    };
    // A lone empty line still counts as a row, so starting is allowed. No lines, or no draws,
    // disables both forecast and test.
    const Case cases[] = {
        {RunScenario(), RunDraws, true},
        {{""}, RunDraws, true},  // a separator is a row
        {{}, RunDraws, false},
        {RunScenario(), 0, false},
    };
    for (const Case& c : cases) {
        // Each case reopens the window on freshly written scenario and draw files, so the enabled
        // states are those at start.
        Close();
        WriteScenarioFile(DataFile(".lss"), c.Lines);
        WriteDrawsFile(Dir.Path(), SampleDraws(c.Draws));
        Open();
        const std::string name = std::to_string(c.Lines.size()) + " lines, " + std::to_string(c.Draws) + " draws";
        EXPECT_EQ(Enabled("ScriptRun"), c.CanStart) << name;
        EXPECT_EQ(Enabled("ScriptTest"), c.CanStart) << name;
        EXPECT_FALSE(Enabled("ScriptStop")) << name << ": nothing runs";
    }
}

// Everything but the stop is disabled while the run goes on, the three pages and the scenario
// list are locked, and all comes back afterwards.
TEST_F(ScriptRun, WhileRunningOnlyTheStopIsUsableAndThePagesAreLocked) {
    OpenForRun(RunScenario());
    // The three tab pages are found by object name, and the scenario list widget is added to them.
    const std::vector<QWidget*> locked = {Window->findChild<QWidget*>(QStringLiteral("tsDraws")),
                                          Window->findChild<QWidget*>(QStringLiteral("tsCombs")),
                                          Window->findChild<QWidget*>(QStringLiteral("tsDrawsStat")), &List()};
    for (QWidget* w : locked) ASSERT_NE(w, nullptr);
    std::vector<QString> enabledDuring;
    std::vector<bool> lockedDuring;
    DuringRun([&] {
        // Waits until the run is inside a line before sampling, so the states are taken mid-run.
        if (!Executor().Running() || Executor().Panels().Line == 0) return false;
        // Recomputes the states under the running run before they are read.
        Window->Actions().UpdateAll();
        for (QAction* a : Window->Actions().All())
            if (a->isEnabled()) enabledDuring.push_back(a->objectName());
        for (QWidget* w : locked) lockedDuring.push_back(!w->isEnabled());
        return true;
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptRun"));
    EXPECT_EQ(enabledDuring, std::vector<QString>{QStringLiteral("ScriptStop")});
    EXPECT_EQ(lockedDuring, std::vector<bool>(locked.size(), true));
    // Trigger returns only after the run has ended, so by now every locked widget must be enabled
    // again.
    for (QWidget* w : locked) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(Enabled("ScriptStop"));
    EXPECT_TRUE(Enabled("ScriptRun"));
    EXPECT_TRUE(Enabled("CombsGen"));
}

// An engine without a window set up as OpenForRun sets up the window's.
void PrepareHeadless(TEngine& engine) {
    // The order matters: draws are appended before statistics are built, and the stakes file is
    // opened before it is loaded.
    for (const TDrawRec& draw : SampleDraws(RunDraws)) engine.Archive().AppendDraw(draw);
    engine.Stats().Build();
    engine.Combs().ReserveAll();
    engine.Stakes().Open(engine.DataFile(".lsk"));
    // ASSERT in a void helper returns from the helper only, so the calling test must not rely on a
    // prepared engine after a failure.
    ASSERT_TRUE(engine.Stakes().LoadAtStartup());
    engine.Settings().Generate().Mode = GenerateOnlyChosen;
    engine.Settings().Generate().Parameters = RunNumbers;
    engine.SeedRandom(RunSeed);
}

// Produces one string per rating row, with its cells joined by '|', so two ratings compare as
// text.
std::vector<std::string> RatingTexts(const TRatings& ratings) {
    std::vector<std::string> texts;
    for (int row = 0; row < ratings.Count(); ++row) {
        std::string text;
        for (int column = 0; column < RatingColumnCount; ++column) text += ratings.CellText(row, column) + "|";
        texts.push_back(text);
    }
    return texts;
}

// The window's forecast is the headless executor's with the same seed, stake for stake.
TEST_F(ScriptRun, ForecastMakesTheStakesOfTheHeadlessRunAndShowsItsPanels) {
    OpenForRun(RunScenario());
    ASSERT_TRUE(Window->Actions().Trigger("ScriptRun"));
    const std::vector<TStakeRecord> windowStakes = StakeRows();
    // A forecast is one pass, so exactly 24 stakes are expected.
    ASSERT_EQ(windowStakes.size(), static_cast<size_t>(StakesPerPass));

    // The headless engine gets its own temporary folder, so it shares no files with the window's
    // engine.
    const quintela::test::TTempDir otherDir;
    TEngine engine(otherDir.Path());
    PrepareHeadless(engine);
    TSilentScriptRunView silent;
    TScriptExecutor headless(engine, silent);
    headless.Run(RunScenario());
    std::vector<TStakeRecord> headlessStakes;
    engine.Stakes().ForEachRecord([&](int64_t, const TStakeRecord& r) {
        if (r.Draw > 0) headlessStakes.push_back(r);
    });
    EXPECT_EQ(StakeTexts(windowStakes), StakeTexts(headlessStakes));
    // All 24 forecast stakes are for draw RunDraws + 1 = 21, the draw after the last one in the
    // archive.
    EXPECT_EQ(StakeDraws(windowStakes), Repeated({RunDraws + 1}, StakesPerPass));

    EXPECT_EQ(Page().StatusPanelText(1), "Цикл: 0");
    EXPECT_EQ(Page().StatusPanelText(2), "Строка: 0") << "outside a line after the run";
    EXPECT_EQ(Page().StatusPanelText(3), QStringLiteral("Ставок: %1").arg(StakesPerPass));
    EXPECT_EQ(Page().StatusPanelText(4), "Сценарий завершен!");
    EXPECT_FALSE(Page().RunSummary()->isHidden());
    // The four filter sets are the first line's three variants plus the last line.
    EXPECT_TRUE(Page().RunSummary()->text().startsWith(
        QStringLiteral("Наборов фильтров: 4, ставок сделано: %1, проверено: 0").arg(StakesPerPass)))
        << Page().RunSummary()->text().toStdString();
    EXPECT_EQ(List().SelectedRows(), std::vector<int>{}) << "the run clears its line selection";
    // After the run the combination list is the 21 of the last line.
    EXPECT_EQ(Window->Engine().Combs().CombsCount(), 21u) << "the list of the last line";

    // The statistics page shows the last variant's method and window and the view's rows.
    auto* statsPage = Window->findChild<QWidget*>(QStringLiteral("tsDrawsStat"));
    ASSERT_NE(statsPage, nullptr);
    auto* methods = statsPage->findChild<QComboBox*>(QStringLiteral("cbDrawsStatType"));
    auto* length = statsPage->findChild<QSpinBox*>(QStringLiteral("edDrawsStatLen"));
    auto* rows = statsPage->findChild<TVirtualListView*>(QStringLiteral("lvDrawsStat"));
    ASSERT_TRUE(methods && length && rows);
    EXPECT_EQ(methods->currentData().toInt(), Window->Engine().Stats().FindByCode("NUMS"));
    // The window is 30, the last of the first line's variants 10, 20 and 30.
    EXPECT_EQ(length->value(), 30);
    const TStatsView& view = Window->Engine().StatsView();
    EXPECT_GT(view.RowCount(), 0);
    EXPECT_EQ(rows->model()->rowCount(), view.RowCount());
    EXPECT_EQ(rows->ListModel()->SortColumn(), view.SortColumn());
}

TEST_F(ScriptRun, TestAsksForTheCountRunsThatManyCyclesAndRestoresTheOffset) {
    OpenForRun(RunScenario());
    // Offset 5 is set before the test, and it must be back at 5 afterwards.
    Window->Engine().Archive().SetDrawsOffset(5);
    Script.HandleDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "FormTestCnt");
        EXPECT_EQ(d.windowTitle(), "Количество тестов");
        auto* count = d.findChild<QSpinBox*>(QStringLiteral("edTestCount"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->minimum(), 1);
        // With 20 draws the count ranges from 1 to 19 and starts at 10.
        EXPECT_EQ(count->maximum(), RunDraws - 1);
        EXPECT_EQ(count->value(), 10);
        EXPECT_EQ(count->toolTip(),
                  "Укажите количество последних тиражей, на которых будет производится тестирование");
        count->setValue(3);
        d.accept();
    });
    std::vector<int> cycles;
    DuringRun([&] {
        // Once cycles have been seen and the run has ended, returning true stops the timer.
        if (!Executor().Running()) return !cycles.empty();  // the dialog handles events before the run
        const int cycle = Executor().Panels().Cycle;
        if (cycles.empty() || cycles.back() != cycle) cycles.push_back(cycle);
        return false;
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptTest"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_EQ(cycles, (std::vector<int>{0, 1, 2, 3}));
    const std::vector<TStakeRecord> stakes = StakeRows();
    // A count of 3 tests offsets 3, 2 and 1, which gives draws 18, 19 and 20 with 24 stakes each:
    // 72 in total.
    EXPECT_EQ(StakeDraws(stakes), Repeated({RunDraws - 2, RunDraws - 1, RunDraws}, StakesPerPass))
        << "the draws after the offsets 3, 2, 1";
    for (const TStakeRecord& s : stakes) EXPECT_EQ(s.Checked, 1) << "checked after each line";
    EXPECT_EQ(Window->Engine().Archive().DrawsOffset(), 5);
    EXPECT_EQ(Page().StatusPanelText(1), "Цикл: 0");
    EXPECT_EQ(Page().StatusPanelText(4), "Сценарий завершен!");
    // Three cycles of four filter sets make 12 sets, and 72 stakes are both made and checked.
    EXPECT_TRUE(Page().RunSummary()->text().startsWith(
        QStringLiteral("Наборов фильтров: 12, ставок сделано: %1, проверено: %1").arg(3 * StakesPerPass)))
        << Page().RunSummary()->text().toStdString();
}

// A test from the window and one without it, with the same seed, make the same checked
// stakes and the same rating.
TEST_F(ScriptRun, TestMakesTheStakesAndTheRatingOfTheHeadlessRun) {
    OpenForRun(RunScenario());
    AnswerTestCount(3);
    ASSERT_TRUE(Window->Actions().Trigger("ScriptTest"));
    const std::vector<TStakeRecord> windowStakes = StakeRows();
    ASSERT_EQ(windowStakes.size(), static_cast<size_t>(3 * StakesPerPass));

    const quintela::test::TTempDir otherDir;
    TEngine engine(otherDir.Path());
    PrepareHeadless(engine);
    TSilentScriptRunView silent;
    TScriptExecutor headless(engine, silent);
    headless.Test(RunScenario(), 3);
    std::vector<TStakeRecord> headlessStakes;
    engine.Stakes().ForEachRecord([&](int64_t, const TStakeRecord& r) {
        if (r.Draw > 0) headlessStakes.push_back(r);
    });
    EXPECT_EQ(StakeTexts(windowStakes), StakeTexts(headlessStakes));
    // A non-empty rating is required, so that the equal texts are not just two empty lists.
    ASSERT_GT(engine.Ratings().Count(), 0);
    EXPECT_EQ(RatingTexts(Window->Engine().Ratings()), RatingTexts(engine.Ratings()));
}

TEST_F(ScriptRun, CancelledTestCountRunsNothing) {
    OpenForRun(RunScenario());
    // Rejecting the count dialog ends the command before any run.
    Script.HandleDialog([](QDialog& d) { d.reject(); });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptTest"));
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_TRUE(StakeRows().empty());
    EXPECT_TRUE(Page().RunSummary()->isHidden());
    // An empty fourth panel shows that no run reported an end.
    EXPECT_EQ(Page().StatusPanelText(4), "");
}

// The stop is asked for once the second cycle of a three-draw test has moved the offset: Yes
// ends the test there, with the offset left at the draw being tested; No lets it run to the
// end.
TEST_F(ScriptRun, StopIsAskedAndOnYesEndsTheTestWhereItWas) {
    // On Yes, only the 24 stakes for draw 18 remain and the offset stays at 2. On No, all 72
    // stakes are made and the offset ends at 0.
    struct Case {
        bool Yes;
        std::vector<int> StakeDraws;
        int OffsetAfter;
    };
    const Case cases[] = {
        {true, Repeated({RunDraws - 2}, StakesPerPass), 2},
        {false, Repeated({RunDraws - 2, RunDraws - 1, RunDraws}, StakesPerPass), 0},
    };
    for (const Case& c : cases) {
        Close();
        // Removing the stakes file makes each case count only its own stakes.
        std::filesystem::remove(DataFile(".lsk"));
        OpenForRun(RunScenario());
        AnswerTestCount(3);
        bool stopRan = false;
        DuringRun([&] {
            // Acts only once the test has moved the offset to 2. The answer is queued before the
            // stop because the question is modal.
            if (!Executor().Running() || Window->Engine().Archive().DrawsOffset() != 2) return false;
            Script.AnswerYesNo(c.Yes);
            // The trigger's result is kept and checked after the test has ended.
            stopRan = Window->Actions().Trigger("ScriptStop");
            return true;
        });
        ASSERT_TRUE(Window->Actions().Trigger("ScriptTest"));
        EXPECT_TRUE(stopRan) << c.Yes;
        // Exactly one question is asked, whether the answer is Yes or No.
        ASSERT_EQ(Script.Questions().size(), 1u) << c.Yes;
        EXPECT_EQ(Script.Questions()[0].Text, StopQuestion);
        EXPECT_EQ(StakeDraws(StakeRows()), c.StakeDraws) << c.Yes;
        EXPECT_EQ(Window->Engine().Archive().DrawsOffset(), c.OffsetAfter) << c.Yes;
        EXPECT_FALSE(Executor().Running());
        EXPECT_EQ(Page().StatusPanelText(1), "Цикл: 0");
        EXPECT_FALSE(Enabled("ScriptStop"));
        EXPECT_TRUE(Enabled("ScriptTest"));
        Script.ClearRecords();
    }
}

// F10 starts the forecast and Ctrl+X, the key of the one command usable during a run, stops it.
TEST_F(ScriptRun, KeysStartAndStopARun) {
    OpenForRun(RunScenario());
    // The window must be shown and active for the simulated key presses to reach its shortcuts.
    ASSERT_TRUE(ShowActive(*Window));
    bool stopKeyPressed = false;
    DuringRun([&] {
        if (!Executor().Running() || Executor().Panels().Line == 0) return false;
        Script.AnswerYesNo(true);
        // Ctrl+X reaches the stop command during the run because stop is the only enabled command.
        PressKey(*Window, Qt::Key_X, Qt::ControlModifier);
        stopKeyPressed = true;
        return true;
    });
    PressKey(*Window, Qt::Key_F10);
    EXPECT_TRUE(stopKeyPressed) << "the forecast ran";
    ASSERT_EQ(Script.Questions().size(), 1u);
    EXPECT_EQ(Script.Questions()[0].Text, StopQuestion);
    EXPECT_TRUE(Script.AllAnswersUsed());
    // The Yes answer ended the forecast before it made all 24 stakes.
    EXPECT_LT(StakeRows().size(), static_cast<size_t>(StakesPerPass));
    EXPECT_FALSE(Executor().Running());
}

// Closing the window during a run asks for the stop; on Yes the window closes once the run
// has ended, on No it stays and the run goes on.
TEST_F(ScriptRun, ClosingTheWindowDuringARunGoesThroughTheStop) {
    // Each answer runs in a fresh window with its stakes file removed.
    for (const bool yes : {true, false}) {
        Close();
        std::filesystem::remove(DataFile(".lsk"));
        OpenForRun(RunScenario());
        Window->ShowRestored();
        DuringRun([&] {
            if (!Executor().Running() || Executor().Panels().Line == 0) return false;
            Script.AnswerYesNo(yes);
            // close() is refused while the run goes on, whatever the answer.
            EXPECT_FALSE(Window->close()) << "not while the run goes on";
            return true;
        });
        ASSERT_TRUE(Window->Actions().Trigger("ScriptRun"));
        ASSERT_EQ(Script.Questions().size(), 1u) << yes;
        EXPECT_EQ(Script.Questions()[0].Text, StopQuestion);
        // On Yes the pass is cut short, with fewer than 24 stakes. On No the pass completes.
        EXPECT_EQ(StakeRows().size() < static_cast<size_t>(StakesPerPass), yes);
        // Lets the pending close be handled: on Yes the window is now hidden, on No it stays
        // visible.
        QCoreApplication::processEvents();
        EXPECT_EQ(Window->isVisible(), !yes) << yes;
        Script.ClearRecords();
    }
}

}  // namespace
}  // namespace quintela::gui::test
