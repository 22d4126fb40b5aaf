/*
 * Tests FilterCombinations, which keeps or removes the list entries a matcher accepts after
 * SaveUndo has stored the list. It checks the entry counts, the history row and its icon,
 * one-level undo, the same result on one or many threads, and what a throwing matcher leaves
 * behind. The second part drives the statistics view's filter commands and FilterByNumbers. It
 * checks that they give the same lists as a plain numbers filter, and that they change nothing
 * when no number is chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <iterator>

#include "app/engine.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "combs/number_filter.h"
#include "combs_fixture.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "stats/stats_view.h"
#include "stats_view_filter_fixture.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::Comb;
using test::TCombsFixture;

// Matches a combination holding one of the chosen numbers.
auto HoldsAnyOf(std::bitset<256> chosen) {
    // The bitset is captured by value and has 256 bits, so any uint8_t number can be tested
    // without going out of range.
    return MakeMatcher([chosen](const TCombRec& c) {
        for (uint8_t n : c.Nums)
            if (chosen.test(n)) return true;
        return false;
    });
}

std::bitset<256> Numbers(std::initializer_list<int> numbers) {
    std::bitset<256> set;
    for (int n : numbers) set.set(n);
    return set;
}

class FullListFilter : public ::testing::Test {
  protected:
    // Each test starts from the full list of 2,118,760 combinations.
    void SetUp() override {
        f.Store.ReserveAll();
        ASSERT_TRUE(GenerateCombs(f.Store, true, {0, ""}));
    }
    void Filter(const ICombMatcher& matcher, bool exclude, const std::string& text) {
        // SaveUndo runs before each filter, so a later CombsUndo goes back only to the list before
        // the most recent filter.
        f.Store.SaveUndo(true);
        FilterCombinations(f.Store, matcher, exclude, "Числа", text);
    }
    TCombsFixture f;
};

TEST_F(FullListFilter, KeepAndRemoveSplitTheListByTheSelection) {
    const auto seven = HoldsAnyOf(Numbers({7}));
    Filter(seven, false, "7");
    // The combinations holding 7 number C(49,4)=211876, and those without it C(49,5)=1906884,
    // together 2118760.
    EXPECT_EQ(f.Store.CombsCount(), 211876u);
    for (const TCombRec& c : f.Store.Combs().Entries()) ASSERT_TRUE(NumberInComb(7, c));
    f.Store.CombsUndo();

    Filter(seven, true, "7");
    EXPECT_EQ(f.Store.CombsCount(), 1906884u);
    for (const TCombRec& c : f.Store.Combs().Entries()) ASSERT_FALSE(NumberInComb(7, c));
    // The keep run was undone, so only the remove row is in the history, with the size it left.
    EXPECT_EQ(f.Store.History(), (TCombHistory{{"Числа", "7", 1906884, THistoryIcon::Removed}}));
}

TEST_F(FullListFilter, KeepThenRemoveEmptiesAndOneUndoGivesTheFirstResult) {
    const auto matcher = HoldsAnyOf(Numbers({7, 12}));
    Filter(matcher, false, "7; 12");
    const auto afterKeep = f.List();
    // Removing what was just kept empties the list and gives a second history row.
    Filter(matcher, true, "7; 12");
    EXPECT_EQ(f.Store.CombsCount(), 0u);
    EXPECT_EQ(f.Store.History().size(), 2u);

    // Undo goes back one filter only and drops that filter's history row.
    f.Store.CombsUndo();
    EXPECT_EQ(f.List(), afterKeep);
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_EQ(f.Store.History(),
              (TCombHistory{{"Числа", "7; 12", uint32_t(afterKeep.size()), THistoryIcon::Kept}}));
}

TEST_F(FullListFilter, PassOnManyThreadsGivesTheListOfOneThread) {
    // An arbitrary rule spread over the list. Five threads with MinChunk 1000 must give the same
    // entries in the same order as one thread.
    const auto matcher = MakeMatcher([](const TCombRec& c) { return (c.Nums[1] * 3 + c.Nums[4]) % 7 < 3; });
    f.Store.PassOptions().Threads = 1;
    Filter(matcher, false, "x");
    const auto one = f.List();
    f.Store.CombsUndo();
    f.Store.PassOptions().Threads = 5;
    f.Store.PassOptions().MinChunk = 1000;
    Filter(matcher, false, "x");
    EXPECT_EQ(f.List(), one);
}

TEST(FilterCombinations, EmptyListStaysEmptyWithoutHistory) {
    TCombsFixture f;
    f.Store.SaveUndo(true);
    FilterCombinations(f.Store, HoldsAnyOf(Numbers({7})), false, "Числа", "7");
    EXPECT_EQ(f.Store.CombsCount(), 0u);
    // Filtering an empty list adds no history row.
    EXPECT_TRUE(f.Store.History().empty());
}

TEST(FilterCombinations, FailingMatcherKeepsWhatWasTakenAndUndoRestoresAll) {
    TCombsFixture f;
    ASSERT_TRUE(GenerateCombs(f.Store, false, {0, ""}));
    const auto before = f.List();
    const auto matcher = MakeMatcher([](const TCombRec& c) {
        // The rule accepts every entry until it throws at one combination.
        if (c == Comb(20, 21, 22, 23, 24)) throw std::runtime_error("broken");
        return true;
    });
    f.Store.SaveUndo(true);
    EXPECT_THROW(FilterCombinations(f.Store, matcher, false, "x", "y"), std::runtime_error);
    // The list is left as a shorter prefix of the original, holding what was kept before the
    // throw, and no history row is added.
    EXPECT_LT(f.Store.CombsCount(), before.size());
    EXPECT_TRUE(
        std::equal(f.Store.Combs().Entries().begin(), f.Store.Combs().Entries().end(), before.begin()));
    EXPECT_TRUE(f.Store.History().empty());
    f.Store.CombsUndo();
    EXPECT_EQ(f.List(), before);
}

}  // namespace
}  // namespace quintela

namespace quintela {
namespace {

// The filter commands of the statistics view over a small archive.
class StatsViewFilter : public test::TStatsViewFilterTest {};

TEST_F(StatsViewFilter, NumbersKeepAndRemoveTheCombinationsWithSeven) {
    // Selecting 7 in NUMS keeps the 211876 combinations holding 7, and the history row is labelled
    // with the method's title.
    const int method = Select("NUMS", {"7"});
    Filter(method, false);
    EXPECT_EQ(Engine.Combs().CombsCount(), 211876u);
    EXPECT_EQ(Engine.Combs().History(),
              (TCombHistory{{"{ num } Числа тиража [ N ]", "7", 211876, THistoryIcon::Kept}}));
    Filter(method, true);
    EXPECT_EQ(Engine.Combs().CombsCount(), 0u);
    // Undo returns to the list after the keep, and a second undo has nothing left to restore.
    Engine.Combs().CombsUndo();
    EXPECT_EQ(Engine.Combs().CombsCount(), 211876u);
    EXPECT_FALSE(Engine.Combs().CanUndo());
    EXPECT_FALSE(Engine.Combs().CombsUndo());  // one level only: the list stays
    EXPECT_EQ(Engine.Combs().CombsCount(), 211876u);

    // From a fresh full list, removing the combinations with 7 leaves 1906884.
    ASSERT_TRUE(GenerateCombs(Engine.Combs(), true, {0, ""}));
    Filter(method, true);
    EXPECT_EQ(Engine.Combs().CombsCount(), 1906884u);
    EXPECT_EQ(Engine.Combs().History().back().Icon, THistoryIcon::Removed);
}

TEST_F(StatsViewFilter, ValuesTextFollowsTheListOrder) {
    const int method = Select("NUMS", {"50", "7", "38"});
    std::string expected;
    // Values are joined with "; " in the view's row order, not the selection order 50, 7, 38.
    for (int i = 0; i < Engine.StatsView().RowCount(); ++i)
        if (Engine.StatsView().IsSelected(i))
            expected += (expected.empty() ? "" : "; ") + Engine.StatsView().Row(i).Cells[0];
    Filter(method, false);
    EXPECT_EQ(Engine.Combs().History().back().Values, expected);
    for (const TCombRec& c : Engine.Combs().Combs().Entries())
        ASSERT_TRUE(NumberInComb(7, c) || NumberInComb(38, c) || NumberInComb(50, c));
}

TEST_F(StatsViewFilter, ExtraNumbersNeverMatch) {
    // The selected POE1 row matches no combination: removing leaves the full list and keeping
    // empties it.
    const int method = Select("POE1", {"1"});
    ASSERT_EQ(Engine.StatsView().SelectedCount(), 1);
    Filter(method, true);
    EXPECT_EQ(Engine.Combs().CombsCount(), FullCombsCount);
    Filter(method, false);
    EXPECT_EQ(Engine.Combs().CombsCount(), 0u);
}

TEST_F(StatsViewFilter, NoSelectedRowChangesNothing) {
    // With no selected row, neither the list nor the history changes.
    const int method = Select("NUMS", {});
    Filter(method, false);
    EXPECT_EQ(Engine.Combs().CombsCount(), FullCombsCount);
    EXPECT_TRUE(Engine.Combs().History().empty());
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

// The filter of the analysis views gives the list of the NUMS filter with the same numbers.
TEST_F(StatsViewFilter, PickedNumbersFilterLikeTheNumbersMethod) {
    for (const bool exclude : {false, true}) {
        SCOPED_TRACE(exclude);
        const int method = Select("NUMS", {"7", "19"});
        Filter(method, exclude);
        const std::vector<TCombRec> byMethod(Engine.Combs().Combs().Entries().begin(),
                                             Engine.Combs().Combs().Entries().end());
        Engine.Combs().CombsUndo();

        TPickedNumbers picked;
        // 19 is picked twice with 7 between. The history shows "19; 7", in first-pick order
        // without the repeat.
        for (const int n : {19, 7, 19}) picked.Add(n);
        FilterByNumbers(Engine.Combs(), Engine.Stats(), Engine.Archive(), picked, exclude, "Карта");
        EXPECT_TRUE(std::equal(byMethod.begin(), byMethod.end(), Engine.Combs().Combs().Entries().begin(),
                               Engine.Combs().Combs().Entries().end(), [](const TCombRec& a, const TCombRec& b) {
                                   return std::equal(std::begin(a.Nums), std::end(a.Nums), std::begin(b.Nums));
                               }));
        EXPECT_EQ(Engine.Combs().History().back(),
                  (THistoryRow{"Карта", "19; 7", uint32_t(byMethod.size()),
                                   exclude ? THistoryIcon::Removed : THistoryIcon::Kept}));
        Engine.Combs().CombsUndo();
        // Undoing and clearing the selection reset the state for the next pass.
        Engine.StatsView().ClearSelection();
    }
}

TEST_F(StatsViewFilter, NoPickedNumberFailsAndTheUndoGivesTheListBack) {
    const TPickedNumbers none;
    // With nothing picked the command throws, and the list stays full with no history and the busy
    // counter back at zero.
    EXPECT_THROW(FilterByNumbers(Engine.Combs(), Engine.Stats(), Engine.Archive(), none, false, "Неделя"),
                 EQuintelaError);
    EXPECT_EQ(Engine.Combs().CombsCount(), FullCombsCount);
    EXPECT_TRUE(Engine.Combs().History().empty());
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

}  // namespace
}  // namespace quintela
