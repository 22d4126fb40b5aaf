// What the scenario catalog's window allows: the commands' enabled and ticked states, the
// checks of the properties dialog, and the download that replaces the working scenario after
// keeping a copy of it.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/script_catalog.h"

namespace quintela {

class TScenarioStore;

// The locale ids a scenario can be marked with, in the dialog's order (their names are the
// interface languages' own).
const std::vector<int>& ScriptLanguages();

inline constexpr int MaxScriptTitleLength = 64;
inline constexpr int MaxScriptAuthorLength = 64;

// The properties dialog's checks on OK, in this order: a title, a title the service says is
// free (a failed check-title request counts as taken), an author.
enum class TScriptDataField { Title, Author };
struct TScriptDataFailure {
    TScriptDataField Field;
    std::string Message;
};
std::optional<TScriptDataFailure> CheckScriptData(const TScriptData& data,
                                                  const std::function<bool(const std::string&)>& titleIsFree);

// A listed entry after a successful replace: the returned id, created now, the dialog's values.
TScriptInfo ReplacedScriptInfo(TScriptInfo info, const TScriptData& data, int32_t id, int64_t now);
// The working scenario's text as publishing sends it: the lines joined with line breaks.
std::string ScriptTextOf(const std::vector<std::string>& lines);

// The commands' rules besides the busy counter; `selected` is null without a selected row.
struct TScriptCatalogStates {
    bool Refresh = false, Download = false, Upload = false, Replace = false, Delete = false, View = false,
         Rates = false, Rate = false, Rate0 = false;
};
TScriptCatalogStates ScriptCatalogCommandStates(const TScriptInfo* selected, bool panelVisible,
                                                int scriptLines);
// The tick of ScriptLibraryRate1..5 (value) or ScriptLibraryHide (-1).
bool ScriptRatingTicked(const TScriptInfo* selected, int value);

// The scenario text of the catalog as lines (CR LF, LF and CR all end a line; a last empty
// line is dropped).
std::vector<std::string> ScriptTextLines(const std::string& text);
// Whether some line deletes all stakes before it runs.
bool ScriptClearsStakes(const std::vector<std::string>& lines);
// Where the working scenario is kept before a download replaces it: a free "-old" name beside
// the working file; empty when the working scenario has no lines to keep.
std::filesystem::path ScriptBackupPath(const TScenarioStore& store);
// The question asked before the download replaces the working scenario: the entry, the line
// count, the backup's name and, when some line deletes the stakes, a warning.
std::string ScriptDownloadQuestion(const TScriptInfo& info, const std::vector<std::string>& lines,
                                   const std::filesystem::path& backup);
// Writes the working scenario's lines to `backup` (unless empty), then makes `lines` the working
// scenario. Throws EQuintelaError when either write fails; the working scenario is then unchanged.
void ReplaceWorkingScenario(TScenarioStore& store, std::vector<std::string> lines,
                            const std::filesystem::path& backup);

}  // namespace quintela
