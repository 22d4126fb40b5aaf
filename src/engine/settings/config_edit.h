// The rules of the parameters dialog ("Параметры системы") on the analysis parameters: the
// segment cells, the six-row prize table and what a change of the parameters affects.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/config_data.h"

namespace quintela {

constexpr int PrizeTableRows = 6;  // matched numbers 0..5

// Change mask bits for the prefetch maintenance.
inline constexpr int ConfigChangeChannelSize = 8;
inline constexpr int ConfigChangeMatrixCols = 16;
inline constexpr int ConfigChangeSegments = 32;
// The changes that alter the index ranges of methods, so the registry's entries.
inline constexpr int ConfigChangeIndexRanges =
    ConfigChangeChannelSize | ConfigChangeMatrixCols | ConfigChangeSegments;

// A segment cell: empty reads as 1; otherwise only digits holding 1..9. Throws
// EQuintelaError "Некорректное значение: %s!\r\rУкажите любое число от 1 до 9" with the text.
uint8_t ParseSegmentCell(const std::string& text);

// Row i of the prize table shows the prize of entry i as "%.2f", or 0.00 past the table's end.
std::array<std::string, PrizeTableRows> PrizeRowTexts(const TConfigData& config);
// The table becomes exactly six entries, entry i having overlap i and the typed prize ("," or
// "." as the decimal point; a text that is not a number reads as 0).
std::vector<TProfitEntry> PrizeTableFromTexts(const std::array<std::string, PrizeTableRows>& texts);
// A money amount typed with two decimals at most; a text that is not a number reads as 0.
TMoney ParseMoneyText(const std::string& text);
std::string MoneyText(TMoney value);

// 16 when the matrix columns changed, 8 when the channel size changed, 32 when the segment
// map changed, combined; 0 when none did.
int ConfigChangeMask(const TConfigData& before, const TConfigData& after);

}  // namespace quintela
