/*
 * Fills one placeholder of code and caption formats, and turns flag bits into letters and meaning
 * lines. Both flag functions walk bits 0..4 through two parallel tables indexed by bit. This keeps
 * letters and meanings in the same order.
 */
#include "stats/method_text.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr int FlagCount = 5;
// Bit b has letter FlagLetter[b] and meaning FlagMeaning[b]. Bits 5..7 are never looked at.
constexpr char FlagLetter[FlagCount] = {'S', 'N', 'D', 'P', 'G'};
// These texts pass through Tx only when FlagMeanings builds a line.
constexpr const char* FlagMeaning[FlagCount] = {
    TX_NOOP("значение зависит от порядка чисел в тираже"),
    TX_NOOP("можно сравнить с полным набором комбинаций"),
    TX_NOOP("значение тиража зависит от последнего тиража окна"),
    TX_NOOP("статистика периодов"),
    TX_NOOP("строит график"),
};

// Replaces "%<conversion>" and "%0:<conversion>" by the replacement, "%%" by "%".
std::string FormatOne(std::string_view format, char conversion, std::string_view replacement) {
    std::string out;
    out.reserve(format.size() + replacement.size());
    for (size_t i = 0; i < format.size(); ++i) {
        // A '%' at the very end fails this test and is copied as it is.
        if (format[i] == '%' && i + 1 < format.size()) {
            const std::string_view rest = format.substr(i + 1);
            if (rest[0] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (rest[0] == conversion) {
                out += replacement;
                ++i;
                continue;
            }
            // "%0:d" with index 7 gives "7". i += 3 plus the loop's ++i skips all four characters.
            // Forms such as "%1:d" stay as written.
            if (rest.size() >= 3 && rest[0] == '0' && rest[1] == ':' && rest[2] == conversion) {
                out += replacement;
                i += 3;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace

std::string FormatIndex(std::string_view format, int index) {
    return FormatOne(format, 'd', std::to_string(index));
}

std::string FormatName(std::string_view format, std::string_view text) {
    return FormatOne(format, 's', text);
}

std::string FlagLetters(uint8_t flags) {
    std::string out;
    for (int bit = 0; bit < FlagCount; ++bit)
        if (flags & (1u << bit)) out += FlagLetter[bit];
    return out;
}

std::vector<std::string> FlagMeanings(uint8_t flags) {
    std::vector<std::string> lines;
    for (int bit = 0; bit < FlagCount; ++bit)
        if (flags & (1u << bit)) lines.push_back(std::string(1, FlagLetter[bit]) + " - " + Tx(FlagMeaning[bit]));
    return lines;
}

}  // namespace quintela
