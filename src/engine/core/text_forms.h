// The text forms in which draws, combinations, number lists and segment maps are shown,
// copied and parsed.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/records.h"

namespace quintela {

// Decimal integer of a whole trimmed text, or nothing (no sign other than a leading '-' or
// '+', no spaces inside, no overflow).
std::optional<int> ParseInt(std::string_view text);
// ParseInt with 0 for a text that is not a number.
int ParseIntOrZero(std::string_view text);

// "Тираж № 1 от 13/02/2004, значения: 16;29;32;36;41 e:7;9" (drawn order).
std::string DrawToText(const TDrawRec& draw);
// "3;17;22;40;50", stored order.
std::string CombToText(const TCombRec& comb);
// "05 12 23 34 45": each number padded to two characters with "0".
std::string CombToText2(const TCombRec& comb);
std::string NumberSetToText(const TNumberSet& set, std::string_view separator);
std::string IntsToText(const TIntArray& values, std::string_view separator);

// Exactly five words separated by runs of tab, space , - . : ; |; a word that is not a
// number reads as 0 (as does one that does not fit a byte). Throws EQuintelaError
// "Некорректная комбинация: \"%s\"!" for any other word count.
TCombRec TextToComb(std::string_view text);
// "3;7;12" or "10-30;5" (from-to;step); an empty array when the text is neither.
TIntArray TextToInts(std::string_view text);

// Caption of a stake kind 1..4; empty for anything else.
std::string StakeKindCaption(int kind);
// "-" when text is not a non-negative integer; else v = text - base as "+v" when positive.
std::string DiffText(std::string_view text, int base);

using TSegmentMap = std::array<uint8_t, MaxNumber>;  // entry i = segment of number i + 1
// One digit per number 1..50.
std::string SegmentsToText(const TSegmentMap& segments);
// A missing or non-digit character gives segment 1.
TSegmentMap TextToSegments(std::string_view text);

}  // namespace quintela
