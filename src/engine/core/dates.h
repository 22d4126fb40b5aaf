// Calendar dates in the two forms the program exchanges: the draw date text "dd/mm/yyyy"
// kept in draw records and the date number yyyymmdd used for day-by-day arithmetic.
#pragma once
#include <string>
#include <string_view>

#include "core/records.h"

namespace quintela {

struct TDate {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    constexpr bool operator==(const TDate&) const = default;
    constexpr auto operator<=>(const TDate&) const = default;
};

// The zero date (30/12/1899): what an empty date text stands for.
constexpr TDate ZeroDate{};
// The first draw of the game: the date number a download starts from on an empty archive.
constexpr int FirstDrawDateNum = 20040213;

// True for a real calendar day (month 1..12, day within the month, year 1..9999).
bool IsValidDate(const TDate& date);

int DateToNum(const TDate& date);
// year = v div 10000, month = v mod 10000 div 100, day = v mod 100 (not checked).
TDate NumToDate(int value);
// The date number that many days later (earlier for negative days). Throws EQuintelaError
// when the value is not a real date.
int IncNumDate(int value, int days);

// "dd/mm/yyyy"; empty when the date is not after the zero date.
std::string DateToDrawText(const TDate& date);
// Trimmed text; empty -> zero date; else day, month, year from the positions of
// "dd/mm/yyyy". Throws EQuintelaError for an impossible date.
TDate DrawTextToDate(std::string_view text);

// The date text of a draw record (UTF-8), and setting it (converted to Windows-1251 and
// cut to 10 characters; the unused bytes are zeroed).
std::string DrawDateText(const TDrawRec& draw);
void SetDrawDateText(TDrawRec& draw, std::string_view text);

// Today's date from the system clock (local time).
TDate Today();

}  // namespace quintela
