/*
 * Reads each draw's date as a weekday and tallies number-by-weekday counts over a window ending at
 * the offset draw. Those counts feed the heat colour, the chart points and the number filter.
 * TWeekView::Build compares the archive size, offset and length with those of its last count and
 * recounts only when they differ or when forced.
 */
#include "views/week_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "archive/draws_archive.h"
#include "core/errors.h"
#include "support/busy_counter.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Days since 01/01/1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
    // Counting years from March puts a leap day at the end of its year; 400-year eras repeat every
    // 146097 days, and the final offset makes 01/01/1970 give 0.
    const int64_t y = month <= 2 ? year - 1 : year;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int WeekDayOfDate(const TDate& date) {
    // For 01/01/1970, days is 0, giving (0 + 7 + 3) % 7 + 1 = 4. The added 7 turns the negative
    // remainders of earlier dates into 0–6.
    const int64_t days = DaysFromCivil(date.Year, date.Month, date.Day);
    // 01/01/1970 was a Thursday (4).
    return static_cast<int>(((days % 7) + 7 + 3) % 7) + 1;
}

int DrawWeekDay(const TDrawRec& draw) {
    // A date text that fails to read throws EQuintelaError, which is caught below and gives 0.
    try {
        const TDate date = DrawTextToDate(DrawDateText(draw));
        // An empty text reads as the zero date: the draw has no date, so no day either.
        if (date == ZeroDate) return 0;
        return WeekDayOfDate(date);
    } catch (const EQuintelaError&) {
        return 0;
    }
}

void TWeekCounts::Count(const TDrawsArray& draws, int drawsOffset, int length) {
    for (auto& row : FCounts) row.fill(0);
    FScale = 0;
    // An offset past the archive start leaves every count at 0. A length below 1 counts as 1.
    const int64_t last = static_cast<int64_t>(draws.size()) - 1 - drawsOffset;
    if (last < 0) return;
    const int64_t first = std::max<int64_t>(0, last - std::max(length, 1) + 1);
    for (int64_t i = first; i <= last; ++i) {
        const TDrawRec& draw = draws[static_cast<size_t>(i)];
        const int day = DrawWeekDay(draw);
        if (day == 0) continue;
        for (const uint8_t n : draw.Nums)
            if (n >= 1 && n <= MaxNumber) FScale = std::max(FScale, ++FCounts[n - 1][day - 1]);
    }
}

TRgb WeekHeatColour(int value, int scale) {
    // For value 3 and scale 4, 255 − 191.25 rounds to 64, giving (255, 64, 64).
    const auto part = static_cast<uint8_t>(std::lround(255.0 - 255.0 * value / scale));
    return {255, part, part};
}

std::vector<TWeekChartPoint> WeekChartPoints(const TWeekCounts& counts, TWeekChartMode mode, int column, int row,
                                             std::span<const std::string, WeekDaysCount> dayNames) {
    std::vector<TWeekChartPoint> points;
    if (mode == TWeekChartMode::ByDays) {
        // In this mode the column is the number; in the other mode the row is the day. A cell
        // outside those ranges gives no points.
        if (column < 1 || column > MaxNumber) return points;
        for (int day = 1; day <= WeekDaysCount; ++day)
            points.push_back({day, counts.At(column, day), dayNames[static_cast<size_t>(day - 1)]});
    } else {
        if (row < 1 || row > WeekDaysCount) return points;
        for (int number = 1; number <= MaxNumber; ++number)
            points.push_back({number, counts.At(number, row), std::to_string(number)});
    }
    return points;
}

TPickedNumbers WeekPickedNumbers(int leftColumn, int rightColumn) {
    TPickedNumbers picked;
    // Clamping to 1 … MaxNumber makes the fixed column 0 and any columns beyond the numbers add
    // nothing.
    for (int column = std::max(leftColumn, 1); column <= std::min(rightColumn, MaxNumber); ++column)
        picked.Add(column);
    return picked;
}

void WeekFilter(TCombStore& store, const TStatList& list, const TDrawsArchive& archive, int leftColumn,
                int rightColumn, bool exclude) {
    FilterByNumbers(store, list, archive, WeekPickedNumbers(leftColumn, rightColumn), exclude, TWeekView::Caption);
}

bool TWeekView::Build(int length, bool force) {
    const TWeekInputs inputs{FArchive.Count(), FArchive.DrawsOffset(), length};
    // The inputs are remembered before counting, so a repeat call with the same values returns
    // false at once.
    if (!force && inputs == FLast) return false;
    FLast = inputs;
    TBusyScope busy(FArchive.Busy(), FArchive.Port(), Tx(StatusText));
    FCounts.Count(FArchive.Draws(), inputs.DrawsOffset, length);
    return true;
}

}  // namespace quintela
