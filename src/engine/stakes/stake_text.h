// The texts of a stake: its numbers as typed in the stake dialog, and the cells of the plain
// stakes listing.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stakes/stake_record.h"

namespace quintela {

// Exactly five words separated by "," or ";" (spaces around them trimmed), each a number
// from 1 to 50, all different: "1; 2,3 ;4,5". The numbers come back ascending; nothing for
// any other text.
std::optional<TNumberSet> ParseStakeNumbers(std::string_view text);
// The sum the stake dialog shows as the numbers are typed: the words separated by "," or ";",
// each read as an integer, a word that is not one counting 0.
int64_t StakeNumbersSum(std::string_view text);

// The captions of the listing.
extern const std::vector<std::string> StakeListCaptions;
// Record number (from 1), draw, stake numbers joined by spaces, kind text, match count ("-"
// until checked), profit ("%.2f"), comment; a separator has only its record number.
std::vector<std::string> StakeListCells(int64_t index, const TStakeRecord& record);

}  // namespace quintela
