// The text of a scenario line: nine words separated by "|":
// OPTIONS | F1 | ... | F7 | COMMENT. An empty text (after trimming) is a separator.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "scenario/filter_part.h"

namespace quintela {

inline constexpr int ScriptLineWords = 9;
inline constexpr int OptionsWord = 1;
inline constexpr int CommentWord = 9;
// Word number of filter slot 1..7.
constexpr int FilterWord(int slot) { return slot + 1; }

using TFilterTexts = std::array<std::string, FiltersPerLine>;

// Empty filters are written as a single space so that the slots keep their places; an
// empty comment is left out, so the line ends with "|".
std::string ScriptLineToText(const std::string& comment, const std::string& optionsText,
                             const TFilterTexts& filters);
// Word 1..9, trimmed: 1 options, 2-8 filters 1-7, 9 comment. A comment holding "|" comes
// back cut at its first "|".
std::string ScriptLineWord(std::string_view line, int number);
bool IsSeparatorLine(std::string_view line);

// "01.003: comment @ filters" ("01.003: @ filters" with an empty comment).
std::string StakeCommentText(int lineNumber, int variantNumber, const std::string& comment,
                             const std::string& filtersText);
// The filters text of a stake comment: the options tag and, when the line ran with
// filters, " + " and the filter set's text.
std::string StakeFiltersText(const std::string& optionsTag, const std::string& filterSetText);

}  // namespace quintela
