// Named commands: enabling rules, the busy counter, check marks, and failures inside commands.
#include "support/action_registry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "core/errors.h"
#include "support/dialog_script.h"

namespace quintela::gui {
namespace {

// Each test gets a fresh owner widget and registry. The registry's busy check reads BusyDepth, so
// a test marks the program busy just by setting it above zero. Script keeps the messages shown
// while the test runs, and the failure test reads them back.
struct ActionRegistryTest : ::testing::Test {
    QWidget Owner;
    int BusyDepth = 0;
    TActionRegistry Actions{&Owner, [this] { return BusyDepth > 0; }};
    TDialogScript Script;
};

// The three actions cover no rule, a rule, and UsableWhileBusy. Trigger checks the rule as it
// stands, with no UpdateAll in between: it refuses Ruled while condition is false and runs it as
// soon as condition is true, so runs reaches 1.
TEST_F(ActionRegistryTest, RulesAreEvaluatedOnUpdateAndBusyDisablesAllButTheExceptions) {
    bool condition = false;
    int runs = 0;
    QAction* plain = Actions.Add(TActionSpec("Plain", "Простая", [&] { ++runs; }));
    QAction* ruled = Actions.Add(
        TActionSpec("Ruled", "С условием", [&] { ++runs; }).EnabledWhen([&] { return condition; }));
    QAction* stop = Actions.Add(TActionSpec("Stop", "Стоп", [&] { ++runs; }).UsableWhileBusy());
    EXPECT_EQ(plain->objectName(), "Plain");
    EXPECT_EQ(Actions.Find("Ruled"), ruled);
    EXPECT_EQ(Actions.Find("Missing"), nullptr);

    Actions.UpdateAll();
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_FALSE(ruled->isEnabled());
    EXPECT_FALSE(Actions.Trigger("Ruled"));
    condition = true;
    EXPECT_TRUE(Actions.Trigger("Ruled"));
    EXPECT_EQ(runs, 1);

    // With BusyDepth 1, UpdateAll disables Plain and also Ruled, even though its condition is now
    // true, while Stop stays enabled. Trigger follows the same split, so runs goes from 1 to 2
    // only through Stop.
    BusyDepth = 1;
    Actions.UpdateAll();
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(ruled->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(Actions.Trigger("Plain"));
    EXPECT_TRUE(Actions.Trigger("Stop"));
    EXPECT_EQ(runs, 2);
}

// No UpdateAll follows the change of condition, so the action can only become enabled through the
// registry's update when the event loop falls idle.
TEST_F(ActionRegistryTest, RulesAreEvaluatedWhenTheEventLoopFallsIdle) {
    bool condition = false;
    QAction* action = Actions.Add(TActionSpec("A", "A", [] {}).EnabledWhen([&] { return condition; }));
    Actions.UpdateAll();
    ASSERT_FALSE(action->isEnabled());
    condition = true;
    // The loop waits for the timer, and that wait is the idle moment.
    QEventLoop loop;
    // A one-millisecond timer ends the loop, so the test cannot hang and still gives the loop one
    // idle pass.
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(action->isEnabled());
}

// Here the action is still enabled from the last update when it fires. The registry checks the
// rule again at trigger time, so the command does not run and the action is disabled on the spot.
TEST_F(ActionRegistryTest, AStaleEnabledActionDoesNotRunWhenItsRuleSaysNo) {
    bool condition = true;
    int runs = 0;
    QAction* action =
        Actions.Add(TActionSpec("A", "A", [&] { ++runs; }).EnabledWhen([&] { return condition; }));
    Actions.UpdateAll();
    condition = false;  // the shortcut fires before the next idle update
    action->trigger();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(action->isEnabled());
}

// The three radio actions share the group "Modes", and each check rule compares mode with its own
// index. With mode 1 only Mode1 starts checked. Triggering Mode2 sets mode to 2, and right after
// the trigger the check has moved from Mode1 to Mode2.
TEST_F(ActionRegistryTest, CheckMarksFollowTheirRulesAndRadioGroupsAreExclusive) {
    int mode = 1;
    QAction* modes[3];
    for (int i = 0; i < 3; ++i)
        modes[i] = Actions.Add(TActionSpec(QString("Mode%1").arg(i), "M", [&mode, i] {
                                   mode = i;
                               }).CheckedWhen([&mode, i] {
                                     return mode == i;
                                 }).InRadioGroup("Modes"));
    Actions.UpdateAll();
    EXPECT_TRUE(modes[1]->isChecked());
    EXPECT_TRUE(Actions.Trigger("Mode2"));
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(modes[1]->isChecked());
    EXPECT_TRUE(modes[2]->isChecked());
}

// The EQuintelaError does not leave Trigger, which still returns true. The error appears as one
// message titled "Ошибка", and each "\r" of its text has become "\n".
TEST_F(ActionRegistryTest, AFailureInsideACommandIsShownNotThrown) {
    Actions.Add(TActionSpec("Fails", "F", [] { throw EQuintelaError("Сбой!\r\rпричина"); }));
    EXPECT_TRUE(Actions.Trigger("Fails"));
    ASSERT_EQ(Script.Messages().size(), 1u);
    EXPECT_EQ(Script.Messages()[0].Title, "Ошибка");
    EXPECT_EQ(Script.Messages()[0].Text, "Сбой!\n\nпричина");
}

}  // namespace
}  // namespace quintela::gui
