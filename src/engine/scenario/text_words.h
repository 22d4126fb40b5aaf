// Word and number reading shared by every text form of scenario lines and filters.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintela {

// Splits at any of the separator characters; a run of separators counts as one and
// separators at the start and the end are ignored, so no piece is empty.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);
// Word number (1-based) of SplitWords, or the empty text when there are fewer words.
std::string WordOf(std::string_view text, std::string_view separators, int number);

// A decimal real with an optional sign; "," and "." both count as the decimal separator,
// spaces around it allowed. No exponent, no other characters.
std::optional<long double> TryReadReal(std::string_view text);
// Lenient real: every character other than "-", digits, "," and "." is dropped first;
// what is still not a number gives 0.
long double ReadLenientReal(std::string_view text);
// Decimal form with up to 15 significant digits and "." as the separator. Never uses an
// exponent, so that the lenient reader gets the same value back.
std::string RealToText(long double value);

// ASCII case-insensitive comparisons (codes are ASCII).
bool SameTextAscii(std::string_view a, std::string_view b);
bool StartsWithTextAscii(std::string_view text, std::string_view prefix);

// printf-style formatting of program texts.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quintela
