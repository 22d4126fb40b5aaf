/*
 * Converts between a scenario line's text and the line dialog's values. ScriptLineFormInit splits
 * the text into options, filters and comment. ScriptLineFormText rebuilds the text from the
 * possibly edited values, forcing each number back into range first.
 */
#include "scenario/script_line_form.h"

#include <algorithm>

#include "scenario/script_options.h"

namespace quintela {

TScriptLineForm ScriptLineFormInit(const std::string& line, int32_t presetDrawsExclude) {
    TScriptLineForm form;
    form.DrawsExclude = std::clamp<int32_t>(presetDrawsExclude, 0, DrawsExcludeMax);
    // A separator or new line keeps the preset N. Any other line takes N from its own options, and
    // that N is 0 when they hold none.
    if (IsSeparatorLine(line)) return form;
    const TScriptOptions options = TextToScriptOptions(ScriptLineWord(line, OptionsWord));
    form.Comment = ScriptLineWord(line, CommentWord);
    form.StartCombsType = options.StartCombsType;
    form.DrawsExclude = std::clamp<int32_t>(options.DrawsExclude, 0, DrawsExcludeMax);
    form.ResultCombsMode = options.ResultCombsMode;
    form.ClearStakes = options.ClearStakes;
    form.NewOnly = options.NewOnly;
    for (int slot = 1; slot <= FiltersPerLine; ++slot)
        form.Filters[static_cast<std::size_t>(slot) - 1] = ScriptLineWord(line, FilterWord(slot));
    return form;
}

std::string ScriptLineFormText(const TScriptLineForm& form) {
    TScriptOptions options;
    // Clamping keeps list indexes inside the tables, so the written codes are never empty: a
    // ResultCombsMode of 12 is written as 8, NONE.
    options.StartCombsType =
        static_cast<uint8_t>(std::clamp(form.StartCombsType, 0, StartCombsTypeCount - 1));
    options.DrawsExclude = std::clamp<int32_t>(form.DrawsExclude, 0, DrawsExcludeMax);
    options.ResultCombsMode =
        static_cast<uint8_t>(std::clamp(form.ResultCombsMode, 0, ResultCombsModeCount - 1));
    options.ClearStakes = form.ClearStakes;
    options.NewOnly = form.NewOnly;
    return ScriptLineToText(form.Comment, ScriptOptionsToText(options), form.Filters);
}

}  // namespace quintela
