/*
 * Turns one line's options into their stored, tag and caption texts, and parses the stored text
 * back. "#" separates the words: word 1 holds the start code with N after ":", word 2 the stake
 * action, and the rest the flags.
 */
#include "scenario/script_options.h"

#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

std::string ScriptOptionsToText(const TScriptOptions& options) {
    // N is written for every start mode, so default options are stored as "FULL:0#RAND".
    std::string text = StartCombsCode(options.StartCombsType) + ":" + std::to_string(options.DrawsExclude) +
                       "#" + ResultCombsCode(options.ResultCombsMode);
    if (options.ClearStakes) text += std::string("#") + ClearStakesCode;
    if (options.NewOnly) text += std::string("#") + NewOnlyCode;
    return text;
}

std::string ScriptOptionsTag(const TScriptOptions& options) {
    std::string text = StartCombsCode(options.StartCombsType);
    if (options.StartCombsType == sctExclude) text += ":" + std::to_string(options.DrawsExclude);
    text += "#" + ResultCombsCode(options.ResultCombsMode);
    if (options.NewOnly) text += std::string("#") + NewOnlyCode;
    return text;
}

std::string ScriptOptionsCaption(const TScriptOptions& options) {
    std::string text = StartCombsListText(options.StartCombsType, options.DrawsExclude) + "; " +
                       ResultCombsShortCaption(options.ResultCombsMode);
    if (options.ClearStakes) text += "; " + Tx(ClearStakesCaption);
    text += "; " + Tx(options.NewOnly ? NewOnlyCaption : AllStakesCaption);
    return text;
}

TScriptOptions TextToScriptOptions(std::string_view text) {
    TScriptOptions options;
    const std::vector<std::string> words = SplitWords(text, "#");
    const auto word = [&](std::size_t number) {
        // Numbers count from 1, as in WordOf. Past the last word the text is empty, which matches
        // no code.
        return number <= words.size() ? Trim(words[number - 1]) : "";
    };

    const std::string start = word(1);
    if (const auto mode = StartCombsByPrefix(start)) options.StartCombsType = static_cast<uint8_t>(*mode);
    // N is read for every start mode: "EXCL:3" gives EXCL by prefix and 3, and a missing or
    // unreadable number gives 0.
    options.DrawsExclude = ParseInt(WordOf(start, ":", 2)).value_or(0);

    if (const auto action = ResultCombsByCode(word(2)))
        options.ResultCombsMode = static_cast<uint8_t>(*action);

    // Flags may come in any order; unknown words are skipped, and a repeated flag changes nothing.
    for (std::size_t i = 3; i <= words.size(); ++i) {
        const std::string flag = word(i);
        if (SameTextAscii(flag, ClearStakesCode)) options.ClearStakes = true;
        if (SameTextAscii(flag, NewOnlyCode)) options.NewOnly = true;
    }
    return options;
}

}  // namespace quintela
