/*
 * Checks the card view: a header row, then one row per draw from the newest, with the draw number
 * in column 0, each number in the column of its own value from 1 to 50, and the two extras as text
 * in columns 51 and 52. The tests cover the cell texts, the paint picked for each cell from
 * repeats, neighbours and channel colours, the numbers a selected rectangle yields, the columns a
 * filter may use, and that filtering by card numbers gives the same list as the NUMS method of the
 * statistics view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combs/number_filter.h"
#include "core/matrix_geometry.h"
#include "stats_fixture.h"
#include "stats_view_filter_fixture.h"
#include "views/card_view.h"

namespace quintela {
namespace {

using test::MakeDraw;

// Oldest first. Row 1 (newest): 7 alone, 45 repeated from row 2, 50 beside the extras;
// row 2: 23 repeated from row 3 beside 24, 24 not repeated; row 3: 1 beside the draw number.
TDrawsArray SequenceDraws() {
    return {MakeDraw(101, {23, 1, 10, 30, 48}, {3, 4}), MakeDraw(102, {23, 24, 45, 12, 40}, {5, 6}),
            MakeDraw(103, {33, 7, 45, 19, 50}, {1, 2})};
}

// The card is returned by value, so each test works on its own view.
TCardView Card(const TDrawsArray& draws) {
    TCardView card;
    card.Build(draws);
    return card;
}

struct TCellTextCase {
    int Row;
    int Column;
    std::string Text;
};

TEST(CardView, RowsRunFromTheNewestDrawWithNumbersInTheirOwnColumns) {
    const TCardView card = Card(SequenceDraws());
    // Three draws plus the header give four rows.
    ASSERT_EQ(card.RowCount(), 4);
    // Row 1 is draw 103: column 7 holds 7, column 8 is empty, and columns 51 and 52 hold its
    // extras 1 and 2; row 3 is draw 101, which has 1 and 23 but not 24.
    const TCellTextCase cases[] = {
        {0, 0, ""},    {0, 1, "1"},   {0, 50, "50"}, {0, 51, "E1"}, {0, 52, "E2"}, {1, 0, "103"},
        {2, 0, "102"}, {3, 0, "101"}, {1, 7, "7"},   {1, 8, ""},    {1, 50, "50"}, {1, 51, "1"},
        {1, 52, "2"},  {2, 23, "23"}, {2, 24, "24"}, {2, 51, "5"},  {3, 1, "1"},   {3, 52, "4"},
        {3, 23, "23"}, {3, 24, ""},   {2, 7, ""},
    };
    for (const TCellTextCase& c : cases)
        EXPECT_EQ(card.Cell(c.Row, c.Column), c.Text) << c.Row << "," << c.Column;
}

TEST(CardView, NoDrawsGiveTheHeaderAndOneEmptyRow) {
    // An empty archive still gives one blank row under the header rather than the header alone.
    const TCardView card = Card({});
    ASSERT_EQ(card.RowCount(), 2);
    EXPECT_EQ(card.Cell(0, 1), "1");
    EXPECT_EQ(card.Cell(0, 52), "E2");
    for (int column = 0; column < CardColumns; ++column) EXPECT_EQ(card.Cell(1, column), "") << column;
}

TEST(CardView, ARebuildReplacesTheRows) {
    TCardView card = Card(SequenceDraws());
    // Build drops the three earlier rows: one draw gives two rows, and 23 from the old draws is
    // gone.
    card.Build({MakeDraw(7, {1, 2, 3, 4, 5})});
    ASSERT_EQ(card.RowCount(), 2);
    EXPECT_EQ(card.Cell(1, 0), "7");
    EXPECT_EQ(card.Cell(1, 23), "");
    EXPECT_EQ(card.Cell(1, 5), "5");
}

struct TPaintCase {
    int Row;
    int Column;
    bool Selected;
    TCardColouring Colouring;
    TCellPaint Expected;
};

// The first flag turns channels on, the second sequences, and the last is the channel width passed
// to ChannelColor.
constexpr TCardColouring Both{true, true, 5};
constexpr TCardColouring SequencesOnly{false, true, 5};
constexpr TCardColouring ChannelsOnly{true, false, 5};
constexpr TCardColouring Neither{false, false, 5};
constexpr TCardColouring WideChannels{true, true, 10};

// The paint a number column should get from its channel colour at the given width.
TCellPaint Channel(int column, int size) { return TCellPaint::Of(ChannelColor(column, size)); }
constexpr TCellPaint Window = TCellPaint::Marker(TCellPaintKind::Window);

TEST(CardView, CellColoursFollowRepeatsNeighboursAndChannels) {
    const TCardView card = Card(SequenceDraws());
    // A number counts as repeated when its column is filled in the row above or below, the header
    // excepted, so 45 counts in rows 1 and 2. In row 2, 23 also has 24 filled beside it and takes
    // the combined colour, while 23 in row 3 has 22 and 24 empty.
    const TPaintCase cases[] = {
        // repeated with a filled neighbour, repeated alone, a neighbour only
        {2, 23, false, Both, TCellPaint::Of(CardRepeatNeighbourColour)},
        {3, 23, false, Both, TCellPaint::Of(CardRepeatColour)},
        {2, 24, false, Both, TCellPaint::Of(CardNeighbourColour)},
        {1, 45, false, Both, TCellPaint::Of(CardRepeatColour)},  // the header above does not count
        {2, 45, false, Both, TCellPaint::Of(CardRepeatColour)},
        // neither: the channel, or the window colour without channels
        {1, 7, false, Both, Channel(7, 5)},
        {1, 7, false, SequencesOnly, Window},
        {1, 7, false, WideChannels, Channel(7, 10)},
        {1, 50, false, Both, Channel(50, 5)},  // the extra number beside it is no neighbour
        {3, 1, false, Both, Channel(1, 5)},    // nor is the draw number
        // sequences off: every number cell by its channel, filled or not
        {2, 23, false, ChannelsOnly, Channel(23, 5)},
        {2, 24, false, ChannelsOnly, Channel(24, 5)},
        {2, 22, false, ChannelsOnly, Channel(22, 5)},
        {2, 22, false, Both, Channel(22, 5)},
        {2, 23, false, Neither, Window},
        {2, 22, false, SequencesOnly, Window},
        // the extras keep the window colour; selection and the fixed cells win over all
        {1, 51, false, Both, Window},
        {3, 52, false, Both, Window},
        {2, 23, true, Both, TCellPaint::Marker(TCellPaintKind::Highlight)},
        {2, 51, true, Both, TCellPaint::Marker(TCellPaintKind::Highlight)},
        {0, 23, false, Both, TCellPaint::Marker(TCellPaintKind::Fixed)},
        {2, 0, true, Both, TCellPaint::Marker(TCellPaintKind::Fixed)},
    };
    for (const TPaintCase& c : cases)
        EXPECT_EQ(CardCellPaint(card, c.Row, c.Column, c.Selected, c.Colouring), c.Expected)
            << c.Row << "," << c.Column << " selected " << c.Selected;
}

TEST(CardView, TheSequenceColoursAreYellowLimeAndAqua) {
    EXPECT_EQ(CardRepeatNeighbourColour, (TRgb{255, 255, 0}));
    EXPECT_EQ(CardRepeatColour, (TRgb{0, 255, 0}));
    EXPECT_EQ(CardNeighbourColour, (TRgb{0, 255, 255}));
}

struct TSelectionCase {
    TGridRect Rect;
    std::vector<int> Numbers;
    std::string Text;
};

TEST(CardView, ASelectionGivesItsNumbersColumnByColumn) {
    const TCardView card = Card(SequenceDraws());
    // The rectangle is left, top, right, bottom: columns 7..23 over rows 1..3 give 7, 10, 12, 19
    // and 23 in column order, 23 once though it fills two rows. Columns 2..6 hold no number in any
    // draw, so both results are empty.
    const TSelectionCase cases[] = {
        {{7, 1, 23, 3}, {7, 10, 12, 19, 23}, "7; 10; 12; 19; 23"},
        {{23, 1, 24, 3}, {23, 24}, "23; 24"},
        {{45, 2, 45, 2}, {45}, "45"},
        {{2, 1, 6, 3}, {}, ""},
    };
    for (const TSelectionCase& c : cases) {
        const TPickedNumbers picked = CardSelectionNumbers(card, c.Rect);
        EXPECT_EQ(picked.Numbers, c.Numbers) << c.Text;
        EXPECT_EQ(picked.Text, c.Text);
    }
}

TEST(CardView, TheFiltersTakeOnlyTheNumberColumns) {
    // A filter is allowed only when both edges lie within columns 1..50; reaching into the
    // draw-number column or the extras refuses it.
    const struct {
        int Left, Right;
        bool Allowed;
    } cases[] = {{1, 50, true},   {7, 7, true},    {0, 3, false},  {0, 0, false},
                 {49, 51, false}, {51, 52, false}, {52, 52, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CardFilterAllowed(c.Left, c.Right), c.Allowed) << c.Left << "-" << c.Right;
}

class CardFilter : public test::TStatsViewFilterTest {};

// Whole columns 7..13 of the card: the same list as the NUMS filter of those numbers.
TEST_F(CardFilter, LikeTheNumbersMethodWithTheSameNumbers) {
    // Rows 1 to the last cover every draw of the fixture's archive, so whole columns 7..13 are
    // taken.
    const TCardView card = Card(Engine.Archive().Draws());
    const TPickedNumbers picked = CardSelectionNumbers(card, {7, 1, 13, card.RowCount() - 1});
    ASSERT_FALSE(picked.Numbers.empty());
    std::vector<std::string> captions;
    for (const int n : picked.Numbers) captions.push_back(std::to_string(n));
    for (const bool exclude : {false, true}) {
        SCOPED_TRACE(exclude);
        // The reference list comes from the NUMS filter of the statistics view; it is then undone
        // and the selection cleared, so the card filter starts from the same combinations.
        Filter(Select("NUMS", captions), exclude);
        const std::vector<TCombRec> byMethod = List();
        Engine.Combs().CombsUndo();
        Engine.StatsView().ClearSelection();

        // The card filter must give the same list and record a history step named by the card
        // caption with the picked text as its values.
        FilterByNumbers(Engine.Combs(), Engine.Stats(), Engine.Archive(), picked, exclude, CardCaption);
        EXPECT_EQ(List(), byMethod);
        EXPECT_EQ(Engine.Combs().History().back().Name, CardCaption);
        EXPECT_EQ(Engine.Combs().History().back().Values, picked.Text);
        // Undone again so the exclude pass starts from the original set too.
        Engine.Combs().CombsUndo();
    }
}

}  // namespace
}  // namespace quintela
