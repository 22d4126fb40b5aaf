/*
 * Runs the scenario page's commands against the store, a busy counter and the user port. Each
 * command that changes or reads files holds a TBusyScope while it runs. Deletions ask for
 * confirmation first. File load and save failures are shown through the port. Index and
 * working-file errors from the store propagate to the caller.
 */
#include "scenario/scenario_commands.h"

#include "core/errors.h"
#include "scenario/script_line.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* DeleteQuestionTitle = TX_NOOP("Предупреждение");
constexpr const char* DeletingStatus = TX_NOOP("Удаление строк...");

bool AskDelete(IUserPort& port, int rows) {
    return port.AskYesNo(Tx(DeleteQuestionTitle), DeleteQuestionText(rows), false);
}

}  // namespace

// One row gives the singular question. Any other count, such as 3, fills the count form.
std::string DeleteQuestionText(int rows) {
    if (rows == 1) return Tx("Удалить выделенную запись?");
    return FormatText(Tx("Удалить все выделенные записи (всего будет удалено %d записи(ей))?").c_str(), rows);
}

TScriptCommandStates ScriptCommandStates(const TScenarioStore& store, const TScriptSelection& selection,
                                         bool busy) {
    TScriptCommandStates states;
    // While busy, every command stays disabled.
    if (busy) return states;
    const int count = store.Count();
    const int current = selection.Current;
    const bool hasCurrent = current >= 0 && current < count;
    // A separator line as current disables Clone and Edit but still allows Up and Down.
    const bool currentIsLine = hasCurrent && !IsSeparatorLine(store.Line(current));
    states.Open = states.Load = states.Add = true;
    states.Save = states.Clr = states.Empty = count > 0;
    states.Clone = states.Edit = currentIsLine;
    // Del follows the selection list, not Current. With 5 lines and current 4, Up is on and Down
    // is off (4 < 4 fails).
    states.Del = !selection.Selected.empty();
    states.Up = hasCurrent && current > 0;
    states.Down = hasCurrent && current < count - 1;
    return states;
}

bool ScriptLoadFile(TScriptPage& page, const std::filesystem::path& path, bool merge) {
    TBusyScope scope(page.Busy, page.Port, FormatText(Tx("Загрузка файла \"%s\"...").c_str(), path.string().c_str()));
    std::vector<std::string> lines;
    try {
        // A read failure is wrapped with the file's path. A store failure below is shown
        // unwrapped, because Commit has already wrapped it with the working file's path.
        lines = ReadScenarioFile(path);
    } catch (const EQuintelaError& e) {
        page.Port.ShowMessage(TMessageKind::Error, ReadFailureText(path, e.what()));
        return false;
    }
    try {
        if (merge)
            page.Store.Merge(lines);
        else
            page.Store.ReplaceAll(std::move(lines));
    } catch (const EQuintelaError& e) {
        page.Port.ShowMessage(TMessageKind::Error, e.what());
        return false;
    }
    return true;
}

bool ScriptSaveFile(TScriptPage& page, const std::filesystem::path& path) {
    TBusyScope scope(page.Busy, page.Port, FormatText(Tx("Сохранение файла \"%s\"...").c_str(), path.string().c_str()));
    try {
        // Writes the store's lines to the chosen file. The working file and the list are
        // untouched.
        WriteScenarioFile(path, page.Store.Lines());
    } catch (const EQuintelaError& e) {
        page.Port.ShowMessage(TMessageKind::Error, WriteFailureText(path, e.what()));
        return false;
    }
    return true;
}

bool ScriptDeleteSelected(TScriptPage& page, const std::vector<int>& selected) {
    // An empty selection returns false without asking. The busy scope opens only after a yes, so
    // the question runs outside it.
    if (selected.empty() || !AskDelete(page.Port, static_cast<int>(selected.size()))) return false;
    TBusyScope scope(page.Busy, page.Port, Tx(DeletingStatus));
    page.Store.Delete(selected);
    return true;
}

bool ScriptClearAll(TScriptPage& page) {
    if (page.Store.Empty() || !AskDelete(page.Port, page.Store.Count())) return false;
    TBusyScope scope(page.Busy, page.Port, Tx(DeletingStatus));
    page.Store.Clear();
    return true;
}

int ScriptMoveLine(TScriptPage& page, int index, bool up) {
    // The scope has no status text. MoveUp/MoveDown throw for the first or last line respectively.
    TBusyScope scope(page.Busy, page.Port);
    return up ? page.Store.MoveUp(index) : page.Store.MoveDown(index);
}

}  // namespace quintela
