// Pictures of the system dialog and of the "Системы" page for a look by eye: taken only when
// the variable QUINTELA_SCREENSHOTS names a folder.
#include <QTabWidget>

#include "app/engine.h"
#include "support/action_registry.h"
#include "shot_folder.h"
#include "stakes_fixture.h"
#include "systems/covering_dialog.h"
#include "systems/local_systems.h"
#include "systems/system_dialog.h"
#include "systems/system_folder.h"
#include "systems/systems_page.h"

namespace quintela::gui::test {
namespace {

// Every test here is skipped unless ShotFolder() is non-empty, so ordinary runs produce no
// pictures; Shoot only forwards to ShootDialog.
class SystemsScreenshots : public TStakesWindowTest {
  protected:
    void SetUp() override {
        if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    }
    static void Shoot(QDialog& dialog, const QString& name) { ShootDialog(dialog, name); }
};

// Every shown field is filled, so the dialog has text in each box. Numbers 7 and Combinations 7
// agree with ListText, whose adjacent literals join into seven lines of five two-digit numbers,
// each ending in a newline.
TSystemData SampleSystem() {
    TSystemData data;
    data.Id = 42;
    data.Numbers = 7;
    data.Block = 3;
    data.Combinations = 7;
    data.Title = "Семь чисел, гарантия 3 из 3";
    data.Author = "Иван Петров";
    data.Description = "Семь комбинаций на семь чисел:\nпри трёх угаданных одна из них даёт тройку.";
    data.Link = "https://example.org/systems/7-3";
    data.Created = 1'700'000'000;
    data.Downloads = 128;
    data.LastDownload = 1'760'000'000;
    data.ListText =
        "01 02 03 04 05\n01 02 03 06 07\n01 04 05 06 07\n02 03 04 06 07\n02 04 05 06 07\n03 04 05 06 07\n01 "
        "02 05 06 "
        "07\n";
    return data;
}

TEST_F(SystemsScreenshots, Dialogs) {
    // Three states of one dialog: filled and editable, a default TSystemData (new system), and
    // filled with the third argument false (read-only).
    TSystemDialog editable(nullptr, SampleSystem(), true);
    Shoot(editable, "system-dialog");
    TSystemDialog empty(nullptr, TSystemData{}, true);
    Shoot(empty, "system-dialog-new");
    TSystemDialog readOnly(nullptr, SampleSystem(), false);
    Shoot(readOnly, "system-dialog-read-only");
    TCoveringDialog covering(nullptr, 12);
    Shoot(covering, "covering-dialog");
}

TEST_F(SystemsScreenshots, SystemsPage) {
    TSystemData data = SampleSystem();
    // Both systems are saved under SystemsFolder of the test folder before OpenWithStakes, so the
    // page lists them when the window opens.
    SaveLocalSystem(SystemsFolder(Dir.Path()), data);
    // Only these fields change between the two saves; Title, author and the other fields stay as
    // set, so both rows show the same title.
    data.Numbers = 12;
    data.Block = 2;
    data.Id = 7;
    data.ListText = "01 02 03 04 05\n06 07 08 09 10\n11 12 01 02 03\n";
    SaveLocalSystem(SystemsFolder(Dir.Path()), data);
    OpenWithStakes({});
    TSystemsPage* page = nullptr;
    // The page is found among the window parts by dynamic_cast; if several matched, the last one
    // would win.
    for (const auto& part : Window->Parts())
        if (auto* p = dynamic_cast<TSystemsPage*>(part.get())) page = p;
    ASSERT_NE(page, nullptr);
    Window->RightPages()->setCurrentWidget(page->Widget());
    page->List()->SelectRow(0);
    // Refreshes action states after the row selection, so toolbar and menu items in the shot match
    // the selected system.
    Window->Actions().UpdateAll();
    Window->resize(1200, 600);
    Window->ShowRestored();
    SaveShot(*Window, "systems-page");
}

}  // namespace
}  // namespace quintela::gui::test
