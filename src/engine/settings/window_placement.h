// Window placement and list column layouts kept in the layout file. The window toolkit
// supplies and applies the plain values; the keys and the restoring rules live here.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/layout_file.h"

namespace quintela {

struct TPlacementRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TPlacementRect&) const = default;
};

struct TPlacementPoints {
    int MinX = -1, MinY = -1, MaxX = -1, MaxY = -1;  // minimised and maximised positions
    bool operator==(const TPlacementPoints&) const = default;
};

enum class TShowState { Default, Normal, Minimized, Maximized };

struct TWindowPlacement {
    int Flags = 0;
    int ShowCmd = 1;  // 1 normal, 2 minimised, 3 maximised (other codes as the keys allow)
    TPlacementPoints MinMaxPos;
    TPlacementRect NormPos;
};

struct TScreenInfo {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 96;
};

// Writes Flags, ShowCmd, PixelsPerInch, MinMaxPos(_WxH) and NormPos(_WxH) in one save. For the
// main window while the application is minimised the show state is stored as 2.
void SaveWindowPlacement(TLayoutFile& file, const std::string& window, TWindowPlacement placement,
                         const TScreenInfo& screen, bool applicationMinimised);

struct TRestoredPlacement {
    std::optional<int> Flags;
    // Positions to apply; nothing when none was stored, the stored resolution differs from the
    // current one, or the rectangle is empty (left not below right).
    std::optional<TPlacementRect> NormPos;
    std::optional<TPlacementPoints> MinMaxPos;
    TShowState Show = TShowState::Default;
};

// current: the window's rectangle now (the defaults of missing parts); a window that cannot
// be resized keeps its width and height and only moves.
TRestoredPlacement RestoreWindowPlacement(const TLayoutFile& file, const std::string& window,
                                          const TScreenInfo& screen, const TPlacementRect& current,
                                          bool resizable);
// 1, 5, 9 normal; 2, 6, 7 minimised; 3 maximised; anything else the window's own default.
TShowState ShowStateOfCode(std::optional<int> code);

// Column widths ("%s.Column%d") and, for sortable lists, the sort column and direction
// ("%s.SortType" = "column,direction").
struct TListLayout {
    std::vector<std::optional<int>> Widths;  // nothing = keep the designed width
    std::optional<std::pair<int, int>> Sort;
};

void SaveListLayout(TLayoutFile& file, const std::string& window, const std::string& list,
                    const std::vector<int>& widths, std::optional<std::pair<int, int>> sort);
TListLayout RestoreListLayout(const TLayoutFile& file, const std::string& window, const std::string& list,
                              int columnCount);
// Grids keep widths only.
void SaveGridLayout(TLayoutFile& file, const std::string& window, const std::string& grid,
                    const std::vector<int>& widths);
std::vector<std::optional<int>> RestoreGridLayout(const TLayoutFile& file, const std::string& window,
                                                  const std::string& grid, int columnCount);

}  // namespace quintela
