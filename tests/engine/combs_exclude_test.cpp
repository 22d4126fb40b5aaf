/*
 * Tests TDrawEqualityMatcher, which flags the combinations of a block that share five numbers with
 * some draw, against CountMatches as the reference under each kernel form. It then tests the
 * commands that remove combinations from the store: by the newest draws of the archive, by a
 * window of draws given by offset and count, and by selected rows. The removal tests also check
 * the history row each command adds, the progress texts, and that one CombsUndo returns the list
 * stored by SaveUndo before the command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <set>

#include "app/comb_commands.h"
#include "app/engine.h"
#include "combs/comb_exclusions.h"
#include "combs/comb_generate.h"
#include "combs/draw_equality_matcher.h"
#include "combs_fixture.h"
#include "core/draw_routines.h"
#include "kernel_test_lists.h"
#include "stats_fixture.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::Comb;
using test::Draw;
using test::TCombsFixture;

TEST(DrawEqualityMatcher, AgreesWithCountMatchesOnOddAndPlainData) {
    // Plain draws, a draw with a repeated number, one with a number beyond 63, a zero draw.
    const TDrawsArray draws = {Draw(1, 16, 29, 32, 36, 41), Draw(2, 1, 2, 3, 4, 5),
                               Draw(3, 7, 7, 8, 9, 10),     Draw(4, 200, 1, 2, 3, 4),
                               Draw(5, 0, 0, 0, 0, 0),      Draw(6, 63, 62, 61, 60, 0),
                               Draw(7, 16, 29, 32, 36, 41)};
    // One matcher is built from the draws and reused for every kernel form below.
    const TDrawEqualityMatcher matcher(draws);
    // The fixed combinations are reordered draws, repeats, 200, zeros, 64 just past the 0..63
    // range and a near miss, so each odd draw has counterparts close to it.
    std::vector<TCombRec> combs = {Comb(41, 36, 32, 29, 16), Comb(1, 1, 2, 3, 4),   Comb(7, 8, 9, 10, 10),
                                   Comb(7, 7, 8, 9, 10),     Comb(1, 2, 3, 4, 200), Comb(0, 0, 0, 0, 0),
                                   Comb(0, 60, 61, 62, 63),  Comb(1, 2, 3, 4, 6),   Comb(64, 1, 2, 3, 4),
                                   Comb(5, 5, 5, 5, 5),      Comb(7, 7, 7, 8, 8)};
    std::mt19937 rng(3);
    // Adds 200000 random combinations. One number in eight comes from 0..255 and the rest from
    // 0..11, so values past 63 and repeated numbers are common.
    for (int i = 0; i < 200000; ++i) {
        TCombRec c;
        // Mostly small numbers so that many combinations come close to the draws.
        for (auto& n : c.Nums) n = uint8_t(rng() % 8 == 0 ? rng() % 256 : rng() % 12);
        combs.push_back(c);
    }
    // The same again in sorted order, where neighbours share their first numbers.
    std::vector<TCombRec> sorted(combs.begin(), combs.end());
    std::sort(sorted.begin(), sorted.end(), [](const TCombRec& a, const TCombRec& b) {
        return std::lexicographical_compare(std::begin(a.Nums), std::end(a.Nums), std::begin(b.Nums),
                                            std::end(b.Nums));
    });
    // Appending doubles the list, so every entry is checked both in a random position and in a
    // sorted one.
    combs.insert(combs.end(), sorted.begin(), sorted.end());
    test::ForEachKernelForm([&](const std::string& form) {
        // flags is recreated for each form so no result carries over from the previous form.
        std::vector<uint8_t> flags(combs.size());
        matcher.MatchBlock(combs.data(), combs.size(), flags.data());
        size_t matched = 0;
        for (size_t i = 0; i < combs.size(); ++i) {
            bool expected = false;
            // A combination is expected to match when CountMatches reports 5 against any draw.
            for (const TDrawRec& d : draws) expected = expected || CountMatches(d, combs[i]) == 5;
            ASSERT_EQ(flags[i] != 0, expected) << form << " " << i;
            matched += expected;
        }
        // At least the fixed reordered draws and their sorted copies must match, so a matcher that
        // never fires cannot pass.
        EXPECT_GT(matched, 20u) << form;
    });
}

// Draws of five different numbers only (the vector form's case), few and many of them:
// combinations equal to a draw in any order, with a repeated number that still meets all
// five, near misses, and the full list, in blocks of uneven lengths.
TEST(DrawEqualityMatcher, AgreesWithCountMatchesForPlainDraws) {
    std::mt19937 rng(17);
    // Draw counts are just below, at and above 256, and far beyond it. Each draw holds five
    // distinct numbers from 1..50.
    for (size_t drawCount : {1u, 100u, 256u, 257u, 1500u}) {
        TDrawsArray draws;
        for (size_t d = 0; d < drawCount; ++d) {
            std::vector<int> numbers(50);
            std::iota(numbers.begin(), numbers.end(), 1);
            std::shuffle(numbers.begin(), numbers.end(), rng);
            draws.push_back(Draw(int(d + 1), numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]));
        }
        std::vector<TCombRec> combs = test::MixedCombs(20000, unsigned(drawCount));
        // For each draw there are three combinations. The first is a reordered copy. The second
        // overwrites one number with another of its own numbers, which is unchanged when both
        // indices agree. The third then replaces one number with a value from 0..255.
        for (const TDrawRec& d : draws) {
            TCombRec same{{d.Nums[4], d.Nums[2], d.Nums[0], d.Nums[3], d.Nums[1]}};
            combs.push_back(same);
            same.Nums[rng() % 5] = same.Nums[rng() % 5];  // a repeat: may still meet all five
            combs.push_back(same);
            same.Nums[rng() % 5] = uint8_t(rng() % 256);
            combs.push_back(same);
        }
        std::shuffle(combs.begin(), combs.end(), rng);
        // AllCombinations is appended after the shuffle, so every valid combination is checked
        // too.
        combs.insert(combs.end(), test::AllCombinations().begin(), test::AllCombinations().end());
        const TDrawEqualityMatcher matcher(draws);
        // The draws' numbers differ, so a combination meets all five pairs when every one
        // of its numbers is a number of the draw.
        std::vector<uint64_t> drawSets;
        // Each draw becomes a 64-bit set of its numbers; all are at most 50, so they fit.
        for (const TDrawRec& d : draws) {
            uint64_t set = 0;
            for (uint8_t n : d.Nums) set |= uint64_t{1} << n;
            drawSets.push_back(set);
        }
        const std::set<uint64_t> plainSets(drawSets.begin(), drawSets.end());
        std::vector<uint8_t> expected(combs.size());
        for (size_t i = 0; i < combs.size(); ++i) {
            uint64_t set = 0;
            bool large = false;
            for (uint8_t n : combs[i].Nums) {
                large = large || n >= 64;
                set |= n < 64 ? uint64_t{1} << n : 0;
            }
            // A number of 64 or more is in no draw here, so the expected flag stays 0.
            if (large) continue;
            // With five distinct numbers, the set is a subset of a draw's set only when it is
            // equal, so a lookup in plainSets replaces the scan. A combination with repeats, such
            // as 3, 3, 7, 9, 12, matches any draw holding 3, 7, 9 and 12.
            if (std::popcount(set) == 5)
                expected[i] = plainSets.count(set);
            else
                expected[i] = std::any_of(drawSets.begin(), drawSets.end(),
                                          [&](uint64_t d) { return (set & ~d) == 0; });
        }
        test::ForEachKernelForm([&](const std::string& form) {
            // flags start at 9, which is neither 0 nor 1, so any slot a block leaves unwritten
            // fails the comparison.
            std::vector<uint8_t> flags(combs.size(), 9);
            // Block lengths grow 3, 7, 15, 31 and so on, with the last one clipped to what
            // remains, so blocks start at uneven offsets.
            for (size_t begin = 0, n = 3; begin < combs.size(); begin += n, n = n * 2 + 1)
                matcher.MatchBlock(combs.data() + begin, std::min(n, combs.size() - begin),
                                   flags.data() + begin);
            // std::mismatch returns the end when every flag agrees. differs therefore equals the
            // size on success and is otherwise the first wrong index.
            const size_t differs =
                size_t(std::mismatch(flags.begin(), flags.end(), expected.begin()).first - flags.begin());
            ASSERT_EQ(differs, flags.size()) << form << " with " << drawCount << " draws";
        });
        // Each distinct draw set is matched at least by its reordered copy.
        EXPECT_GE(std::count(expected.begin(), expected.end(), 1), std::ptrdiff_t(plainSets.size()));
    }
}

// An engine whose archive holds the given draws (oldest first).
struct TArchiveFixture {
    // Dir is declared before Engine, so it is constructed first and its path exists when Engine is
    // built from it.
    test::TTempDir Dir;
    TEngine Engine{Dir.Path()};
    explicit TArchiveFixture(const TDrawsArray& draws) {
        // Draws are appended in the given order, so the last one is the newest.
        for (const TDrawRec& d : draws) Engine.Archive().AppendDraw(d);
    }
};

TEST(ExcludeLastDraws, ThreeNewestDrawsLeaveTheRestAndOneUndoBringsThemBack) {
    TArchiveFixture a({Draw(1, 1, 2, 3, 4, 5), Draw(2, 16, 29, 32, 36, 41), Draw(3, 50, 49, 48, 47, 46),
                       Draw(4, 7, 18, 22, 35, 44)});
    TCombStore& store = a.Engine.Combs();
    store.ReserveAll();
    ASSERT_TRUE(GenerateCombs(store, true, {0, ""}));

    // Removing the 3 newest draws (2, 3 and 4) leaves 2118760-3=2118757 combinations. Draw 1 is
    // the oldest, so 1, 2, 3, 4, 5 stays, and draw 3's descending numbers still remove 46..50.
    CombsDelExists(a.Engine, 3);
    EXPECT_EQ(store.CombsCount(), 2118757u);
    EXPECT_TRUE(store.CombsContains(Comb(1, 2, 3, 4, 5)));
    EXPECT_FALSE(store.CombsContains(Comb(16, 29, 32, 36, 41)));
    EXPECT_FALSE(store.CombsContains(Comb(46, 47, 48, 49, 50)));
    EXPECT_FALSE(store.CombsContains(Comb(7, 18, 22, 35, 44)));
    ASSERT_EQ(store.History().size(), 1u);
    // The history row holds the draw count as text and the list size left after removal.
    EXPECT_EQ(store.History()[0], (THistoryRow{"Последние тиражи", "3", 2118757, THistoryIcon::Removed}));

    // One undo restores the full list, clears the history and leaves nothing further to undo.
    store.CombsUndo();
    EXPECT_EQ(store.CombsCount(), FullCombsCount);
    EXPECT_FALSE(store.CanUndo());
    EXPECT_TRUE(store.History().empty());
}

struct TWindowCase {
    int Offset;
    int N;
    std::vector<TCombRec> Removed;
};

class ExcludeWindow : public ::testing::TestWithParam<TWindowCase> {};

// Draws (archive order) 0..4; the list holds each draw's numbers in another order.
TEST_P(ExcludeWindow, RemovesTheDrawsOfTheWindowEndingAtTheCurrentDraw) {
    // Offset counts back from the newest draw, and N draws are taken from there towards the
    // oldest. Offset 2 with N 100 removes draws 3, 2 and 1, clipped at the start of the archive.
    // The last list entry shares four numbers with draw 1 and is never removed.
    const TWindowCase c = GetParam();
    const TDrawsArray draws = {Draw(1, 1, 2, 3, 4, 5), Draw(2, 6, 7, 8, 9, 10), Draw(3, 11, 12, 13, 14, 15),
                               Draw(4, 16, 17, 18, 19, 20), Draw(5, 21, 22, 23, 24, 25)};
    const std::vector<TCombRec> list = {Comb(5, 4, 3, 2, 1),      Comb(10, 9, 8, 7, 6),
                                        Comb(15, 14, 13, 12, 11), Comb(20, 19, 18, 17, 16),
                                        Comb(25, 24, 23, 22, 21), Comb(1, 2, 3, 4, 6)};
    TCombsFixture f;
    f.SetList(list);
    f.Store.SaveUndo(true);
    ExcludeLastDraws(f.Store, draws, c.Offset, c.N);
    std::vector<TCombRec> expected;
    for (const TCombRec& comb : list)
        if (std::find(c.Removed.begin(), c.Removed.end(), comb) == c.Removed.end()) expected.push_back(comb);
    EXPECT_EQ(f.List(), expected);
    // The history value is N as given, even when the window is clipped or holds no draw.
    EXPECT_EQ(f.Store.History().back().Values, std::to_string(c.N));
}

// Offset 7 lies past all five draws and removes nothing, N of 0 removes nothing, and N of
// 2147483647 removes all five draws.
INSTANTIATE_TEST_SUITE_P(
    Table, ExcludeWindow,
    ::testing::Values(TWindowCase{0, 1, {Comb(25, 24, 23, 22, 21)}},
                      TWindowCase{2, 1, {Comb(15, 14, 13, 12, 11)}},
                      TWindowCase{
                          2, 100, {Comb(15, 14, 13, 12, 11), Comb(10, 9, 8, 7, 6), Comb(5, 4, 3, 2, 1)}},
                      TWindowCase{0, 0, {}}, TWindowCase{7, 3, {}},
                      TWindowCase{0,
                                  2147483647,
                                  {Comb(25, 24, 23, 22, 21), Comb(20, 19, 18, 17, 16),
                                   Comb(15, 14, 13, 12, 11), Comb(10, 9, 8, 7, 6), Comb(5, 4, 3, 2, 1)}}));

TEST(ExcludeLastDraws, ProgressTextIsShownAtMostAboutAHundredTimes) {
    TCombsFixture f;
    ASSERT_TRUE(GenerateCombs(f.Store, false, {0, ""}));
    f.Store.SaveUndo(false);
    ExcludeLastDraws(f.Store, {Draw(1, 1, 2, 3, 4, 5)}, 0, 1);
    // Expects at least a start text, one progress text and the closing empty text, and no more
    // than 110 updates over a full list.
    ASSERT_GE(f.Port.Statuses.size(), 3u);
    EXPECT_LE(f.Port.Statuses.size(), 110u);
    EXPECT_EQ(f.Port.Statuses.front(), "Удаление из списка комбинаций 1 последних тиражей...");
    EXPECT_EQ(f.Port.Statuses[1].rfind("Удаление из списка комбинаций 1 последних тиражей ( завершено ", 0),
              0u);
    EXPECT_EQ(f.Port.Statuses.back(), "");
    // The busy counter must be back at zero once the command ends.
    EXPECT_EQ(f.Busy.Value(), 0);
}

TEST(DeleteSelectedCombs, RemovesTheListedRowsOnly) {
    TCombsFixture f;
    f.SetList({Comb(1, 2, 3, 4, 5), Comb(2, 3, 4, 5, 6), Comb(3, 4, 5, 6, 7), Comb(4, 5, 6, 7, 8)});
    f.Store.SaveUndo(true);
    // Row 2 is given twice and row 99 is past the end; only rows 0 and 2 are removed.
    const std::vector<size_t> rows = {2, 0, 2, 99};
    DeleteSelectedCombs(f.Store, rows);
    EXPECT_EQ(f.List(), (std::vector<TCombRec>{Comb(2, 3, 4, 5, 6), Comb(4, 5, 6, 7, 8)}));
    // Both the history value and the remaining size happen to be 2 here.
    EXPECT_EQ(f.Store.History().back(),
              (THistoryRow{"Выделенные комбинации", "2", 2, THistoryIcon::Removed}));
}

TEST(DeleteSelectedCombs, DeletingEveryRowCanBeUndone) {
    TCombsFixture f;
    const std::vector<TCombRec> list = {Comb(1, 2, 3, 4, 5), Comb(2, 3, 4, 5, 6)};
    f.SetList(list);
    f.Store.SaveUndo(true);
    // Emptying the list entirely is undone like any other deletion.
    DeleteSelectedCombs(f.Store, std::vector<size_t>{0, 1});
    EXPECT_EQ(f.Store.CombsCount(), 0u);
    f.Store.CombsUndo();
    EXPECT_EQ(f.List(), list);
}

}  // namespace
}  // namespace quintela
