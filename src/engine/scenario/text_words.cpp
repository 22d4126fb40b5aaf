/*
 * Text helpers shared by the scenario code: splitting at separator characters, reading and writing
 * reals without the locale, ASCII case-insensitive comparison and printf-style formatting into a
 * std::string.
 */
#include "scenario/text_words.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/text_encoding.h"

namespace quintela {

// Any character of separators ends a word, and a run of them counts as one. So "a||b|" gives "a"
// and "b", and empty or all-separator text gives no words.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(separators, pos);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        words.emplace_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// Numbers count from 1. Zero, a negative number or one past the last word gives the empty text.
// The whole text is split again on each call.
std::string WordOf(std::string_view text, std::string_view separators, int number) {
    if (number < 1) return {};
    const std::vector<std::string> words = SplitWords(text, separators);
    if (static_cast<std::size_t>(number) > words.size()) return {};
    return words[static_cast<std::size_t>(number) - 1];
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts an optional sign, digits and one "." or "," followed by more digits, with spaces only
// around the whole. ",5" reads as 0.5 and "3." as 3.0, while "1e3", "1 000" and a lone "-" give
// nothing.
std::optional<long double> TryReadReal(std::string_view textIn) {
    const std::string text = Trim(textIn);
    // Normalised to [-]digits[.digits] for the locale-independent reader.
    std::string normal;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        if (text[pos] == '-') normal += '-';
        ++pos;
    }
    int digits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) normal += text[pos];
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        if (digits == 0) normal += '0';
        normal += '.';
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) normal += text[pos];
        if (normal.back() == '.') normal += '0';
    }
    if (digits == 0 || pos != text.size()) return std::nullopt;
    long double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
    return value;
}

// Drops every other character before reading, so "12 345,6 руб" gives 12345.6. Any text the strict
// reader then rejects, such as "1.2.3" or "5-3", gives 0.
long double ReadLenientReal(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (IsDigit(c) || c == '-' || c == ',' || c == '.') kept += c;
    return TryReadReal(kept).value_or(0);
}

std::string RealToText(long double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // Scientific form with 15 significant digits gives the digits and the exponent.
    char buf[64];
    // Precision 14 gives 15 significant digits, so 0.1 is written as 0.1 and not with the binary
    // tail of a long double.
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string sci(buf, written.ptr);
    const bool negative = sci[0] == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = digitsStart; i < ePos; ++i)
        if (IsDigit(sci[i])) digits += sci[i];
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // digits d1 d2 ... with the decimal point after d(exponent + 1).
    std::string intPart, fracPart;
    // Places the point without an exponent. 1234.5 has digits 12345 and exponent 3, so the point
    // follows digit 4. 0.05 has digit 5 and exponent -2, giving "0." then one zero and the 5.
    const int pointAfter = exponent + 1;
    if (pointAfter <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointAfter), '0') + digits;
    } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAfter) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAfter));
        fracPart = digits.substr(static_cast<std::size_t>(pointAfter));
    }
    std::string result = negative ? "-" : "";
    result += intPart;
    if (!fracPart.empty()) result += "." + fracPart;
    return result;
}

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) {
    // Only A-Z are folded, so non-ASCII bytes such as Cyrillic letters must match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool StartsWithTextAscii(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameTextAscii(text.substr(0, prefix.size()), prefix);
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass runs on a copy because a va_list cannot be reused after vsnprintf. The size +
    // 1 below leaves room for the terminator, and a negative size from a bad format gives the
    // empty text.
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0) std::vsnprintf(result.data(), result.size() + 1, format, args);
    va_end(args);
    return result;
}

}  // namespace quintela
