// The layout ("Схема"): every main number that fell in the last L draws up to the current
// draw, placed by the draw it fell in last (column) and how often it fell (row); and the
// comparison lists, which group the numbers by their count for other depths.
#pragma once
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combs/number_filter.h"
#include "core/records.h"
#include "views/view_grid.h"
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* LayoutCaption = TX_NOOP("Схема");
inline constexpr const char* LayoutCountCaption = TX_NOOP("Кол-во");
inline constexpr TRgb LayoutMarkedColour{0, 255, 0};
inline constexpr TRgb LayoutOddBlockColour{255, 234, 234};
inline constexpr TRgb LayoutEvenBlockColour{234, 255, 234};

struct TShemaEntry {
    int32_t Number = 0;
    int32_t Count = 0;     // draws of the window holding the number
    int32_t LastDraw = 0;  // number of the newest draw of the window holding it
    bool operator==(const TShemaEntry&) const = default;
};
static_assert(sizeof(TShemaEntry) == 12);
using TShemaArray = std::vector<TShemaEntry>;

// Archive indexes of the draws a view covers: the depth draws ending at the current draw
// (back index = offset). Empty (First > Last) when there is no such draw.
struct TDrawWindow {
    int First = 0;
    int Last = -1;
    bool Empty() const { return Last < First; }
};
TDrawWindow ViewWindow(const TDrawsArray& draws, int offset, int depth);

// Entries in the order the numbers are first met, walking from the newest draw of the window
// to the oldest and inside a draw through its numbers in stored order.
TShemaArray BuildShemaArray(const TDrawsArray& draws, int offset, int depth);

// The main numbers of the hidden draw (the one after the current draw); none at offset 0.
std::bitset<256> HiddenDrawNumbers(const TDrawsArray& draws, int offset);

class TLayoutGrid {
  public:
    void Build(const TShemaArray& entries, const std::bitset<256>& marked);

    // Header row and column included; at least 2 each, so an empty layout keeps one empty cell.
    int RowCount() const { return 1 + std::max<int>(1, static_cast<int>(FCounts.size())); }
    int ColumnCount() const { return 1 + std::max<int>(1, static_cast<int>(FDraws.size())); }
    // Row 0: the draw numbers, newest first; column 0: the counts, largest first.
    std::string Cell(int row, int column) const;

  private:
    TIntArray FDraws;
    TIntArray FCounts;
    std::vector<std::string> FCells;  // (row - 1) * draws + column - 1
};

TRgb LayoutGradientColour(int row, int column, int rowCount, int columnCount);
TRgb LayoutCheckerColour(int row, int column);
// Background of a cell of a grid with the given row and column counts (header included).
TCellPaint LayoutCellPaint(const TLayoutGrid& grid, int row, int column, bool selected, bool gradient);

// The numbers of a layout cell text: pieces between commas without "[" and "]", trimmed; a
// piece that is not a number gives 0. An empty text gives none.
std::vector<int> LayoutCellNumbers(std::string_view text);
// The distinct numbers of the cells of a rectangle, column by column from the left and each
// column from the top.
TPickedNumbers LayoutSelectionNumbers(const TLayoutGrid& grid, const TGridRect& rect);

struct TCompareRow {
    int32_t Count = 0;
    std::string Numbers;  // joined by ", " in the order the numbers were first met
    bool operator==(const TCompareRow&) const = default;
};
struct TCompareList {
    std::string Caption;            // "oldest - newest" draw numbers of the window
    std::vector<TCompareRow> Rows;  // one per distinct count, in the order counts were first met
};
TCompareList BuildCompareList(const TDrawsArray& draws, int offset, int depth);

}  // namespace quintela
