// The "Неделя" view as an engine model: how often each main number fell on each day of the
// week over the last draws up to the draw offset, the heat colour of a count and the points
// of the chart under the grid. It remembers what it last counted and counts again only when
// that changes or when forced.
#pragma once
#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "combs/number_filter.h"
#include "core/colors.h"
#include "core/dates.h"
#include "core/game.h"
#include "core/records.h"
#include "core/ui_texts.h"

namespace quintela {

class TDrawsArchive;
class TCombStore;
class TStatList;

inline constexpr int WeekDaysCount = 7;

// Short names of Monday … Sunday as the Russian locale writes them: the names of the command
// line's grid (the window takes them from its interface language).
inline constexpr std::array<const char*, 7> RussianShortDayNames{"пн", "вт", "ср", "чт", "пт", "сб", "вс"};

// Monday = 1 … Sunday = 7.
int WeekDayOfDate(const TDate& date);
// The weekday of the draw's date; 0 when the draw has no date or its date cannot be read.
int DrawWeekDay(const TDrawRec& draw);

// What a count depends on: the archive size, the back offset of the newest counted draw and
// the depth. The default stands for "not counted yet".
struct TWeekInputs {
    int DrawsCount = -1;
    int DrawsOffset = 0;
    int Length = 0;
    bool operator==(const TWeekInputs&) const = default;
};

// Counts of number 1 … 50 by day 1 … 7.
class TWeekCounts {
  public:
    // The draws from max(0, e − length + 1) to e, e = the draw at the back offset.
    void Count(const TDrawsArray& draws, int drawsOffset, int length);
    int At(int number, int day) const { return FCounts[number - 1][day - 1]; }
    // The largest count: the scale of the heat colours.
    int Scale() const { return FScale; }

  private:
    std::array<std::array<int, WeekDaysCount>, MaxNumber> FCounts{};
    int FScale = 0;
};

// RGB(255, 255 − 255·v ÷ m, 255 − 255·v ÷ m) rounded: white for small counts, red for the
// largest. Only for v ≥ 1 and m ≥ 1.
TRgb WeekHeatColour(int value, int scale);

enum class TWeekChartMode { ByNumbers = 0, ByDays = 1 };

struct TWeekChartPoint {
    int X = 0;
    int Y = 0;
    std::string Label;
    bool operator==(const TWeekChartPoint&) const = default;
};

// The chart of the grid's current cell (number column, day row): by numbers, the counts of
// that day for the numbers 1 … 50, labelled with the number; by days, the counts of that
// number for Monday … Sunday, labelled with the given day names.
std::vector<TWeekChartPoint> WeekChartPoints(const TWeekCounts& counts, TWeekChartMode mode, int column, int row,
                                             std::span<const std::string, WeekDaysCount> dayNames);

// The numbers of the grid's columns from left to right of a selection (column n holds
// number n; the fixed column 0 holds none), whatever its rows and counts.
TPickedNumbers WeekPickedNumbers(int leftColumn, int rightColumn);
// Keeps (exclude false) or removes the combinations holding one of those numbers, recorded
// under the view's caption.
void WeekFilter(TCombStore& store, const TStatList& list, const TDrawsArchive& archive, int leftColumn,
                int rightColumn, bool exclude);

class TWeekView {
  public:
    static constexpr const char* Caption = TX_NOOP("Неделя");
    static constexpr const char* StatusText = TX_NOOP("Построение статистики по дням недели...");
    static constexpr int MinLength = 1;
    static constexpr int MaxLength = std::numeric_limits<int>::max();
    static constexpr TRgb ChartColour{0, 128, 0};
    static constexpr TRgb ChartPointOutline{255, 0, 255};  // fuchsia

    static bool IsValidLength(long long length) { return length >= MinLength && length <= MaxLength; }

    explicit TWeekView(const TDrawsArchive& archive) : FArchive(archive) {}

    // Unless forced, nothing happens (false) when the archive size, the offset and the depth
    // equal those of the last count. Counts under the busy counter with the view's status.
    bool Build(int length, bool force);
    const TWeekCounts& Counts() const { return FCounts; }
    const TWeekInputs& LastInputs() const { return FLast; }

  private:
    const TDrawsArchive& FArchive;
    TWeekInputs FLast;
    TWeekCounts FCounts;
};

}  // namespace quintela
