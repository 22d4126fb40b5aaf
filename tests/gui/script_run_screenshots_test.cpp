// Pictures of the "Сценарий" page in the middle of a run and after a test, for a look by eye.
#include <QTabWidget>

#include "app/script_executor.h"
#include "scenario/scenario_page.h"
#include "script_run_fixture.h"
#include "shot_folder.h"

namespace quintela::gui::test {
namespace {

using ScriptRunScreenshots = TScriptRunTest;

TEST_F(ScriptRunScreenshots, PageDuringARunAndAfterATest) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenForRun(RunScenario());
    Window->resize(1400, 760);
    Window->ShowRestored();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    AnswerTestCount(3);
    DuringRun([&] {
        if (!Executor().Running() || Executor().Panels().Cycle != 2 || Executor().Panels().StakesMade < 30)
            return false;
        SaveShot(*Window, "script-run-during");
        return true;
    });
    ASSERT_TRUE(Window->Actions().Trigger("ScriptTest"));
    SaveShot(*Window, "script-run-after-test");
}

}  // namespace
}  // namespace quintela::gui::test
