/*
 * Converts between the parameters dialog's cell texts and the stored parameters. Segment cells
 * become bytes, money in ten-thousandths becomes two-decimal text and back, and the prize table
 * becomes six row texts and back. It also reports which changed fields affect the prefetch
 * maintenance.
 */
#include "settings/config_edit.h"

#include <cstdio>
#include <cstdlib>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "settings/settings_sections.h"
#include "core/ui_texts.h"

namespace quintela {

uint8_t ParseSegmentCell(const std::string& text) {
    if (text.empty()) return 1;
    // Allowing at most 9 digits keeps atoi within int. Any non-digit leaves the value at 0, which
    // the range check rejects, while "05" reads as 5.
    bool digits = text.size() <= 9;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    const int value = digits ? std::atoi(text.c_str()) : 0;
    if (value < 1 || value > 9)
        throw EQuintelaError(Tx("Некорректное значение: ") + text + Tx("!\r\rУкажите любое число от 1 до 9"));
    return static_cast<uint8_t>(value);
}

std::string MoneyText(TMoney value) {
    // Hundredths rounded half away from zero, in integers so no binary fraction creeps in.
    const bool negative = value < 0;
    // Negating value + 1 keeps the most negative amount from overflowing.
    const unsigned long long magnitude =
        negative ? static_cast<unsigned long long>(-(value + 1)) + 1 : static_cast<unsigned long long>(value);
    // Converts ten-thousandths to hundredths, rounding half up on the magnitude: 12345 gives 123,
    // shown as "1.23"; 12350 gives 124; -49 gives 0, shown as "0.00" with no sign.
    const unsigned long long cents = (magnitude + 50) / 100;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", negative && cents > 0 ? "-" : "", cents / 100,
                  cents % 100);
    return buf;
}

TMoney ParseMoneyText(const std::string& text) {
    std::string t = Trim(text);
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    // Any characters left after the number, as in "12x", make the whole text read as 0.
    if (end != t.c_str() + t.size()) return 0;
    return MoneyFromFloat(value);
}

std::array<std::string, PrizeTableRows> PrizeRowTexts(const TConfigData& config) {
    std::array<std::string, PrizeTableRows> texts;
    for (int i = 0; i < PrizeTableRows; ++i) {
        // Rows take the Profits entries by position, not by Overlap.
        const TMoney prize =
            i < static_cast<int>(config.Profits.size()) ? config.Profits[static_cast<size_t>(i)].Prize : 0;
        texts[static_cast<size_t>(i)] = MoneyText(prize);
    }
    return texts;
}

std::vector<TProfitEntry> PrizeTableFromTexts(const std::array<std::string, PrizeTableRows>& texts) {
    std::vector<TProfitEntry> table;
    for (int i = 0; i < PrizeTableRows; ++i)
        table.push_back({static_cast<uint8_t>(i), ParseMoneyText(texts[static_cast<size_t>(i)])});
    return table;
}

int ConfigChangeMask(const TConfigData& before, const TConfigData& after) {
    int mask = 0;
    if (before.MatrixCols != after.MatrixCols) mask |= ConfigChangeMatrixCols;
    if (before.ChannelSize != after.ChannelSize) mask |= ConfigChangeChannelSize;
    if (before.Segments != after.Segments) mask |= ConfigChangeSegments;
    return mask;
}

}  // namespace quintela
