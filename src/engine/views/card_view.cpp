/*
 * Builds and colours the card table of draws. Build copies each draw into a fixed-size row, newest
 * first, with each main number in its own column and the extras in the last two columns. Value,
 * Filled and Cell read those rows, with row 0 as the header and column 0 as the draw number.
 * CardCellPaint picks a background from the filled state of a cell and its neighbours, and
 * CardSelectionNumbers collects the numbers of a selected rectangle.
 */
#include "views/card_view.h"

#include <algorithm>

#include "core/matrix_geometry.h"

namespace quintela {

void TCardView::Build(const TDrawsArray& draws) {
    // One row is kept even for an empty archive, so row 1 exists; FNoDraws then leaves its number
    // column blank instead of showing 0.
    FNoDraws = draws.empty();
    FRows.assign(std::max<size_t>(draws.size(), 1), TRow{});
    for (size_t back = 0; back < draws.size(); ++back) {
        // back counts from the end of draws, so the last draw of the array fills the first row.
        // Example: three draws put draws[2] in FRows[0] and draws[0] in FRows[2].
        const TDrawRec& draw = draws[draws.size() - 1 - back];
        TRow& row = FRows[back];
        row.Number = draw.Number;
        // A main number outside 1..50 is skipped; an in-range number serves as both its column and
        // its stored value.
        for (const uint8_t n : draw.Nums)
            if (n >= 1 && n <= 50) row.Values[n] = n;
        for (int e = 0; e < ExtrasInDraw; ++e) row.Values[CardFirstExtraColumn + e] = draw.Extras[e];
    }
}

int32_t TCardView::DrawNumber(int row) const {
    // Row 0 is the header, and rows past the table give 0, like the empty row.
    return row >= 1 && row < RowCount() ? FRows[static_cast<size_t>(row - 1)].Number : 0;
}

int TCardView::Value(int row, int column) const {
    // Column 0, columns past 52 and rows outside the table read as empty, so the neighbour checks
    // at the edges need no guards of their own.
    if (row < 1 || row >= RowCount() || column < 1 || column >= CardColumns) return 0;
    return FRows[static_cast<size_t>(row - 1)].Values[static_cast<size_t>(column)];
}

std::string TCardView::Header(int column) {
    if (column <= 0 || column >= CardColumns) return {};
    // Column 51 gives E1 and column 52 gives E2; columns 1..50 show their own number.
    if (column >= CardFirstExtraColumn) return "E" + std::to_string(column - CardFirstExtraColumn + 1);
    return std::to_string(column);
}

std::string TCardView::Cell(int row, int column) const {
    if (row == 0) return Header(column);
    if (column == 0) {
        return FNoDraws || row >= RowCount() ? std::string() : std::to_string(DrawNumber(row));
    }
    const int value = Value(row, column);
    return value != 0 ? std::to_string(value) : std::string();
}

TCellPaint CardCellPaint(const TCardView& card, int row, int column, bool selected,
                         const TCardColouring& colouring) {
    // The checks go in priority order: header cells, then the selection, then the extras, which
    // never get channel or sequence colours.
    if (row <= 0 || column <= 0) return TCellPaint::Marker(TCellPaintKind::Fixed);
    if (selected) return TCellPaint::Marker(TCellPaintKind::Highlight);
    if (column >= CardFirstExtraColumn) return TCellPaint::Marker(TCellPaintKind::Window);
    const TCellPaint plain = colouring.Channels ? TCellPaint::Of(ChannelColor(column, colouring.ChannelSize))
                                                : TCellPaint::Marker(TCellPaintKind::Window);
    if (!colouring.Sequences || !card.Filled(row, column)) return plain;
    // A repeat means the same number is in the draw above or below; a neighbour means column-1 or
    // column+1 is filled. The column < 50 test keeps number 50 from pairing with E1. Example: 7 in
    // rows 3 and 4 plus 8 in row 3 make cell (3,7) yellow.
    const bool repeats = (row > 1 && card.Filled(row - 1, column)) || card.Filled(row + 1, column);
    const bool neighbour =
        (column > 1 && card.Filled(row, column - 1)) || (column < 50 && card.Filled(row, column + 1));
    if (repeats && neighbour) return TCellPaint::Of(CardRepeatNeighbourColour);
    if (repeats) return TCellPaint::Of(CardRepeatColour);
    if (neighbour) return TCellPaint::Of(CardNeighbourColour);
    return plain;
}

TPickedNumbers CardSelectionNumbers(const TCardView& card, const TGridRect& rect) {
    TPickedNumbers picked;
    // The walk goes column by column, and every filled value goes to Add, repeats included, since
    // a number recurs down its own column.
    for (int column = rect.Left; column <= rect.Right; ++column)
        for (int row = rect.Top; row <= rect.Bottom; ++row)
            if (card.Filled(row, column)) picked.Add(card.Value(row, column));
    return picked;
}

}  // namespace quintela
