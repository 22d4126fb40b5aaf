/*
 * Builds and splits the "|"-separated text of a scenario line, and composes the comment and filter
 * texts stored with each stake.
 */
#include "scenario/script_line.h"

#include "core/text_encoding.h"
#include "scenario/text_words.h"

namespace quintela {

std::string ScriptLineToText(const std::string& comment, const std::string& optionsText,
                             const TFilterTexts& filters) {
    std::string text = optionsText;
    // SplitWords collapses runs of separators, so an empty filter written as nothing would shift
    // every later word one place left. The space keeps its slot and trims back to empty.
    for (const std::string& filter : filters)
        text += "|" + (Trim(filter).empty() ? std::string(" ") : filter);
    text += "|";
    if (!Trim(comment).empty()) text += comment;
    return text;
}

std::string ScriptLineWord(std::string_view line, int number) { return Trim(WordOf(line, "|", number)); }

bool IsSeparatorLine(std::string_view line) { return Trim(line).empty(); }

std::string StakeCommentText(int lineNumber, int variantNumber, const std::string& comment,
                             const std::string& filtersText) {
    std::string text = FormatText("%.2d.%.3d:", lineNumber, variantNumber) + " ";
    if (!Trim(comment).empty()) text += comment + " ";
    return text + "@ " + filtersText;
}

std::string StakeFiltersText(const std::string& optionsTag, const std::string& filterSetText) {
    return filterSetText.empty() ? optionsTag : optionsTag + " + " + filterSetText;
}

}  // namespace quintela
