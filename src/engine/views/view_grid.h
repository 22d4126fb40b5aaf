// Shared shapes of the analysis grids (card, layout). The background a grid gives a cell: a colour of its
// own, the platform's window colour, the highlight of a selected cell, or the look of a fixed (header) cell.
// The window turns the markers into its own palette colours.
#pragma once
#include "core/colors.h"

namespace quintela {

enum class TCellPaintKind { Colour, Window, Highlight, Fixed };

struct TCellPaint {
    TCellPaintKind Kind = TCellPaintKind::Window;
    TRgb Colour;  // only for TCellPaintKind::Colour

    static constexpr TCellPaint Of(TRgb colour) { return {TCellPaintKind::Colour, colour}; }
    static constexpr TCellPaint Marker(TCellPaintKind kind) { return {kind, {}}; }
    constexpr bool operator==(const TCellPaint&) const = default;
};

// A rectangle of grid cells, all bounds included (grid coordinates: row 0 and column 0 are the
// fixed header cells).
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;
    bool Empty() const { return Right < Left || Bottom < Top; }
};

}  // namespace quintela
