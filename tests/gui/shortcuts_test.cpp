// Keys of the commands: a key two pages give to their own commands works on the page that
// has the focus, and nowhere else.
#include <QApplication>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <map>
#include <set>

#include "app/engine.h"
#include "combs/comb_store.h"
#include "key_press.h"
#include "scenario/scenario_page.h"
#include "scenario_fixture.h"

namespace quintela::gui::test {
namespace {

// Fixture over the scenario page test: it finds list views in the main window by object name, sets
// a multi-row selection in them, and finds which tab page an action is attached to.
class Shortcuts : public TScenarioPageTest {
  protected:
    // Returns the first list view under the window with this object name. A missing list is
    // reported with its name in the failure.
    TVirtualListView& NamedList(const char* name) const {
        auto* list = Window->findChild<TVirtualListView*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
    // The current index moves to the first given row with NoUpdate, so it is not selected by
    // itself; each row is then added as a whole-row selection. rows must not be empty, since
    // front() is read.
    static void SelectInList(TVirtualListView& list, const std::vector<int>& rows) {
        list.ClearSelection();
        list.selectionModel()->setCurrentIndex(list.model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
        for (int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The tab page an action is bound to; nullptr when it is bound to none.
    QWidget* PageOf(const QAction* action) const {
        // Each object the action is attached to is checked against the pages of both tab widgets;
        // the first one found wins. indexOf only matches a widget that is itself a tab page, not a
        // child inside one.
        for (QObject* object : action->associatedObjects())
            for (const QTabWidget* pages : {Window->LeftPages(), Window->RightPages()})
                if (auto* widget = qobject_cast<QWidget*>(object); widget && pages->indexOf(widget) >= 0)
                    return widget;
        // Also returned when the action is attached only to the window or to widgets outside the
        // tabs.
        return nullptr;
    }
};

// Every key that two or more actions share must be scoped to a focused widget and its children,
// must not be attached to the window, and must sit on a tab page, with at most one of its actions
// on each page.
TEST_F(Shortcuts, CommandsSharingAKeyHoldOnlyInsideTheirOwnPages) {
    OpenWith({});
    // Keys are grouped by their text, so equal sequences from different actions land in one entry.
    std::map<QString, std::vector<QAction*>> byKey;
    for (QAction* action : Window->Actions().All())
        for (const QKeySequence& key : action->shortcuts()) byKey[key.toString()].push_back(action);
    // Without this check, an empty action list would pass the loop below with nothing tested.
    ASSERT_GT(byKey.count(QKeySequence(Qt::CTRL | Qt::Key_Delete).toString()), 0u);
    for (const auto& [key, actions] : byKey) {
        // A key with a single action cannot clash, so none of the rules apply to it.
        if (actions.size() < 2) continue;
        std::set<QWidget*> pages;
        for (const QAction* action : actions) {
            const std::string name = key.toStdString() + " " + action->objectName().toStdString();
            EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut) << name;
            EXPECT_FALSE(action->associatedObjects().contains(Window.get())) << name << ": bound to the window";
            QWidget* page = PageOf(action);
            EXPECT_NE(page, nullptr) << name;
            // insert fails when the page is already in the set. Two unattached actions also fail
            // here, because both give nullptr.
            EXPECT_TRUE(pages.insert(page).second) << name << ": a second command of the key on its page";
        }
    }
}

// Each case starts with the combinations 0 and 2 and the scenario line 1 selected.
TEST_F(Shortcuts, KeysRunTheCommandOfThePageThatHasTheFocus) {
    // The combinations page on the left and the scenario page on the right are shown together, so
    // both lists are visible and either one can take the focus.
    OpenWith(SampleScenario());
    Window->LeftPages()->setCurrentWidget(Window->findChild<QWidget*>(QStringLiteral("tsCombs")));
    Window->RightPages()->setCurrentWidget(Page().Widget());
    ASSERT_TRUE(ShowActive(*Window));

    enum class TLines { Unchanged, Line1Deleted, Line1MovedUp };
    struct Case {
        const char* Focus;
        Qt::Key Key;
        int CombsRemoved;
        TLines Lines;
    };
    const Case cases[] = {
        {"lvCombs", Qt::Key_Delete, 2, TLines::Unchanged},
        {"lvScript", Qt::Key_Delete, 0, TLines::Line1Deleted},
        {"lvCombs", Qt::Key_Up, 0, TLines::Unchanged},
        {"lvScript", Qt::Key_Up, 0, TLines::Line1MovedUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Focus) + (c.Key == Qt::Key_Delete ? " Ctrl+Del" : " Ctrl+Up"));
        TVirtualListView& combs = NamedList("lvCombs");
        // The selections are set again on every pass because the previous case may have removed
        // combinations or moved lines.
        SelectInList(combs, {0, 2});
        Select({1});
        // Taken before the key press, so the check afterwards can compare by difference.
        const size_t combsBefore = Window->Engine().Combs().CombsCount();
        std::vector<std::string> expected = Lines();
        if (c.Lines == TLines::Line1Deleted) {
            expected.erase(expected.begin() + 1);
            Script.AnswerYesNo(true);  // the deletion asks first
        }
        if (c.Lines == TLines::Line1MovedUp) std::swap(expected[0], expected[1]);

        TVirtualListView& focus = NamedList(c.Focus);
        ASSERT_TRUE(focus.isVisible());
        focus.setFocus();
        // A key scoped to a widget and its children only fires when the focus is inside that page,
        // so the test confirms the focus landed here before pressing.
        ASSERT_EQ(QApplication::focusWidget(), &focus);
        // Enabled states are refreshed so the actions reflect the new selection before the key
        // reaches them.
        Window->Actions().UpdateAll();  // the idle moment after the selection
        PressKey(focus, c.Key, Qt::ControlModifier);

        // For the combinations Ctrl+Del case, the count must drop by exactly 2. Every other case
        // must leave it unchanged.
        EXPECT_EQ(combsBefore - Window->Engine().Combs().CombsCount(), static_cast<size_t>(c.CombsRemoved));
        EXPECT_EQ(Lines(), expected);
        // The queued yes answer must have been consumed, and no dialog may have appeared without a
        // scripted answer.
        EXPECT_TRUE(Script.AllAnswersUsed());
        EXPECT_TRUE(Script.Unexpected().empty());
    }
}

}  // namespace
}  // namespace quintela::gui::test
