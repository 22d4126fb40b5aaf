/*
 * Saves and restores window placement, list column widths and sort orders in the layout file.
 * Positions are written under a general key and under a key tagged with the screen size. They are
 * read back from the screen-specific key first, and a placement is restored only at the same
 * pixels per inch. Column layouts use one key per column, named after the list. Every save groups
 * its keys in a single WriteMany, so the file is written once.
 */
#include "settings/window_placement.h"

#include <algorithm>

#include "core/text_forms.h"

namespace quintela {

namespace {

// Show code stored when the whole application is minimised; ShowStateOfCode reads it back as
// Minimized.
constexpr int ShowMinimized = 2;

std::string ScreenKey(const char* key, const TScreenInfo& screen) {
    // For a 1920x1080 screen, "NormPos" becomes "NormPos_1920x1080".
    return std::string(key) + "_" + std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
}

std::string FourInts(int a, int b, int c, int d) {
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
}

// The value of the screen-specific key, else of the general key.
std::optional<std::string> ReadPosition(const TLayoutFile& file, const std::string& window, const char* key,
                                        const TScreenInfo& screen) {
    // The screen-specific key comes first, so a screen size seen before wins over the general key,
    // which holds the position last saved on any screen.
    for (const std::string& name : {ScreenKey(key, screen), std::string(key)})
        if (file.HasKey(window, name)) return file.ReadLayoutString(window, name, "");
    return std::nullopt;
}

// Up to four integers separated by spaces or commas; a missing or unreadable part keeps its
// default.
void SplitInts(const std::string& text, int* parts[4]) {
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        // Runs of separators are skipped, so empty fields do not count. "10,,20" sets the first
        // two parts to 10 and 20 and leaves the rest at their defaults.
        pos = text.find_first_not_of(" ,", pos);
        if (pos == std::string::npos) return;
        size_t end = text.find_first_of(" ,", pos);
        if (end == std::string::npos) end = text.size();
        if (auto value = ParseInt(std::string_view(text).substr(pos, end - pos))) *parts[i] = *value;
        pos = end;
    }
}

// Column 0 of lvDraws is keyed "lvDraws.Column0".
std::string ColumnKey(const std::string& list, int column) {
    return list + ".Column" + std::to_string(column);
}

}  // namespace

void SaveWindowPlacement(TLayoutFile& file, const std::string& window, TWindowPlacement placement,
                         const TScreenInfo& screen, bool applicationMinimised) {
    if (applicationMinimised) placement.ShowCmd = ShowMinimized;
    const TPlacementPoints& m = placement.MinMaxPos;
    const TPlacementRect& r = placement.NormPos;
    const std::string minMax = FourInts(m.MinX, m.MinY, m.MaxX, m.MaxY);
    const std::string norm = FourInts(r.Left, r.Top, r.Right, r.Bottom);
    file.WriteMany([&](TIniFile& ini) {
        ini.WriteInt(window, "Flags", placement.Flags);
        ini.WriteInt(window, "ShowCmd", placement.ShowCmd);
        ini.WriteInt(window, "PixelsPerInch", screen.PixelsPerInch);
        ini.WriteString(window, "MinMaxPos", minMax);
        ini.WriteString(window, ScreenKey("MinMaxPos", screen), minMax);
        ini.WriteString(window, "NormPos", norm);
        ini.WriteString(window, ScreenKey("NormPos", screen), norm);
    });
}

TShowState ShowStateOfCode(std::optional<int> code) {
    if (!code) return TShowState::Default;
    switch (*code) {
        case 1:
        case 5:
        case 9:
            return TShowState::Normal;
        case 2:
        case 6:
        case 7:
            return TShowState::Minimized;
        case 3:
            return TShowState::Maximized;
        default:
            return TShowState::Default;
    }
}

