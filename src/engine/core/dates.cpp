/*
 * Converts between TDate, the yyyymmdd date number and the "dd/mm/yyyy" draw text. The std::chrono
 * civil calendar does validation and day arithmetic: IncNumDate goes number, TDate, sys_days and
 * back, checking the date on both sides. The date bytes of a draw record are Windows-1251 and are
 * converted to UTF-8 when read. Each failure throws EQuintelaError built by BadDate, which quotes
 * the offending text.
 */
#include "core/dates.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Builds the chrono date without range checks; callers test ok() or check the fields before
// converting.
std::chrono::year_month_day ToYmd(const TDate& date) {
    return std::chrono::year{date.Year} / std::chrono::month{static_cast<unsigned>(date.Month)} /
           std::chrono::day{static_cast<unsigned>(date.Day)};
}

TDate FromYmd(const std::chrono::year_month_day& ymd) {
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

EQuintelaError BadDate(std::string_view text) {
    return EQuintelaError("\"" + std::string(text) + Tx("\" - некорректная дата"));
}

}  // namespace

// Year and month are range-checked before ToYmd so the unsigned month cast never wraps; ok() then
// applies month lengths, e.g. 2023-02-29 fails and 2024-02-29 passes.
bool IsValidDate(const TDate& date) {
    return date.Year >= 1 && date.Year <= 9999 && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           ToYmd(date).ok();
}

// Example: {2004, 2, 13} gives 20040213; for valid dates, comparing the numbers orders them like
// the dates.
int DateToNum(const TDate& date) { return date.Year * 10000 + date.Month * 100 + date.Day; }

// Example: 20040213 gives {2004, 2, 13}; a negative value yields negative fields.
TDate NumToDate(int value) { return {value / 10000, value % 10000 / 100, value % 100}; }

int IncNumDate(int value, int days) {
    // Zero days returns the value unchanged, even when it is not a real date.
    if (days == 0) return value;
    const TDate date = NumToDate(value);
    if (!IsValidDate(date)) throw BadDate(std::to_string(value));
    // Example: 20040228 + 2 days goes through sys_days to 2004-03-01, giving 20040301, because
    // 2004 has 29 February.
    const auto moved = std::chrono::sys_days(ToYmd(date)) + std::chrono::days(days);
    const TDate result = FromYmd(std::chrono::year_month_day(moved));
    // A move before year 1 or past 9999 throws, and the message quotes the starting value.
    if (!IsValidDate(result)) throw BadDate(std::to_string(value));
    return DateToNum(result);
}

std::string DateToDrawText(const TDate& date) {
    // The defaulted <=> compares Year, then Month, then Day, so the zero date and anything earlier
    // give empty text.
    if (date <= ZeroDate) return {};
    char buffer[32];
    // Example: {2004, 2, 13} gives "13/02/2004"; 32 bytes hold any three int fields.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.Day, date.Month, date.Year);
    return buffer;
}

TDate DrawTextToDate(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return ZeroDate;
    // Only positions 0-1, 3-4 and 6-9 are read, so the separators are not checked and characters
    // after the tenth are ignored.
    if (trimmed.size() < 10) throw BadDate(trimmed);
    const auto day = ParseInt(std::string_view(trimmed).substr(0, 2));
    const auto month = ParseInt(std::string_view(trimmed).substr(3, 2));
    const auto year = ParseInt(std::string_view(trimmed).substr(6, 4));
    if (!day || !month || !year) throw BadDate(trimmed);
    const TDate date{*year, *month, *day};
    if (!IsValidDate(date)) throw BadDate(trimmed);
    return date;
}

std::string DrawDateText(const TDrawRec& draw) {
    // DateLen is clamped to the 10-byte field so a damaged record never reads past it.
    const size_t length = draw.DateLen > sizeof draw.Date ? sizeof draw.Date : draw.DateLen;
    return Cp1251ToUtf8(std::string_view(draw.Date, length));
}

void SetDrawDateText(TDrawRec& draw, std::string_view text) {
    std::string bytes = Utf8ToCp1251(text);
    // Windows-1251 is one byte per character, so this cuts at 10 characters.
    if (bytes.size() > sizeof draw.Date) bytes.resize(sizeof draw.Date);
    // Clears the whole field first so bytes left from a longer earlier text do not stay in the
    // record.
    std::memset(draw.Date, 0, sizeof draw.Date);
    std::memcpy(draw.Date, bytes.data(), bytes.size());
    draw.DateLen = static_cast<uint8_t>(bytes.size());
}

TDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from zero, hence the corrections below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace quintela
