/*
 * Builds the layout view from the archive. ViewWindow picks the archive indexes of the current
 * draw and the depth draws before it, and BuildShemaArray turns those draws into one entry per
 * number, holding how many draws held it and the newest of them. TLayoutGrid::Build places the
 * entries with the distinct counts as rows and the distinct draw numbers as columns, bracketing
 * numbers of the hidden draw. LayoutCellPaint and LayoutSelectionNumbers read the built grid back
 * through Cell, the latter parsing cell text with LayoutCellNumbers. BuildCompareList reuses the
 * same entries, grouped only by count.
 */
#include "views/layout_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/draw_routines.h"

namespace quintela {

namespace {

// Collects each distinct value of the given member once with a linear search, then orders them
// with SortIntsDesc; the grid's row and column order comes from this list.
TIntArray DistinctDesc(const TShemaArray& entries, int32_t TShemaEntry::*field) {
    TIntArray values;
    for (const TShemaEntry& e : entries)
        if (std::find(values.begin(), values.end(), e.*field) == values.end()) values.push_back(e.*field);
    SortIntsDesc(values);
    return values;
}

// Returns values.size() when the value is absent; Build only looks up values that DistinctDesc
// took from the same entries, so each lookup finds its value.
int IndexOf(const TIntArray& values, int32_t value) {
    return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
}

// Rows and columns 1-5, 11-15, ..., 91-95.
bool OddBlock(int index) { return index >= 1 && index <= 95 && (index - 1) / 5 % 2 == 0; }

// Strips only blank, tab, CR and LF from both ends and returns a view into the same buffer.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Brackets are dropped anywhere in the piece, not only at its ends, so "[1]2" reads as 12.
int PieceNumber(std::string_view piece) {
    std::string cleaned;
    for (const char c : piece)
        if (c != '[' && c != ']') cleaned += c;
    // The view points into cleaned, which outlives it until the return.
    const std::string_view number = Trim(cleaned);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole trimmed text must parse, so "7x", an empty piece, "+3" or an out-of-range value
    // give 0, while "-3" gives -3.
    return error == std::errc() && end == number.data() + number.size() && !number.empty() ? value : 0;
}

}  // namespace

// A negative offset counts as 0. For example, 10 draws, offset 2 and depth 5 give last 7 and first
// 3, and a depth beyond the archive start clamps first to 0.
TDrawWindow ViewWindow(const TDrawsArray& draws, int offset, int depth) {
    const int last = static_cast<int>(draws.size()) - 1 - std::max(offset, 0);
    if (last < 0 || depth <= 0) return {};
    return {std::max(0, last - depth + 1), last};
}

TShemaArray BuildShemaArray(const TDrawsArray& draws, int offset, int depth) {
    const TDrawWindow window = ViewWindow(draws, offset, depth);
    TShemaArray entries;
    // Maps a number to its entry index, with -1 meaning not met yet; 256 slots cover every uint8_t
    // value.
    std::array<int, 256> position;
    position.fill(-1);
    // Walking from newest to oldest makes the first meeting the newest draw, so the LastDraw
    // pushed there never needs updating; older meetings only raise Count.
    for (int i = window.Last; i >= window.First; --i) {
        const TDrawRec& draw = draws[static_cast<size_t>(i)];
        for (const uint8_t n : draw.Nums) {
            if (position[n] >= 0) {
                ++entries[static_cast<size_t>(position[n])].Count;
                continue;
            }
            position[n] = static_cast<int>(entries.size());
            entries.push_back({n, 1, draw.Number});
        }
    }
    return entries;
}

// The current draw sits at count - 1 - offset, so count - offset is the draw just after it. With
// 10 draws and offset 3, the hidden draw has index 7. Offset 0 has no later draw, and offset ≥
// count has no current draw.
std::bitset<256> HiddenDrawNumbers(const TDrawsArray& draws, int offset) {
    std::bitset<256> marked;
    const int count = static_cast<int>(draws.size());
    if (offset <= 0 || offset >= count) return marked;
    for (const uint8_t n : draws[static_cast<size_t>(count - offset)].Nums) marked.set(n);
    return marked;
}

// Rebuilds everything from scratch: one row per distinct count, one column per distinct newest
// draw, and each cell joining its numbers with ", " in entry order.
void TLayoutGrid::Build(const TShemaArray& entries, const std::bitset<256>& marked) {
    FDraws = DistinctDesc(entries, &TShemaEntry::LastDraw);
    FCounts = DistinctDesc(entries, &TShemaEntry::Count);
    FCells.assign(FDraws.size() * FCounts.size(), std::string());
    for (const TShemaEntry& e : entries) {
        // Cells are stored row-major: count index × column count + draw index.
        std::string& cell = FCells[static_cast<size_t>(IndexOf(FCounts, e.Count)) * FDraws.size() +
                                   static_cast<size_t>(IndexOf(FDraws, e.LastDraw))];
        if (!cell.empty()) cell += ", ";
        const std::string number = std::to_string(e.Number);
        // The & 0xFF keeps the bitset index within 0–255. The brackets are what LayoutCellPaint
        // looks for and what PieceNumber strips.
        cell += marked.test(static_cast<size_t>(e.Number) & 0xFF) ? "[" + number + "]" : number;
    }
}

// Uses grid coordinates with the header; the corner (0,0) falls through the first test's range
// check and gives "".
std::string TLayoutGrid::Cell(int row, int column) const {
    const int draws = static_cast<int>(FDraws.size());
    const int counts = static_cast<int>(FCounts.size());
    if (row == 0) return column >= 1 && column <= draws ? std::to_string(FDraws[size_t(column - 1)]) : "";
    if (column == 0) return row >= 1 && row <= counts ? std::to_string(FCounts[size_t(row - 1)]) : "";
    // Anything outside the data gives an empty string. This covers an empty layout, whose RowCount
    // and ColumnCount still report two each.
    if (row > counts || column > draws || row < 0 || column < 0) return {};
    return FCells[static_cast<size_t>(row - 1) * FDraws.size() + static_cast<size_t>(column - 1)];
}

// x grows with the row and y with the column, from 0 at the header to 155 at the count. For
// example, row 2 of 4 gives x = 77.5, so red and blue round to 178 and 178. The clamp bounds rows
// or columns past the counts.
TRgb LayoutGradientColour(int row, int column, int rowCount, int columnCount) {
    const double x = 155.0 * row / std::max(rowCount, 1);
    const double y = 155.0 * column / std::max(columnCount, 1);
    const auto part = [](double value) {
        return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {part(255 - x), part(255 - y), part(100 + x)};
}

// Blocks of five indexes alternate. A cell takes the odd colour when exactly one of its row and
// column lies in an odd block, and indexes above 95 count as even.
TRgb LayoutCheckerColour(int row, int column) {
    return OddBlock(row) != OddBlock(column) ? LayoutOddBlockColour : LayoutEvenBlockColour;
}

// Precedence runs: headers, then selection, then any bracket in the cell text, then gradient or
// checker.
TCellPaint LayoutCellPaint(const TLayoutGrid& grid, int row, int column, bool selected, bool gradient) {
    if (row <= 0 || column <= 0) return TCellPaint::Marker(TCellPaintKind::Fixed);
    if (selected) return TCellPaint::Marker(TCellPaintKind::Highlight);
    if (grid.Cell(row, column).find('[') != std::string::npos) return TCellPaint::Of(LayoutMarkedColour);
    if (gradient)
        return TCellPaint::Of(LayoutGradientColour(row, column, grid.RowCount(), grid.ColumnCount()));
    return TCellPaint::Of(LayoutCheckerColour(row, column));
}

// Splits on commas; the blank after each ", " is trimmed by PieceNumber. "3, [17], x" gives 3, 17,
// 0, and a trailing comma adds a final 0.
std::vector<int> LayoutCellNumbers(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        numbers.push_back(
            PieceNumber(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return numbers;
}

// The rectangle is not clamped; cells outside the grid give empty text and add nothing.
TPickedNumbers LayoutSelectionNumbers(const TLayoutGrid& grid, const TGridRect& rect) {
    TPickedNumbers picked;
    for (int column = rect.Left; column <= rect.Right; ++column)
        for (int row = rect.Top; row <= rect.Bottom; ++row)
            for (const int number : LayoutCellNumbers(grid.Cell(row, column))) picked.Add(number);
    return picked;
}

// The caption is taken from the draw numbers at the two ends of the window. BuildShemaArray
// recomputes the same window from the same arguments, so the rows match the caption.
TCompareList BuildCompareList(const TDrawsArray& draws, int offset, int depth) {
    TCompareList list;
    const TDrawWindow window = ViewWindow(draws, offset, depth);
    if (window.Empty()) return list;
    list.Caption = std::to_string(draws[size_t(window.First)].Number) + " - " +
                   std::to_string(draws[size_t(window.Last)].Number);
    for (const TShemaEntry& e : BuildShemaArray(draws, offset, depth)) {
        // Linear search for a row with this count; a new count opens a row, so rows follow the
        // order counts are first met.
        auto row = std::find_if(list.Rows.begin(), list.Rows.end(),
                                [&e](const TCompareRow& r) { return r.Count == e.Count; });
        if (row == list.Rows.end()) {
            list.Rows.push_back({e.Count, std::to_string(e.Number)});
        } else {
            row->Numbers += ", " + std::to_string(e.Number);
        }
    }
    return list;
}

}  // namespace quintela
