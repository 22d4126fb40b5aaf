// The logic of the line dialog (TFormScript): its values when it opens and the line text it
// yields on OK. The window only shows these values.
#pragma once
#include <cstdint>
#include <string>

#include "scenario/script_line.h"
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* NewLineCaption = TX_NOOP("Создание новой строки");
inline constexpr const char* EditLineCaption = TX_NOOP("Редактирование строки");
inline constexpr int32_t DrawsExcludeMax = 2147483647;

struct TScriptLineForm {
    std::string Comment;       // edComments
    int StartCombsType = 0;    // cbStartCombsType: the dialog captions of the start list modes
    int32_t DrawsExclude = 0;  // edDrawsExclude, 0 ... DrawsExcludeMax
    int ResultCombsMode = 0;   // cbResultCombsMode: the long captions of the stake actions
    bool ClearStakes = false;  // cbClearStakes
    bool NewOnly = false;      // cbNewOnly
    TFilterTexts Filters;      // edFilter1 ... edFilter7
    bool operator==(const TScriptLineForm&) const = default;
};

// The dialog's values for a line text (empty for a new line) and the preset N (the
// combination page's count of excluded draws). N from the line replaces the preset.
TScriptLineForm ScriptLineFormInit(const std::string& line, int32_t presetDrawsExclude);
// OK: the line text of the dialog's values.
std::string ScriptLineFormText(const TScriptLineForm& form);

}  // namespace quintela
