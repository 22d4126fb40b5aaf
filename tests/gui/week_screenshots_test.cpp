// Pictures of the "Неделя" page, the repeats window and the sum distribution for a look by
// eye, on the real archive: runs only when the variable QUINTELA_SCREENSHOTS names a folder.
#include <QDialog>
#include <QSpinBox>
#include <QTabWidget>

#include "app/engine.h"
#include "archive/draws_csv.h"
#include "gui_fixture.h"
#include "shot_folder.h"
#include "views/week_grid.h"
#include "views/week_page.h"

namespace quintela::gui::test {
namespace {

class WeekScreenshots : public TMainWindowTest {
  protected:
    // Imports the history through a temporary engine whose block ends before Open, then opens the
    // window at a fixed size so the shots share one frame.
    void OpenRealArchive() {
        {
            TEngine engine(Dir.Path());
            ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
        }
        Open();
        Window->resize(1400, 820);
        Window->ShowRestored();
    }
    TWeekPage& Page() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TWeekPage*>(part.get())) return *page;
        throw std::logic_error("no week page");
    }
};

TEST_F(WeekScreenshots, WeekPageRepeatsWindowAndSumDistribution) {
    // Without a folder there is nowhere to save, so the test skips.
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenRealArchive();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    // Row 1, column 6 makes Tuesday and number 7 the current cell that the chart follows.
    Page().Grid()->setCurrentCell(1, 6);
    SaveShot(*Window, "week-page");
    // The two chart toggles together give the by-days line chart.
    ASSERT_TRUE(Window->Actions().Trigger("ViewWeekChartMode"));
    ASSERT_TRUE(Window->Actions().Trigger("ViewWeekChartType"));
    SaveShot(*Page().Widget(), "week-page-by-days-line");
    // Depth 1 plus the calculate command forces a build of the newest draw alone.
    Page().LengthEdit()->setValue(1);
    ASSERT_TRUE(Window->Actions().Trigger("WeekStatCalc"));
    SaveShot(*Page().Widget(), "week-page-depth-1");

    // Each handler saves the dialog as it opens and then closes it with reject.
    Script.HandleDialog([](QDialog& dialog) {
        SaveShot(dialog, "repeats-window");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("AnalyzeRepeats"));
    Script.HandleDialog([](QDialog& dialog) {
        dialog.show();
        SaveShot(dialog, "sum-distribution");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("TotalSumCombs"));
}

}  // namespace
}  // namespace quintela::gui::test
