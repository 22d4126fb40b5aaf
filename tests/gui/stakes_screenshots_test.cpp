// Pictures of the "Ставки" page after a check, of its profit-by-draw graph and of the
// "Рейтинг" page the check filled, on the real archive, for a look by eye: runs only when the
// variable QUINTELA_SCREENSHOTS names a folder.
#include <QDialog>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "app/config_apply.h"
#include "app/engine.h"
#include "archive/draws_csv.h"
#include "ratings/ratings_page.h"
#include "ratings_fixture.h"
#include "shot_folder.h"
#include "stakes/stakes_file.h"
#include "stakes/stakes_page.h"

namespace quintela::gui::test {
namespace {

using StakesScreenshots = TRatingsWindowTest;

// The first `matches` numbers of the draw, then numbers that are not in it.
TNumberSet NearMiss(const TDrawRec& draw, int matches) {
    // Count is set to 0 by hand because the set is filled by appending at Nums[Count].
    TNumberSet set;
    set.Count = 0;
    // True when n is among the first count numbers from begin; it checks both the draw and the
    // part of the set built so far.
    const auto holds = [](const uint8_t* begin, int count, int n) {
        return std::find(begin, begin + count, n) != begin + count;
    };
    // The first `matches` numbers of the draw go in unchanged, so the set shares exactly that many
    // numbers with the draw.
    for (int i = 0; i < matches; ++i) set.Nums[set.Count++] = draw.Nums[i];
    // The loop ends only when the set is full, and every later number is taken from outside both
    // the draw and the set. This counts on MaxNumber leaving enough numbers outside the draw.
    for (int step = 1; set.Count < NumsInDraw; ++step) {
        // Walks in steps of 7 starting from the draw number. The modulo and +1 keep n in
        // 1..MaxNumber, and because the start depends on the draw number, different draws get
        // different fillers.
        const int n = (draw.Number + step * 7) % MaxNumber + 1;
        if (!holds(draw.Nums, NumsInDraw, n) && !holds(set.Nums, set.Count, n))
            set.Nums[set.Count++] = static_cast<uint8_t>(n);
    }
    return set;
}

TEST_F(StakesScreenshots, PageAfterACheck) {
    if (ShotFolder().isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    {
        // The scope ends this engine before Open() builds the window's own engine on the same
        // folder, so the archive is imported through an engine that is already gone when the
        // window opens.
        TEngine engine(Dir.Path());
        ImportDrawsCsv(engine.Archive(), quintela::test::DrawsHistoryCsv());
    }
    Open();
    TEngine& engine = Window->Engine();
    // Cost 2.00 and prizes 2, 10, 100 and 1000 for 2 to 5 matches: two matches break even.
    TConfigData config = engine.Settings().Config();
    // Money is stored as an integer in units of MoneyScale, so this cost is 2.00.
    config.Cost = 2 * MoneyScale;
    config.Profits = {{0, 0},
                      {1, 0},
                      {2, 2 * MoneyScale},
                      {3, 10 * MoneyScale},
                      {4, 100 * MoneyScale},
                      {5, 1000 * MoneyScale}};
    // Applies the costs and prizes to the window's engine, so that the check run below settles the
    // stakes by them.
    ApplyConfigData(engine, config);
    const TDrawsArchive& archive = engine.Archive();
    // The comments table is indexed by kind - 1, so its order has to follow the values of these
    // kinds.
    const TStakeKind kinds[] = {StakeKindManual, StakeKindRegular, StakeKindScenario, StakeKindSystem};
    const char* comments[] = {"Ставка \"вручную\"", "Регуляр +7", "FULL#RAND", "Система 8 из 5"};
    TStakesFile& stakes = engine.Stakes();
    // Runs over the twelve newest draws, oldest first: back 11 is the twelfth newest draw and back
    // 0 the newest.
    for (int back = 11; back >= 0; --back) {
        const TDrawRec& draw = archive.At(archive.Count() - 1 - back);
        // Puts a separator between draws, so each draw's four stakes form a block of their own.
        ASSERT_TRUE(stakes.AppendSeparatorIfNeeded());
        for (int k = 0; k < 4; ++k) {
            // (back + k) % 4 shifts the kinds from draw to draw, so each draw gets all four kinds
            // in a different order. (back + k) % 6 sets 0..5 matches: for example back 3 and k 2
            // give kind index 1 and 5 matches.
            const TStakeKind kind = kinds[(back + k) % 4];
            const TStakeRecord stake = MakeStakeRecord(kind, draw.Number, NearMiss(draw, (back + k) % 6),
                                                       1000 + back * 37 + k, config.Cost, comments[kind - 1]);
            ASSERT_TRUE(stakes.AppendStake(stake));
        }
    }
    ASSERT_TRUE(stakes.AppendSeparatorIfNeeded());
    // A stake for the draw after the newest one, which the archive has no result for yet.
    const int next = archive.At(archive.Count() - 1).Number + 1;
    ASSERT_TRUE(stakes.AppendStake(MakeStakeRecord(StakeKindManual, next, NumberSetOf({5, 14, 23, 32, 41}),
                                                   17, config.Cost, "Ставка \"вручную\"")));
    // The grid is refreshed before the check so that it holds the stakes appended above.
    Window->RefreshStakesGrid(true, false);
    ASSERT_TRUE(Window->Actions().Trigger("StakesCheckManual"));

    Window->resize(1400, 820);
    Window->ShowRestored();
    Window->RightPages()->setCurrentWidget(Page().Widget());
    // Selects a row near the bottom and scrolls there, so the shot shows the newest stakes.
    Grid().SelectRow(Grid().model()->rowCount() - 4);
    Grid().scrollToBottom();
    SaveShot(*Window, "stakes-page");
    SaveShot(*Page().Widget(), "stakes-grid");

    bool shown = false;
    // The handler runs when the graph command opens its dialog. It takes the shot while the dialog
    // is shown and then rejects it, so the trigger returns; shown records that it ran.
    Script.HandleDialog([&shown](QDialog& dialog) {
        shown = true;
        dialog.resize(1000, 560);
        dialog.show();
        SaveShot(dialog, "stakes-profit-graph");
        dialog.reject();
    });
    ASSERT_TRUE(Window->Actions().Trigger("StakesGraphDraws"));
    EXPECT_TRUE(shown);

    // The rating the check filled: one line per stake comment.
    Window->RightPages()->setCurrentWidget(RatingsPage().Widget());
    RatingsList().SelectRow(0);
    SaveShot(*Window, "ratings-page");
    // Scrolls the list to its far right so that the second shot shows the columns at the right
    // end.
    RatingsList().horizontalScrollBar()->setValue(RatingsList().horizontalScrollBar()->maximum());
    SaveShot(*RatingsPage().Widget(), "ratings-efficiency");
}

}  // namespace
}  // namespace quintela::gui::test
