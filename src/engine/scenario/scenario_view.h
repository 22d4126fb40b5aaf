// What the "Сценарий" page shows: the cells of the scenario list, computed from each line's
// text, and the texts of the page's five status panels.
#pragma once
#include <array>
#include <string>

#include "scenario/method_lookup.h"

namespace quintela {

inline constexpr int ScriptColumnCount = 9;
// "Комментарии", "Опции", "Фильтр 1" ... "Фильтр 7".
std::string ScriptColumnCaption(int column);

using TScriptRowCells = std::array<std::string, ScriptColumnCount>;
// The comment, the options' caption form and each filter decoded and written back (empty
// for an empty slot). A separator line gives empty cells.
TScriptRowCells ScriptRowCells(const std::string& line, const IStatMethodLookup& methods);

// The page's status bar. The line count follows the list; the rest is the executor's.
struct TScriptStatus {
    int Lines = 0;
    int Cycle = 0;
    int Line = 0;
    int Stakes = 0;
    std::string Text;
    // "Строк: %d", "Цикл: %d", "Строка: %d", "Ставок: %d", the free text.
    std::array<std::string, 5> PanelTexts() const;
};

}  // namespace quintela
