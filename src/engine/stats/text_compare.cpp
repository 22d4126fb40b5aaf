#include "stats/text_compare.h"

#include <cstdint>

namespace quintela {

namespace {

// Next code point of a UTF-8 text; a malformed byte stands for itself.
uint32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > text.size()) {
        ++pos;
        return c;
    }
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return c;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += len;
    return cp;
}

uint32_t FoldCase(uint32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;  // А..Я
    if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;  // Ѐ..Џ, Ё among them
    return cp;
}

}  // namespace

int CompareTextNoCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const uint32_t x = FoldCase(NextCodePoint(a, i));
        const uint32_t y = FoldCase(NextCodePoint(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace quintela