TRestoredPlacement RestoreWindowPlacement(const TLayoutFile& file, const std::string& window,
                                          const TScreenInfo& screen, const TPlacementRect& current,
                                          bool resizable) {
    TRestoredPlacement out;
    // Flags and ShowCmd are restored even when the positions below are not, since they do not
    // depend on screen scale.
    if (file.HasKey(window, "Flags")) out.Flags = file.ReadLayoutInt(window, "Flags", 0);
    if (file.HasKey(window, "ShowCmd")) out.Show = ShowStateOfCode(file.ReadLayoutInt(window, "ShowCmd", 0));

    const auto minMaxText = ReadPosition(file, window, "MinMaxPos", screen);
    const auto normText = ReadPosition(file, window, "NormPos", screen);
    const bool samePpi = file.ReadLayoutInt(window, "PixelsPerInch", -1) == screen.PixelsPerInch;
    // With no position at all, or when PixelsPerInch differs from the saved value (a missing value
    // reads as -1), only flags and show state come back.
    if ((!minMaxText && !normText) || !samePpi) return out;

    if (minMaxText) {
        TPlacementPoints points;
        int* parts[4] = {&points.MinX, &points.MinY, &points.MaxX, &points.MaxY};
        SplitInts(*minMaxText, parts);
        out.MinMaxPos = points;
    }
    if (normText) {
        // Starting from the current rectangle lets any part missing from the text keep the
        // window's present value.
        TPlacementRect rect = current;
        int* parts[4] = {&rect.Left, &rect.Top, &rect.Right, &rect.Bottom};
        SplitInts(*normText, parts);
        if (!resizable) {
            // A fixed-size window keeps its current size and only moves. A current rectangle of
            // 0,0,400,300 and a saved one of 100,50,900,700 give 100,50,500,350.
            rect.Right = rect.Left + (current.Right - current.Left);
            rect.Bottom = rect.Top + (current.Bottom - current.Top);
        }
        // A rectangle with no positive width is dropped, and the caller keeps its own.
        if (rect.Left < rect.Right) out.NormPos = rect;
    }
    return out;
}

void SaveListLayout(TLayoutFile& file, const std::string& window, const std::string& list,
                    const std::vector<int>& widths, std::optional<std::pair<int, int>> sort) {
    file.WriteMany([&](TIniFile& ini) {
        // Columns beyond widths.size() keep any keys that a longer list wrote earlier.
        for (size_t i = 0; i < widths.size(); ++i) ini.WriteInt(window, ColumnKey(list, int(i)), widths[i]);
        if (sort)
            ini.WriteString(window, list + ".SortType",
                            std::to_string(sort->first) + "," + std::to_string(sort->second));
    });
}

TListLayout RestoreListLayout(const TLayoutFile& file, const std::string& window, const std::string& list,
                              int columnCount) {
    TListLayout layout;
    layout.Widths = RestoreGridLayout(file, window, list, columnCount);
    const std::string text = file.ReadLayoutString(window, list + ".SortType", "");
    const auto comma = text.find(',');
    // "2,1" becomes the pair (2, 1). Text without a comma, or with an unreadable number, leaves
    // Sort empty.
    if (comma != std::string::npos) {
        const auto column = ParseInt(std::string_view(text).substr(0, comma));
        const auto direction = ParseInt(std::string_view(text).substr(comma + 1));
        if (column && direction) layout.Sort = std::make_pair(*column, *direction);
    }
    return layout;
}

void SaveGridLayout(TLayoutFile& file, const std::string& window, const std::string& grid,
                    const std::vector<int>& widths) {
    SaveListLayout(file, window, grid, widths, std::nullopt);
}

std::vector<std::optional<int>> RestoreGridLayout(const TLayoutFile& file, const std::string& window,
                                                  const std::string& grid, int columnCount) {
    // A negative column count gives an empty vector instead of a huge size.
    std::vector<std::optional<int>> widths(static_cast<size_t>(std::max(columnCount, 0)));
    for (int i = 0; i < columnCount; ++i) {
        const std::string key = ColumnKey(grid, i);
        if (file.HasKey(window, key)) {
            const int width = file.ReadLayoutInt(window, key, -1);
            // A missing key or a negative width leaves that column empty, so the caller keeps its
            // own width.
            if (width >= 0) widths[i] = width;
        }
    }
    return widths;
}

}  // namespace quintela
