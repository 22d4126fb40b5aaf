/*
 * Text and value rules shared by the statistic bases. A single-number value prints as P1, and a
 * ratio k prints as "k:(5-k)" and reads back from the part before the colon. A mask prints as one
 * letter per number plus the pattern in three digits. It reads back character by character, using
 * UTF-8 lengths so that multi-byte letters are compared whole.
 */
#include "stats/stat_bases.h"

#include <cstdio>

#include "core/draw_routines.h"
#include "core/text_forms.h"

namespace quintela {

namespace {

// Length in bytes of the UTF-8 character that starts with byte c.
size_t Utf8CharLength(unsigned char c) {
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start 2-, 3- and 4-byte characters; a
    // continuation or invalid byte counts as one, so the scan always advances.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

std::string KeyP1Text(const TStatDraw& row) { return std::to_string(row.Key.P1); }

int32_t TCustomGraphStat::DrawValue(int index, int last, bool sorted) {
    return CombinationValue(DrawToComb(GetDraw(index, sorted)), index, last, sorted);
}

std::string TCustomRatioStat::ValueText(const TStatDraw& row) const {
    const int k = row.Key.P1;
    return std::to_string(k) + ":" + std::to_string(NumsInDraw - k);
}

int32_t TCustomRatioStat::ParseValue(std::string_view text) const {
    const size_t colon = text.find(':');
    return ParseIntOrZero(colon == std::string_view::npos ? text : text.substr(0, colon));
}

std::string TCustomMaskStat::ValueText(const TStatDraw& row) const {
    const uint32_t pattern = row.Key.Half1();
    std::string letters;
    // Bit 0 belongs to the fifth number: each letter goes in front of the ones before it.
    for (int bit = 0; bit < NumsInDraw; ++bit)
        letters.insert(0, (pattern >> bit) & 1u ? SetBitLetter() : ClearBitLetter());
    char number[16];
    // %.3u pads to three digits, so pattern 9 prints as " (009)".
    std::snprintf(number, sizeof number, " (%.3u)", static_cast<unsigned>(pattern));
    return letters + number;
}

int32_t TCustomMaskStat::ParseValue(std::string_view text) const {
    const std::string_view set = SetBitLetter();
    int32_t pattern = 0;
    size_t pos = 0;
    for (int i = 0; i < NumsInDraw; ++i) {
        // Shifting before each read puts the first character in bit 4; after the text runs out the
        // remaining shifts add clear bits, so a text of just SetBitLetter gives 16.
        pattern <<= 1;
        if (pos >= text.size()) continue;
        const size_t len = Utf8CharLength(static_cast<unsigned char>(text[pos]));
        // Any character other than SetBitLetter, not only ClearBitLetter, leaves its bit clear.
        if (text.substr(pos, len) == set) pattern |= 1;
        pos += len;
    }
    return pattern;
}

void TCustomMaskStat::AddAllValues(int last, TStatDrawArray& rows) {
    TCustomStat::AddAllValues(last, rows);
    for (uint32_t pattern = 0; pattern < PatternCount; ++pattern)
        ListValue(rows, TStatKey::OfHalves(pattern));
}

}  // namespace quintela
