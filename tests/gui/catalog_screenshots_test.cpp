// Pictures of the catalog windows for a look by eye: the scenario catalog panel and the systems
// list filled from the stand-in service, the publish dialog and the ratings window. Taken only
// when the variable QUINTELA_SCREENSHOTS names a folder.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "catalog/script_public_dialog.h"
#include "catalog/script_ratings_window.h"
#include "catalog_window_fixture.h"
#include "scenario/scenario_page.h"
#include "shot_folder.h"

namespace quintela::gui::test {
namespace {

// SetUp skips every test in this suite unless ShotFolder gives a non-empty path, so ordinary runs
// take no pictures.
class CatalogScreenshots : public TCatalogWindowTest {
  protected:
    void SetUp() override {
        if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    }
};

const std::string Seed = std::string(R"({"scripts": [
  {"id": 5, "title": "Суммы и чётность", "descr": "Три фильтра по суммам, <b>без</b> разметки", "script": "x",
   "author": "Пётр", "mail": "other@test.example", "uniapps": 1, "publics": 1, "created": "2026-01-02 03:04:05",
   "downloads": 17, "last_download": "2026-03-01 10:00:00"},
  {"id": 9, "title": "Мой частный", "descr": "только для меня", "author": "Иван", "mail": "me@test.example",
   "hwdid": "M1", "publics": 0, "app_guid": ")") +
                         CatalogAppId + R"("},
  {"id": 12, "title": "Повторы", "descr": "повторы прошлых тиражей", "author": "Анна", "mail": "a@test.example",
   "publics": 1, "uniapps": 1, "lcid": 1033, "downloads": 3}],
 "ratings": [{"scr_id": 5, "name": "Анна", "rate": 5, "notes": "Спасибо, работает", "app_name": "Quintela_5r50",
   "app_ver": "1.2", "created": "2026-02-03 04:05:06"},
  {"scr_id": 5, "name": "Олег", "rate": 3, "notes": "", "app_name": "Quintela_5r50", "app_ver": "1.1",
   "created": "2026-02-04 09:00:00"}],
 "systems": [
  {"id": 42, "nums": 6, "olap": 3, "csize": 2, "title": "Шесть чисел", "descr": "своя", "author": "Иван",
   "mail": "me@test.example", "hwdid": "M1", "clist": "1 2 3 4 5\r\n2 3 4 5 6", "created": "2026-01-02 03:04:05"},
  {"id": 43, "nums": 7, "olap": 2, "csize": 1, "title": "Семь чисел", "author": "Пётр", "mail": "other@test.example",
   "clist": "1 2 3 4 7", "created": "2026-01-05 03:04:05", "url": "https://example.org/7", "downloads": 9},
  {"id": 44, "nums": 8, "olap": 3, "csize": 1, "title": "Восемь без автора", "clist": "1 2 3 4 8",
   "created": "2026-01-06 03:04:05"}]})";

// The library is refreshed and a row is selected before the panel shot. UpdateAll runs first, so
// the enabled state of the commands in the picture matches the selection.
TEST_F(CatalogScreenshots, PanelsAndDialogs) {
    Start(Seed, SampleScenario());
    Window->resize(1300, 760);
    Window->ShowRestored();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    ASSERT_TRUE(Trigger("ScriptLibraryRefresh"));
    Panel().List()->SelectRow(0);
    Window->Actions().UpdateAll();
    SaveShot(*Window, "catalog-scripts-panel");

    TScriptData data = NewScriptData(MakeIdentity());
    data.Title = "Новый сценарий";
    data.Description = "Описание сценария\nв две строки";
    // The same data is shown twice: first in publish mode with a title check that accepts every
    // title, then view-only with no check.
    TFormScrPublic publish(Window.get(), data, true, [](const std::string&) { return true; });
    ShootDialog(publish, "catalog-publish-dialog");
    TFormScrPublic view(Window.get(), data, false, nullptr);
    ShootDialog(view, "catalog-view-dialog");

    // The ratings window opens inside the trigger, so its picture is taken by the dialog handler
    // registered beforehand.
    Script.HandleDialog([](QDialog& d) { ShootDialog(d, "catalog-ratings-window"); });
    ASSERT_TRUE(Trigger("ScriptLibraryRates"));

    Window->RightPages()->setCurrentWidget(Systems().Widget());
    // Rows 1 and 0 are downloaded one at a time before the shot, so the list shows rows in the
    // downloaded state. No error message may have been shown along the way.
    ASSERT_TRUE(Trigger("SystemsRefresh"));
    Systems().List()->SelectRow(1);
    ASSERT_TRUE(Trigger("SystemsDownload"));
    Systems().List()->SelectRow(0);
    ASSERT_TRUE(Trigger("SystemsDownload"));
    Window->Actions().UpdateAll();
    SaveShot(*Window, "catalog-systems-list");
    EXPECT_TRUE(Script.Messages().empty());
}

}  // namespace
}  // namespace quintela::gui::test
