/*
 * Makes the scenario catalog window's decisions that need no window. It checks the properties
 * dialog, updates a listed entry after a replace, and sets command enabled and ticked states from
 * the selected entry. A download runs ScriptTextLines on the fetched text and ScriptBackupPath to
 * pick a copy's place. ScriptDownloadQuestion then asks, and ReplaceWorkingScenario writes the
 * copy before swapping the store's lines. ScriptTextOf goes the other way, joining the working
 * lines for publishing.
 */
#include "catalog/script_catalog_view.h"

#include <algorithm>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/ui_texts.h"
#include "scenario/scenario_store.h"
#include "scenario/script_line.h"
#include "scenario/script_options.h"
#include "scenario/text_words.h"
#include "support/backup_path.h"

namespace quintela {

// The first id, 1049, equals TScriptData's default Language.
const std::vector<int>& ScriptLanguages() {
    static const std::vector<int> languages = {1049, 1033};
    return languages;
}

// Returns the first failure only. Both title checks use the trimmed title, and titleIsFree is
// never called for a blank one.
std::optional<TScriptDataFailure> CheckScriptData(
    const TScriptData& data, const std::function<bool(const std::string&)>& titleIsFree) {
    if (Trim(data.Title).empty())
        return TScriptDataFailure{TScriptDataField::Title,
                                  Tx("Название сценария должно быть указано обязательно!")};
    if (!titleIsFree(Trim(data.Title)))
        return TScriptDataFailure{
            TScriptDataField::Title,
            Tx("Сценарий с таким названием уже существует!\rВыберите другое название.")};
    // Checked only after both title checks pass, so a taken title hides a blank author.
    if (Trim(data.AuthorName).empty())
        return TScriptDataFailure{TScriptDataField::Author,
                                  Tx("Имя автора должно быть указано обязательно!")};
    return std::nullopt;
}

// The entry is taken by value. Ratings, downloads, app fields and the ownership flags keep their
// listed values.
TScriptInfo ReplacedScriptInfo(TScriptInfo info, const TScriptData& data, int32_t id, int64_t now) {
    info.Id = id;
    info.Created = now;
    info.AuthorName = data.AuthorName;
    info.Language = data.Language;
    info.Universal = data.Universal;
    info.Public = data.Public;
    info.Title = data.Title;
    info.Description = data.Description;
    return info;
}

// Breaks go only between lines: {"a","b"} gives "a\nb", and a single empty line gives "".
std::string ScriptTextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

// Refresh and Upload depend only on the panel and the line count; every other command stays off
// without a selection. For example, an editable entry with an empty working scenario enables
// Delete but not Replace.
TScriptCatalogStates ScriptCatalogCommandStates(const TScriptInfo* selected, bool panelVisible,
                                                int scriptLines) {
    TScriptCatalogStates states;
    states.Refresh = panelVisible;
    states.Upload = scriptLines > 0;
    if (!selected) return states;
    states.Download = selected->UsableHere;
    states.Replace = selected->Editable && scriptLines > 0;
    states.Delete = selected->Editable;
    states.View = states.Rates = states.Rate = true;
    // Removing the own rating is offered whenever one exists, including the negative hidden mark.
    states.Rate0 = selected->YourRating != 0;
    return states;
}

// Any negative value stands for the hide item and ticks for any negative own rating. Otherwise the
// tick needs an exact match, so 0 would tick an unrated entry.
bool ScriptRatingTicked(const TScriptInfo* selected, int value) {
    if (!selected) return false;
    if (value < 0) return selected->YourRating < 0;
    return selected->YourRating == value;
}

std::vector<std::string> ScriptTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // For example "a\r\nb\rc\n" gives a, b, c: the '\n' right after '\r' is skipped, so CR LF ends
    // one line, not two.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Only a non-empty tail is kept, so a final break adds no empty line, while "a\n\nb" keeps its
    // inner empty line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool ScriptClearsStakes(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Separator lines are skipped. For the rest, the line's options word is parsed, and its
        // ClearStakes flag decides.
        return !IsSeparatorLine(line) && TextToScriptOptions(ScriptLineWord(line, OptionsWord)).ClearStakes;
    });
}

std::filesystem::path ScriptBackupPath(const TScenarioStore& store) {
    // The empty path means no backup, both to the question and to ReplaceWorkingScenario.
    if (store.Empty()) return {};
    return FreeBackupPath(store.WorkingFile());
}

std::string ScriptDownloadQuestion(const TScriptInfo& info, const std::vector<std::string>& lines,
                                   const std::filesystem::path& backup) {
    std::string text = FormatText(Tx("Заменить рабочий сценарий сценарием \"%s\" (строк: %zu)?").c_str(),
                                  info.Title.c_str(), lines.size());
    // Only the backup file's name is shown, not its folder; "\r\r" starts each added paragraph.
    if (!backup.empty())
        text += FormatText(Tx("\r\rТекущий рабочий сценарий будет сохранён в файле \"%s\".").c_str(),
                           backup.filename().string().c_str());
    if (ScriptClearsStakes(lines))
        text += Tx("\r\rВнимание! Загружаемый сценарий удаляет все ставки перед выполнением своих строк.");
    return text;
}

void ReplaceWorkingScenario(TScenarioStore& store, std::vector<std::string> lines,
                            const std::filesystem::path& backup) {
    // The copy is written before the store changes, so a failed write leaves the working scenario
    // as it was. Its error is rethrown with the backup path in the text.
    if (!backup.empty()) {
        try {
            WriteScenarioFile(backup, store.Lines());
        } catch (const EQuintelaError& e) {
            throw EQuintelaError(WriteFailureText(backup, e.what()));
        }
    }
    store.ReplaceAll(std::move(lines));
}

}  // namespace quintela
