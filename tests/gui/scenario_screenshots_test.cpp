// Pictures of the "Сценарий" page and its two dialogs for a look by eye: runs only when the
// variable QUINTELA_SCREENSHOTS names a folder, and writes PNG files there.
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "app/main_menus.h"
#include "scenario/filter_dialog.h"
#include "scenario/scenario_page.h"
#include "scenario/script_line_dialog.h"
#include "scenario_fixture.h"

namespace quintela::gui::test {
namespace {

using ScenarioScreenshots = TScenarioPageTest;

// Returns an empty string when the variable is unset, and the test treats that as the sign to
// skip.
QString ShotFolder() { return qEnvironmentVariable("QUINTELA_SCREENSHOTS"); }

void Save(QWidget& widget, const QString& name) {
    // Runs pending layout and paint events first, so the grab shows the widget after its latest
    // change rather than before it.
    QCoreApplication::processEvents();
    const QString path = QDir(ShotFolder()).filePath(name + ".png");
    // grab() renders the widget into a pixmap. A failed save counts as a test failure, and the
    // message names the path that could not be written.
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

TEST_F(ScenarioScreenshots, PageAndDialogs) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    std::vector<std::string> lines = SampleScenario();
    // These lines are added after the sample scenario so the page shows wider filter columns. The
    // last one, marked as having no built method, is selected at the end for the final filter
    // picture.
    lines.push_back("EXCL:10#SYSA|TSD1#NUMS:10,20,30#LMP:50#SC:100| | | | | | |Прогноз по системе");
    lines.push_back(
        "FULL:0#FIRST#NEX|TMF3#DIGS:100#DDV:-2;-1;0#ST:2|BSD1#PRIM:1-50;10#LLV:5#SF:1| | | | | |");
    lines.push_back("FULL:0#RAND|TSD1#SUMM:10#LMV:3#SF:1| | | | | | |Метод ещё не построен");
    OpenWith(lines);
    Window->resize(1400, 760);
    Window->ShowRestored();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    Select({1});
    // Recomputes the commands' enabled states for the selected row, so the picture shows them as a
    // user would see them.
    Window->Actions().UpdateAll();
    Save(*Window, "scenario-page");
    QMenu* menu = Window->Menus().Menu(menus::Script);
    // The menu is placed at a point given in window coordinates and mapped to the screen, then
    // grabbed while it is open.
    menu->popup(Window->mapToGlobal(QPoint(300, 30)));
    Save(*menu, "scenario-menu");
    menu->hide();

    // Both handlers are queued before the trigger that opens the modal line dialog. Clicking the
    // filter button of column 1 opens the filter dialog, and the second queued handler takes that
    // dialog.
    HandleLineDialog(
        [](TFormScript& d) {
            Save(d, "scenario-line-dialog");
            d.FilterButton(1)->click();
        },
        false);
    HandleFilterDialog([](TFormFilter& f) { Save(f, "scenario-filter-dialog"); }, false);
    Window->Actions().Trigger("ScriptEdit");

    HandleLineDialog([](TFormScript& d) { d.FilterButton(1)->click(); }, false);
    HandleFilterDialog([](TFormFilter& f) { Save(f, "scenario-filter-dialog-new"); }, false);
    Window->Actions().Trigger("ScriptAdd");

    // Selects the last appended line, the one whose method is not built, for the picture of its
    // filter dialog.
    Select({static_cast<int>(lines.size()) - 1});
    HandleLineDialog([](TFormScript& d) { d.FilterButton(1)->click(); }, false);
    HandleFilterDialog([](TFormFilter& f) { Save(f, "scenario-filter-dialog-unknown-method"); }, false);
    Window->Actions().Trigger("ScriptEdit");
}

}  // namespace
}  // namespace quintela::gui::test
