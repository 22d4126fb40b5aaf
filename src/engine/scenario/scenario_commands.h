// The commands of the "Сценарий" page without their windows: the GUI asks for file names
// and runs the line dialog, then calls these. Failures of the file loads and saves are shown
// through the port; the other changes raise EQuintelaError for the caller's error box.
#pragma once
#include <filesystem>
#include <vector>

#include "scenario/scenario_store.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* ScriptFileFilter = TX_NOOP("Файлы сценариев (*.lsc)|*.lsc");
inline constexpr const char* ScriptFileExtension = "lsc";

struct TScriptPage {
    TScenarioStore& Store;
    TBusyCounter& Busy;
    IUserPort& Port;
};

// The list's selection: every selected row and the current selected row (-1 for none).
struct TScriptSelection {
    std::vector<int> Selected;
    int Current = -1;
};

// Enabled state of each page command.
struct TScriptCommandStates {
    bool Open = false, Save = false, Load = false, Add = false, Empty = false, Clone = false, Edit = false,
         Del = false, Clr = false, Up = false, Down = false;
};
TScriptCommandStates ScriptCommandStates(const TScenarioStore& store, const TScriptSelection& selection,
                                         bool busy);

// Load file: replaces the lines (ScriptOpen) or merges the file in (ScriptLoad); the working
// scenario is saved with the change. A read or write failure is shown and nothing changes.
// True when the file was taken.
bool ScriptLoadFile(TScriptPage& page, const std::filesystem::path& path, bool merge);
// Save file (ScriptSave): the working scenario into a scenario file; a failure is shown.
bool ScriptSaveFile(TScriptPage& page, const std::filesystem::path& path);

// ScriptDel: asks "Удалить выделенную запись?" (or the count form); true when deleted.
bool ScriptDeleteSelected(TScriptPage& page, const std::vector<int>& selected);
// ScriptClr: the same question with the number of all lines; true when cleared.
bool ScriptClearAll(TScriptPage& page);
// ScriptUp / ScriptDown: the moved line's new index (to be selected).
int ScriptMoveLine(TScriptPage& page, int index, bool up);

// The delete question for a number of rows.
std::string DeleteQuestionText(int rows);

}  // namespace quintela
