/*
 * Formats and parses the program's text forms of draws, combinations, integer lists and segment
 * maps. ParseInt underlies every parser here. Integer lists are read first as a ";" or "," list
 * and then as a "from-to;step" range. Bad input has a different outcome per function: nullopt, an
 * empty array, a zero byte, segment 1, or an EQuintelaError for a wrong combination word count.
 */
#include "core/text_forms.h"

#include <charconv>
#include <vector>

#include "core/dates.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Longest range a value list may expand to: a filter never needs more, and an absurd range
// must not exhaust memory.
constexpr int64_t MaxRangeValues = 1'000'000;

// Joins the first count entries; callers keep count at most N, as NumberSetCount does for sets.
template <size_t N>
std::string JoinBytes(const uint8_t (&values)[N], int count, std::string_view separator) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

// Words between runs of separator characters; empty words are not produced.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        // Runs of separators collapse, e.g. ";;3;;7" with ",;" gives "3" and "7".
        const size_t start = text.find_first_not_of(separators, pos);
        if (start == std::string_view::npos) break;
        size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// Nothing comes back when any word is not an integer or there are no words, so TextToInts then
// tries the range form; "10-30;5" fails here because "10-30" is not an integer.
std::optional<TIntArray> IntsFromList(std::string_view text) {
    TIntArray values;
    for (std::string_view word : SplitWords(text, ",;")) {
        const std::string trimmed = Trim(word);
        // A word of spaces only, as in "3; ;7", is skipped rather than rejected.
        if (trimmed.empty()) continue;
        const auto value = ParseInt(trimmed);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

// "from-to;step": the "-" that ends "from" is the first one that is not the first character,
// so "from" may be negative.
TIntArray IntsFromRange(std::string_view text) {
    // parts holds from, to and step; state says which one is being filled. Characters after the
    // step separator, further separators included, all go into step, so ParseInt then rejects it.
    // Example: "-5-5;5" keeps the leading '-' in from because parts[0] is still empty, giving -5,
    // 5 and 5.
    std::string parts[3];
    int state = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state == 0 && c == '-' && !parts[0].empty()) {
            state = 1;
            continue;
        }
        if (state == 1 && (c == ',' || c == ';')) {
            state = 2;
            continue;
        }
        parts[state] += c;
    }
    const auto from = ParseInt(Trim(parts[0]));
    const auto to = ParseInt(Trim(parts[1]));
    const auto step = ParseInt(Trim(parts[2]));
    if (!from || !to || !step || *step == 0) return {};
    // Truncating division in 64 bits, so to - from cannot overflow. Example: "10-32;5" gives 22 /
    // 5 = 4 steps, hence 10, 15, 20, 25 and 30. "30-10;-5" gives 4 steps from 30 down to 10.
    // Opposite signs give negative steps and an empty result.
    const int64_t steps = (int64_t(*to) - *from) / *step;
    // Allows at most MaxRangeValues values, steps 0 through 999 999.
    if (steps < 0 || steps >= MaxRangeValues) return {};
    TIntArray values;
    values.reserve(static_cast<size_t>(steps + 1));
    // Each value lies between from and to, so the int32 cast keeps it exact.
    for (int64_t k = 0; k <= steps; ++k) values.push_back(static_cast<int32_t>(*from + k * *step));
    return values;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // The '+' is stripped because from_chars for int does not accept it; "+-3" and "++3" are
    // rejected, and a single '-' is left to from_chars.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return std::nullopt;
    }
    if (digits.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed, so "12a" fails, and an out-of-range value fails through ec.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

int ParseIntOrZero(std::string_view text) { return ParseInt(text).value_or(0); }

std::string DrawToText(const TDrawRec& draw) {
    // The fixed words go through Tx; the date comes from DrawDateText, converted from
    // Windows-1251.
    return Tx("Тираж № ") + std::to_string(draw.Number) + Tx(" от ") + DrawDateText(draw) +
           Tx(", значения: ") + JoinBytes(draw.Nums, NumsInDraw, ";") +
           " e:" + JoinBytes(draw.Extras, ExtrasInDraw, ";");
}

std::string CombToText(const TCombRec& comb) { return JoinBytes(comb.Nums, NumsInDraw, ";"); }

std::string CombToText2(const TCombRec& comb) {
    std::string out;
    for (int i = 0; i < NumsInDraw; ++i) {
        if (i > 0) out += ' ';
        // Only numbers below 10 get a zero, e.g. 5 gives "05" and 100 stays "100".
        if (comb.Nums[i] < 10) out += '0';
        out += std::to_string(comb.Nums[i]);
    }
    return out;
}

std::string NumberSetToText(const TNumberSet& set, std::string_view separator) {
    return JoinBytes(set.Nums, NumberSetCount(set), separator);
}

std::string IntsToText(const TIntArray& values, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

TCombRec TextToComb(std::string_view text) {
    // '-' is a separator, so "-3" reads as 3 and "1-2-3-4-5" is five words.
    const auto words = SplitWords(text, "\t ,-.:;|");
    if (words.size() != NumsInDraw)
        throw EQuintelaError(Tx("Некорректная комбинация: \"") + std::string(text) + "\"!");
    TCombRec comb;
    for (int i = 0; i < NumsInDraw; ++i) {
        const int value = ParseIntOrZero(words[i]);
        // A non-number or a value outside 0..255 becomes 0 rather than failing.
        comb.Nums[i] = (value >= 0 && value <= 255) ? static_cast<uint8_t>(value) : 0;
    }
    return comb;
}

TIntArray TextToInts(std::string_view text) {
    // The list form goes first, so a single integer such as "7" is a one-entry list.
    if (auto list = IntsFromList(text)) return *list;
    return IntsFromRange(text);
}

std::string StakeKindCaption(int kind) {
    switch (kind) {
        case 1:
            return Tx("Вручную");
        case 2:
            return Tx("Регуляр");
        case 3:
            return Tx("Сценарий");
        case 4:
            return Tx("Система");
        default:
            return {};
    }
}

std::string DiffText(std::string_view text, int base) {
    const auto value = ParseInt(text);
    // Negative numbers also give "-".
    if (!value || *value < 0) return "-";
    const int64_t diff = int64_t(*value) - base;
    // Computed in 64 bits against overflow. Example: "12" with base 10 gives "+2", "8" gives "-2"
    // and "10" gives "0".
    return diff > 0 ? "+" + std::to_string(diff) : std::to_string(diff);
}

std::string SegmentsToText(const TSegmentMap& segments) {
    std::string out;
    // Values above 9 are written as '1', the same segment TextToSegments gives a non-digit.
    for (uint8_t s : segments) out += s <= 9 ? static_cast<char>('0' + s) : '1';
    return out;
}

TSegmentMap TextToSegments(std::string_view text) {
    TSegmentMap segments;
    for (size_t i = 0; i < segments.size(); ++i) {
        // A text shorter than 50 pads with segment 1; characters past the fiftieth are ignored.
        const char c = i < text.size() ? text[i] : '\0';
        segments[i] = (c >= '0' && c <= '9') ? static_cast<uint8_t>(c - '0') : 1;
    }
    return segments;
}

}  // namespace quintela
