/*
 * Checks the layout view and its helpers. BuildShemaArray counts, over a window of depth draws
 * ending offset draws before the newest, how often each number fell and the newest draw where it
 * was first met. TLayoutGrid lays these entries out with counts as rows and draws as columns,
 * bracketing numbers of the draw just after the window. The colour functions, cell parsing,
 * selections, the compare list, the rebuild memo and the number filter are checked on a ten-draw
 * sample and on the fixture's archive.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "combs/number_filter.h"
#include "stats_fixture.h"
#include "stats_view_filter_fixture.h"
#include "views/layout_view.h"
#include "views/view_inputs.h"

namespace quintela {
namespace {

using test::MakeDraw;

// Draws 301..310, oldest first: 7 falls in the newest and the fourth-newest draw, and draw 308
// repeats 1, 12 and 2 of the draws before it.
TDrawsArray TenDraws() {
    return {MakeDraw(301, {1, 2, 3, 4, 5}),      MakeDraw(302, {6, 8, 9, 10, 11}),
            MakeDraw(303, {12, 13, 14, 15, 16}), MakeDraw(304, {1, 12, 20, 21, 22}),
            MakeDraw(305, {23, 24, 25, 26, 27}), MakeDraw(306, {28, 29, 30, 31, 32}),
            MakeDraw(307, {7, 1, 33, 34, 35}),   MakeDraw(308, {1, 12, 36, 2, 37}),
            MakeDraw(309, {41, 42, 43, 44, 45}), MakeDraw(310, {33, 7, 45, 19, 2})};
}

// The grid is built from the shema window and the hidden draw at the same offset.
TLayoutGrid Grid(const TDrawsArray& draws, int offset, int depth) {
    TLayoutGrid grid;
    grid.Build(BuildShemaArray(draws, offset, depth), HiddenDrawNumbers(draws, offset));
    return grid;
}

// The cell in the row of a count and the column of a draw; fails when either is missing.
std::string CellAt(const TLayoutGrid& grid, int count, int draw) {
    // Row 0 holds the draw numbers and column 0 the counts, so the search starts at 1 on both.
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int column = 1; column < grid.ColumnCount(); ++column)
            if (grid.Cell(row, 0) == std::to_string(count) && grid.Cell(0, column) == std::to_string(draw))
                return grid.Cell(row, column);
    ADD_FAILURE() << "no cell for count " << count << " and draw " << draw;
    return {};
}

TEST(ShemaArray, EntriesInTheOrderOfFirstMeetingFromTheNewestDraw) {
    // Depth 3 takes draws 308..310: each number is listed once, in the order first met reading
    // 310, then 309, then 308, with its count and that draw; 45 falls in 310 and 309 and 2 in 310
    // and 308, so both count 2.
    const TShemaArray expected = {{33, 1, 310}, {7, 1, 310},  {45, 2, 310}, {19, 1, 310}, {2, 2, 310},
                                  {41, 1, 309}, {42, 1, 309}, {43, 1, 309}, {44, 1, 309}, {1, 1, 308},
                                  {12, 1, 308}, {36, 1, 308}, {37, 1, 308}};
    EXPECT_EQ(BuildShemaArray(TenDraws(), 0, 3), expected);
    // At offset 7 the window of depth 3 is draws 301..303.
    const TShemaArray oldest = BuildShemaArray(TenDraws(), 7, 3);
    // Draws 301..303 share no number, so the window gives 15 entries, from 12 in the newest of
    // them to 5 in the oldest.
    ASSERT_EQ(oldest.size(), 15u);
    EXPECT_EQ(oldest.front(), (TShemaEntry{12, 1, 303}));
    EXPECT_EQ(oldest.back(), (TShemaEntry{5, 1, 301}));
}

TEST(ShemaArray, WindowsThatHoldNoDraw) {
    // Offset 10 skips all ten draws, depth 0 takes none, and an empty archive has none; a depth of
    // 2147483647 is clipped to the archive, giving its 40 distinct numbers.
    EXPECT_TRUE(BuildShemaArray(TenDraws(), 10, 5).empty());
    EXPECT_TRUE(BuildShemaArray(TenDraws(), 0, 0).empty());
    EXPECT_TRUE(BuildShemaArray({}, 0, 100).empty());
    EXPECT_EQ(BuildShemaArray(TenDraws(), 0, 2147483647).size(), 40u);
}

TEST(LayoutGrid, DepthOneAtOffsetZeroIsTheLatestDrawInStoredOrder) {
    // One draw gives one count row and one draw column, and the numbers keep the order stored in
    // draw 310, joined by a comma and a space.
    const TLayoutGrid grid = Grid(TenDraws(), 0, 1);
    ASSERT_EQ(grid.RowCount(), 2);
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(grid.Cell(0, 1), "310");
    EXPECT_EQ(grid.Cell(1, 0), "1");
    EXPECT_EQ(grid.Cell(1, 1), "33, 7, 45, 19, 2");
}

TEST(LayoutGrid, ColumnsAreLastDrawsAndRowsCountsBothDescending) {
    const TLayoutGrid grid = Grid(TenDraws(), 0, 10);
    std::vector<std::string> draws, counts;
    for (int column = 1; column < grid.ColumnCount(); ++column) draws.push_back(grid.Cell(0, column));
    for (int row = 1; row < grid.RowCount(); ++row) counts.push_back(grid.Cell(row, 0));
    EXPECT_EQ(draws, (std::vector<std::string>{"310", "309", "308", "307", "306", "305", "304", "303", "302",
                                               "301"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"4", "3", "2", "1"}));
    // 7 fell in the newest and the fourth-newest draw.
    EXPECT_EQ(CellAt(grid, 2, 310), "33, 7, 45");
    EXPECT_EQ(CellAt(grid, 3, 310), "2");
    EXPECT_EQ(CellAt(grid, 4, 308), "1");
    // Draw 301 shows only 3, 4 and 5 at count 1, because its 1 and 2 were first met in newer
    // draws.
    EXPECT_EQ(CellAt(grid, 1, 301), "3, 4, 5");
    EXPECT_EQ(CellAt(grid, 3, 308), "12");
    EXPECT_EQ(CellAt(grid, 4, 310), "");
}

TEST(LayoutGrid, TheHiddenDrawsNumbersAreBracketedOnlyAtAnOffset) {
    // Offset 3: the window is 301..307 and draw 308 is hidden.
    const TLayoutGrid shifted = Grid(TenDraws(), 3, 10);
    EXPECT_EQ(shifted.Cell(0, 1), "307");
    EXPECT_EQ(CellAt(shifted, 3, 307), "[1]");
    EXPECT_EQ(CellAt(shifted, 2, 304), "[12]");
    EXPECT_EQ(CellAt(shifted, 1, 301), "[2], 3, 4, 5");
    EXPECT_EQ(CellAt(shifted, 1, 307), "7, 33, 34, 35");
    // Only three cells carry brackets: 36 and 37 of draw 308 never fell in the window, so they
    // have no cell at all.
    int bracketed = 0;
    for (int row = 1; row < shifted.RowCount(); ++row)
        for (int column = 1; column < shifted.ColumnCount(); ++column)
            bracketed += shifted.Cell(row, column).find('[') != std::string::npos;
    EXPECT_EQ(bracketed, 3);

    // At offset 0 no draw follows the window, so no cell, header included, has a bracket.
    const TLayoutGrid current = Grid(TenDraws(), 0, 10);
    for (int row = 0; row < current.RowCount(); ++row)
        for (int column = 0; column < current.ColumnCount(); ++column)
            EXPECT_EQ(current.Cell(row, column).find('['), std::string::npos) << row << "," << column;
}

TEST(LayoutGrid, AnEmptyWindowKeepsOneEmptyCell) {
    // Even with no entries the grid keeps two rows and two columns, all empty.
    const TLayoutGrid grid = Grid({}, 0, 100);
    ASSERT_EQ(grid.RowCount(), 2);
    ASSERT_EQ(grid.ColumnCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) EXPECT_EQ(grid.Cell(row, column), "");
}

TEST(HiddenDrawNumbers, TheDrawAfterTheCurrentOne) {
    const TDrawsArray draws = TenDraws();
    // Nothing is marked at offset 0, where no draw follows the window, nor at offset 10, where the
    // window holds no draw; at offset 3 the five numbers of draw 308 are marked, indexed by value.
    EXPECT_TRUE(HiddenDrawNumbers(draws, 0).none());
    EXPECT_TRUE(HiddenDrawNumbers(draws, 10).none());
    const std::bitset<256> marked = HiddenDrawNumbers(draws, 3);
    EXPECT_EQ(marked.count(), 5u);
    for (const int n : {1, 12, 36, 2, 37}) EXPECT_TRUE(marked.test(size_t(n))) << n;
    EXPECT_TRUE(HiddenDrawNumbers(draws, 9).test(6));  // draw 302 after the oldest
}

struct TColourCase {
    int Row, Column;
    TRgb Expected;
};

TEST(LayoutColours, CheckerboardOfFiveByFiveBlocks) {
    // Rows and columns fall into blocks of five counted from 1, so 1..5 is block 0 and 6..10 block
    // 1; blocks whose two indices add to an even number get 234, 255, 234 and odd ones 255, 234,
    // 234, as 96 in block 19 shows against 95 in block 18.
    const TColourCase cases[] = {
        {3, 2, {234, 255, 234}},   {3, 7, {255, 234, 234}},     {8, 7, {234, 255, 234}},
        {1, 1, {234, 255, 234}},   {5, 6, {255, 234, 234}},     {6, 5, {255, 234, 234}},
        {11, 11, {234, 255, 234}}, {10, 11, {255, 234, 234}},   {95, 1, {234, 255, 234}},
        {96, 1, {255, 234, 234}},  {101, 101, {234, 255, 234}}, {100, 91, {255, 234, 234}},
    };
    for (const TColourCase& c : cases)
        EXPECT_EQ(LayoutCheckerColour(c.Row, c.Column), c.Expected) << c.Row << "," << c.Column;
}

TEST(LayoutColours, GradientComponentsAreRounded) {
    // The expected colours fit red 255 - x, green 255 - y and blue 100 + x, with x = 155 × row /
    // rows and y = 155 × column / columns, rounded to nearest with halves up: 1,1 of 3 by 4 gives
    // 203.33, 216.25 and 151.67.
    const struct {
        int Row, Column, Rows, Columns;
        TRgb Expected;
    } cases[] = {
        {1, 1, 3, 4, {203, 216, 152}},  // x = 51.67, y = 38.75
        {2, 3, 4, 4, {178, 139, 178}},  // x = 77.5, y = 116.25
        {1, 1, 1, 1, {100, 100, 255}},
        {1, 1, 2, 2, {178, 178, 178}},  // x = y = 77.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutGradientColour(c.Row, c.Column, c.Rows, c.Columns), c.Expected)
            << c.Row << "," << c.Column;
}

TEST(LayoutColours, CellPaintPrefersSelectionThenTheMarkedNumbers) {
    const TLayoutGrid grid = Grid(TenDraws(), 3, 10);  // "[1]" at count 3 (row 1), draw 307 (column 1)
    ASSERT_EQ(grid.Cell(1, 1), "[1]");
    ASSERT_EQ(grid.Cell(2, 1), "");
    // The marked colour wins over both checker and gradient, selection wins over marking, and a
    // cell in row 0 or column 0 stays fixed even when selected.
    const struct {
        int Row, Column;
        bool Selected, Gradient;
        TCellPaint Expected;
    } cases[] = {
        {1, 1, false, true, TCellPaint::Of(LayoutMarkedColour)},
        {1, 1, false, false, TCellPaint::Of(LayoutMarkedColour)},
        {1, 1, true, false, TCellPaint::Marker(TCellPaintKind::Highlight)},
        {2, 1, false, false, TCellPaint::Of(LayoutCheckerColour(2, 1))},
        {2, 1, false, true, TCellPaint::Of(LayoutGradientColour(2, 1, grid.RowCount(), grid.ColumnCount()))},
        {3, 6, false, false, TCellPaint::Of(LayoutCheckerColour(3, 6))},
        {0, 2, false, true, TCellPaint::Marker(TCellPaintKind::Fixed)},
        {3, 0, true, true, TCellPaint::Marker(TCellPaintKind::Fixed)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutCellPaint(grid, c.Row, c.Column, c.Selected, c.Gradient), c.Expected)
            << c.Row << "," << c.Column;
    EXPECT_EQ(LayoutMarkedColour, (TRgb{0, 255, 0}));
}

TEST(LayoutCellNumbers, PiecesWithoutBracketsAndSpaces) {
    // Pieces are split at commas, trimmed and unbracketed; a piece that is not a number, empty
    // ones included, becomes 0 rather than being dropped.
    const struct {
        std::string Text;
        std::vector<int> Numbers;
    } cases[] = {
        {"12, [31], 40", {12, 31, 40}},
        {"", {}},
        {"[7]", {7}},
        {" 3 ,4", {3, 4}},
        {"x, 5", {0, 5}},
        {"5,,6", {5, 0, 6}},
        {"[2], 3, 4, 5", {2, 3, 4, 5}},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutCellNumbers(c.Text), c.Numbers) << c.Text;
}

TEST(LayoutCellNumbers, ASelectionGivesTheDistinctNumbersColumnByColumn) {
    const TLayoutGrid grid = Grid(TenDraws(), 3, 10);
    // Columns 307..306 (1..2), every row: 1 (count 3), 7, 33, 34, 35, then 28..32.
    const TPickedNumbers picked = LayoutSelectionNumbers(grid, {1, 1, 2, grid.RowCount() - 1});
    EXPECT_EQ(picked.Numbers, (std::vector<int>{1, 7, 33, 34, 35, 28, 29, 30, 31, 32}));
    EXPECT_EQ(picked.Text, "1; 7; 33; 34; 35; 28; 29; 30; 31; 32");
    // Row 2 of column 1 is an empty cell, so it yields no numbers.
    EXPECT_TRUE(LayoutSelectionNumbers(grid, {1, 2, 1, 2}).Numbers.empty()) << "an empty cell";
}

TEST(CompareList, RowsPerCountInTheOrderTheCountsWereMet) {
    // The caption spans the window from oldest to newest draw; rows follow the order in which each
    // count was first met, count 1 at 33 before count 2 at 45, each listing its numbers in shema
    // order.
    const TCompareList list = BuildCompareList(TenDraws(), 0, 3);
    EXPECT_EQ(list.Caption, "308 - 310");
    EXPECT_EQ(list.Rows,
              (std::vector<TCompareRow>{{1, "33, 7, 19, 41, 42, 43, 44, 1, 12, 36, 37"}, {2, "45, 2"}}));
    // Offset 3 and depth 2 give the window 306..307, and offset 10 leaves no window, so neither
    // caption nor rows.
    EXPECT_EQ(BuildCompareList(TenDraws(), 3, 2).Caption, "306 - 307");
    const TCompareList none = BuildCompareList(TenDraws(), 10, 3);
    EXPECT_EQ(none.Caption, "");
    EXPECT_TRUE(none.Rows.empty());
}

TEST(CompareList, ADeeperListThanTheArchiveCoversAllOfIt) {
    TDrawsArray draws;
    std::map<int, int> counts;
    // Thirty draws of five distinct numbers stepping by 7 modulo 50, so numbers recur across draws
    // with varied counts.
    for (int i = 0; i < 30; ++i) {
        draws.push_back(MakeDraw(1000 + i, {(i * 7) % 50 + 1, (i * 7 + 11) % 50 + 1, (i * 7 + 22) % 50 + 1,
                                            (i * 7 + 33) % 50 + 1, (i * 7 + 44) % 50 + 1}));
        for (const uint8_t n : draws.back().Nums) ++counts[n];
    }
    // Depth 50 exceeds the 30 draws, so the caption spans all of them and every number must appear
    // once, in the row of its full count.
    const TCompareList list = BuildCompareList(draws, 0, 50);
    EXPECT_EQ(list.Caption, "1000 - 1029");
    std::map<int, int> listed;
    std::set<int> rowCounts;
    for (const TCompareRow& row : list.Rows) {
        // emplace fails on a second listing, so a number shown in two rows, or twice in one, is
        // caught.
        EXPECT_TRUE(rowCounts.insert(row.Count).second) << "one row per count";
        for (const int n : LayoutCellNumbers(row.Numbers))
            EXPECT_TRUE(listed.emplace(n, row.Count).second) << n;
    }
    EXPECT_EQ(listed, counts);
}

TEST(ViewMemo, BuildsWhenForcedOrWhenAnInputChanged) {
    // NeedsBuild is true on the first call, when forced, or when draw count, offset or depth
    // differ from the last inputs; it records the inputs on every call, so an unchanged repeat is
    // false.
    TViewMemo memo;
    const struct {
        TViewInputs Inputs;
        bool Force;
        bool Builds;
    } steps[] = {
        {{10, 0, 100}, false, true},  // never built
        {{10, 0, 100}, false, false}, {{10, 0, 100}, true, true}, {{11, 0, 100}, false, true},
        {{11, 2, 100}, false, true},  {{11, 2, 50}, false, true}, {{11, 2, 50}, false, false},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(memo.NeedsBuild(s.Inputs, s.Force), s.Builds)
            << s.Inputs.DrawsCount << "/" << s.Inputs.DrawsOffset << "/" << s.Inputs.Depth << " " << s.Force;
        EXPECT_EQ(memo.Last(), s.Inputs);
    }
}

class LayoutFilter : public test::TStatsViewFilterTest {};

// A rectangle of the layout at an offset (so with bracketed numbers): the same list as the
// NUMS filter of those numbers.
TEST_F(LayoutFilter, LikeTheNumbersMethodWithTheSameNumbers) {
    const TDrawsArray& draws = Engine.Archive().Draws();
    TLayoutGrid grid;
    // Offset 2 gives a hidden draw, so the window has bracketed numbers for the selection to
    // strip.
    grid.Build(BuildShemaArray(draws, 2, 4), HiddenDrawNumbers(draws, 2));
    // Columns 1..2 over every count row; the brackets are dropped, so the picked numbers are plain
    // values.
    const TPickedNumbers picked = LayoutSelectionNumbers(grid, {1, 1, 2, grid.RowCount() - 1});
    bool bracketed = false;
    for (int row = 1; row < grid.RowCount(); ++row)
        bracketed |= grid.Cell(row, 1).find('[') != std::string::npos;
    ASSERT_TRUE(bracketed) << "the sample draws repeat 38 in every draw";
    std::vector<std::string> captions;
    for (const int n : picked.Numbers) captions.push_back(std::to_string(n));
    for (const bool exclude : {false, true}) {
        SCOPED_TRACE(exclude);
        // As for the card: the NUMS reference list, undone with the selection cleared, then the
        // layout filter must match it and record its caption and picked text.
        Filter(Select("NUMS", captions), exclude);
        const std::vector<TCombRec> byMethod = List();
        Engine.Combs().CombsUndo();
        Engine.StatsView().ClearSelection();

        FilterByNumbers(Engine.Combs(), Engine.Stats(), Engine.Archive(), picked, exclude, LayoutCaption);
        EXPECT_EQ(List(), byMethod);
        EXPECT_EQ(Engine.Combs().History().back().Name, LayoutCaption);
        EXPECT_EQ(Engine.Combs().History().back().Values, picked.Text);
        Engine.Combs().CombsUndo();
    }
}

}  // namespace
}  // namespace quintela
