// Pictures of the statistics page and its windows for a look by eye, on the real archive:
// runs only when the variable QUINTELA_SCREENSHOTS names a folder, and writes PNG files there.
#include <QCoreApplication>
#include <QDir>
#include <QSpinBox>
#include <QTreeWidget>

#include "archive/draws_csv.h"
#include "stats/form_manager.h"
#include "stats_fixture.h"

namespace quintela::gui::test {
namespace {

using StatsScreenshots = TStatsPageTest;

// Read again on each call, so the test and every Save use the same folder; an empty value means
// the test is skipped.
QString ShotFolder() { return qEnvironmentVariable("QUINTELA_SCREENSHOTS"); }

// Pumps events three times, grabs the widget and writes it to the folder as name plus ".png"; a
// failed write is a test failure that reports the path.
void Save(QWidget& widget, const QString& name) {
    // The chart lays out its axes in a few posted steps.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QString path = QDir(ShotFolder()).filePath(name + ".png");
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

TEST_F(StatsScreenshots, PageManagerAndInformationWindow) {
    // Without the folder nothing is drawn or written, so ordinary runs skip this test.
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        // The engine lives only in this block, so its destructor runs before OpenWithDraws(0)
        // opens the same folder with the imported draws.
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    OpenWithDraws(0);
    Window->resize(1400, 820);
    Window->ShowRestored();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    Page().LengthEdit()->setValue(100);
    // Each code selects a method, calculates it over the length of 100 set above and saves the
    // whole window; for example "POS3" becomes stats-pos3.png.
    for (const char* code : {"NUMS", "EVEN", "PRMV", "POS3", "SUMS", "SUMC", "DIFO", "CHNV", "COLM", "KCM2", "CHNC"}) {
        ASSERT_TRUE(SelectMethod(code));
        Window->Actions().Trigger("DrawsStatCalc");
        Save(*Window, QStringLiteral("stats-%1").arg(QString::fromLatin1(code).toLower()));
    }
    // The two NUMS and POS3 shots between this trigger and the same trigger below grab only the
    // page widget, under the "fullset" prefix.
    Window->Actions().Trigger("DrawsStatePrefetchsEnabled");
    for (const char* code : {"NUMS", "POS3"}) {
        ASSERT_TRUE(SelectMethod(code));
        Save(*Page().Widget(), QStringLiteral("stats-fullset-%1").arg(QString::fromLatin1(code).toLower()));
    }
    Window->Actions().Trigger("DrawsStatePrefetchsEnabled");
    Save(*Page().Widget(), "stats-page-pos3");

    // The handler is queued before the trigger that opens the dialog; the cast to a reference
    // throws std::bad_cast if another dialog arrives.
    Script.HandleDialog([](QDialog& dialog) {
        auto& manager = dynamic_cast<TFormManager&>(dialog);
        manager.show();
        // Selects the third child of the first top-level item, so the picture shows an entry
        // chosen.
        manager.Tree()->setCurrentItem(manager.Tree()->topLevelItem(0)->child(2));
        Save(dialog, "stats-manager");
        dialog.reject();
    });
    Window->Actions().Trigger("FiltersManager");

    Script.HandleDialog([](QDialog& dialog) {
        dialog.show();
        Save(dialog, "stats-method-description");
        dialog.reject();
    });
    Window->Actions().Trigger("FiltersInfo");

    // The first draw row is selected before "DrawsInfo" is triggered, so the information window
    // has a draw to show.
    SelectRows({0});
    Script.HandleDialog([](QDialog& dialog) {
        dialog.show();
        Save(dialog, "stats-draw-info");
        dialog.reject();
    });
    Window->Actions().Trigger("DrawsInfo");
}

}  // namespace
}  // namespace quintela::gui::test
