// The card ("Карта"): the whole archive as a table, one row per draw (newest first), one
// column per main number 1..50 filled when the draw holds it, and the two extra numbers.
// Colours mark number channels, numbers repeated from a neighbouring draw and runs of
// neighbouring numbers inside a draw.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combs/number_filter.h"
#include "core/records.h"
#include "views/view_grid.h"
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* CardCaption = TX_NOOP("Карта");
inline constexpr int CardColumns = 53;  // draw number, 1..50, E1, E2
inline constexpr int CardFirstExtraColumn = 51;

// Colours of yellow (repeated, with a filled neighbour), lime (repeated) and aqua (a filled
// neighbour only).
inline constexpr TRgb CardRepeatNeighbourColour{255, 255, 0};
inline constexpr TRgb CardRepeatColour{0, 255, 0};
inline constexpr TRgb CardNeighbourColour{0, 255, 255};

struct TCardColouring {
    bool Channels = true;   // ColorCard
    bool Sequences = true;  // ColorCardSequences
    int ChannelSize = 5;
};

class TCardView {
  public:
    // Rows from the newest draw to the oldest; an empty archive gives one empty row.
    void Build(const TDrawsArray& draws);

    // Header row included: 1 + draw rows.
    int RowCount() const { return 1 + static_cast<int>(FRows.size()); }
    // Number of the draw shown in a row (1..), 0 for the empty row.
    int32_t DrawNumber(int row) const;
    // The number written in a cell of a draw row (row >= 1, column 1..52), 0 when empty.
    int Value(int row, int column) const;
    bool Filled(int row, int column) const { return Value(row, column) != 0; }
    // The text of any cell, the header row and the draw-number column included.
    std::string Cell(int row, int column) const;
    static std::string Header(int column);

  private:
    struct TRow {
        int32_t Number = 0;
        std::array<uint8_t, CardColumns> Values{};  // index 0 unused
    };
    std::vector<TRow> FRows{1};
    bool FNoDraws = true;
};

// Background of a cell. Row 0 and column 0 keep the fixed look; selected cells the highlight.
TCellPaint CardCellPaint(const TCardView& card, int row, int column, bool selected,
                         const TCardColouring& colouring);

// The filters take a selection lying inside the number columns 1..50 only.
constexpr bool CardFilterAllowed(int left, int right) { return left >= 1 && right <= 50 && left <= right; }

// The distinct numbers of the filled cells of a rectangle, column by column from the left and
// each column from the top.
TPickedNumbers CardSelectionNumbers(const TCardView& card, const TGridRect& rect);

}  // namespace quintela
