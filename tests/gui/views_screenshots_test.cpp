// Pictures of the "Карта" and "Схема" pages for a look by eye, on the real archive: runs only
// when the variable QUINTELA_SCREENSHOTS names a folder.
#include <QTabWidget>

#include "app/engine.h"
#include "archive/draws_csv.h"
#include "gui_fixture.h"
#include "shot_folder.h"
#include "views/analysis_grid.h"
#include "views/card_page.h"
#include "views/layout_page.h"

namespace quintela::gui::test {
namespace {

class ViewsScreenshots : public TMainWindowTest {
  protected:
    // Same lookup as in the pages test: the first part of type TPage, or std::logic_error when
    // there is none.
    template <class TPage>
    TPage& Page() const {
        for (const auto& part : Window->Parts())
            if (auto* page = dynamic_cast<TPage*>(part.get())) return *page;
        throw std::logic_error("no such page");
    }
    // Imports the history CSV through a temporary engine on Dir, then opens the window on that
    // folder at a fixed size so every shot has the same frame.
    void OpenRealArchive() {
        {
            // The enclosing block ends this engine's life before Open, so the window's own engine
            // is the only one left on the folder.
            TEngine engine(Dir.Path());
            ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
        }
        Open();
        Window->resize(1400, 820);
        Window->ShowRestored();
    }
};

TEST_F(ViewsScreenshots, CardPage) {
    // Without a folder there is nowhere to save the pictures, so the test skips rather than fails.
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenRealArchive();
    TCardPage& card = Page<TCardPage>();
    Window->RightPages()->setCurrentWidget(card.Widget());
    SaveShot(*Window, "card-page");
    // A rectangle of number cells, so the selection shot shows highlighted cells and the filter
    // buttons it enables.
    card.Grid()->Select({10, 2, 14, 6});
    Window->Actions().UpdateAll();  // the filter buttons follow the selection when idle
    SaveShot(*card.Widget(), "card-page-selection");
    // Both colour options start on. Turning off the sequences option and then the card colour
    // gives the channels-only picture and then the plain one.
    ASSERT_TRUE(Window->Actions().Trigger("ViewColorCardSequences"));
    SaveShot(*card.Widget(), "card-page-channels-only");
    ASSERT_TRUE(Window->Actions().Trigger("ViewColorCard"));
    SaveShot(*card.Widget(), "card-page-plain");
}

TEST_F(ViewsScreenshots, LayoutPage) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenRealArchive();
    TLayoutPage& layout = Page<TLayoutPage>();
    Window->RightPages()->setCurrentWidget(layout.Widget());
    SaveShot(*Window, "layout-page");
    Window->Engine().Archive().SetDrawsOffset(3);
    SaveShot(*layout.Widget(), "layout-page-offset-3");
    // The layout page stays current through the offset change and this toggle, so each shot is of
    // the page as shown.
    ASSERT_TRUE(Window->Actions().Trigger("ViewShemaGradient"));
    SaveShot(*layout.Widget(), "layout-page-checkerboard");
}

}  // namespace
}  // namespace quintela::gui::test
