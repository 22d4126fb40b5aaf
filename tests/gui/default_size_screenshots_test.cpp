// Pictures of the main window at its designed size on the real archive, where long texts
// meet narrow places: the applied-filters list, the method list, the scenario page's bar;
// and the dialogs whose texts come from Qt. Taken only when QUINTELA_SCREENSHOTS is set.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QTabWidget>

#include "archive/draws_csv.h"
#include "combs/generate_dialog.h"
#include "scenario/scenario_page.h"
#include "shot_folder.h"
#include "stats_fixture.h"
#include "support/virtual_list_view.h"

namespace quintela::gui::test {
namespace {

using DefaultSizeScreenshots = TStatsPageTest;

TEST_F(DefaultSizeScreenshots, PagesAndQtDialogs) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    OpenWithDraws(0);
    Window->ShowRestored();

    // Two statistic filters and a deletion fill the applied-filters list.
    Window->LeftPages()->setCurrentWidget(Window->findChild<QWidget*>(QStringLiteral("tsCombs")));
    auto& stats = *Window->findChild<TVirtualListView*>(QStringLiteral("lvDrawsStat"));
    for (const char* code : {"NUMS", "EVEN"}) {
        ASSERT_TRUE(SelectMethod(code));
        Window->Actions().Trigger("DrawsStatCalc");
        stats.SelectRow(0);
        Window->Actions().Trigger("StatFilter_Include");
    }
    auto& combs = *Window->findChild<TVirtualListView*>(QStringLiteral("lvCombs"));
    combs.SelectRow(3);
    Window->Actions().Trigger("CombsDelSelected");
    // The longest method name in the statistics page's list.
    int longest = 0;
    for (int i = 1; i < Methods().count(); ++i)
        if (Methods().itemText(i).size() > Methods().itemText(longest).size()) longest = i;
    Methods().setCurrentIndex(longest);
    SaveShot(*Window, "default-combs-and-stats");

    Methods().showPopup();
    SaveShot(*Methods().view()->window(), "default-method-list-open");
    Methods().hidePopup();

    for (const auto& part : Window->Parts())
        if (auto* scenario = dynamic_cast<TScenarioPage*>(part.get()))
            Window->RightPages()->setCurrentWidget(scenario->Widget());
    SaveShot(*Window, "default-scenario");

    Script.HandleDialog([](QDialog& dialog) {
        dialog.show();
        SaveShot(dialog, "generate-dialog");
        dialog.reject();
    });
    Window->Actions().Trigger("CombsGen");

    QFileDialog files(Window.get(), QStringLiteral("Сохранить"), Dir.Path().string().c_str(),
                      QStringLiteral("Комбинации (*.txt)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    SaveShot(files, "file-dialog");
}

}  // namespace
}  // namespace quintela::gui::test
