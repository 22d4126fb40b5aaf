/*
 * Holds the scenario lines in memory, mirrored to the working file. Every mutator builds a changed
 * copy and passes it to Commit. Commit writes the copy first, and only then swaps it in and calls
 * the change callback. A write failure therefore throws with the list as before. File input and
 * output go to the text-file helpers, and their errors are rewrapped with the path.
 */
#include "scenario/scenario_store.h"

#include <algorithm>

#include "core/errors.h"
#include "scenario/script_line.h"
#include "scenario/text_words.h"
#include "support/text_file.h"
#include "core/ui_texts.h"

namespace quintela {

std::string ReadFailureText(const std::filesystem::path& path, const std::string& reason) {
    // The system reason follows the path after two "\r" characters.
    return Tx("Ошибка чтения файла \"") + path.string() + "\"!\r\r" + reason;
}

std::string WriteFailureText(const std::filesystem::path& path, const std::string& reason) {
    return Tx("Ошибка записи в файл \"") + path.string() + "\"!\r\r" + reason;
}

std::string RecordNotFoundText(int index) {
    return FormatText(Tx("Запись со индексом %d в файле данных не найдена!").c_str(), index);
}

std::vector<std::string> ReadScenarioFile(const std::filesystem::path& path) {
    return ReadTextFileLines(path.string());
}

void WriteScenarioFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    WriteTextFileLines(path.string(), lines);
}

TScenarioStore::TScenarioStore(std::filesystem::path workingFile) : FWorkingFile(std::move(workingFile)) {}

void TScenarioStore::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EQuintelaError(RecordNotFoundText(index));
}

const std::string& TScenarioStore::Line(int index) const {
    CheckIndex(index);
    return FLines[static_cast<std::size_t>(index)];
}

void TScenarioStore::LoadWorking() {
    std::error_code ec;
    // The error_code form of exists returns false on failure, so an unreadable existence check is
    // treated as a missing file and returns quietly.
    if (!std::filesystem::exists(FWorkingFile, ec)) return;
    std::vector<std::string> lines;
    try {
        lines = ReadScenarioFile(FWorkingFile);
    } catch (const EQuintelaError& e) {
        throw EQuintelaError(ReadFailureText(FWorkingFile, e.what()));
    }
    FLines = std::move(lines);
    if (FOnChanged) FOnChanged();
}

// Writes the list as it is; it does not notify.
void TScenarioStore::SaveWorking() const {
    try {
        WriteScenarioFile(FWorkingFile, FLines);
    } catch (const EQuintelaError& e) {
        throw EQuintelaError(WriteFailureText(FWorkingFile, e.what()));
    }
}

void TScenarioStore::Commit(std::vector<std::string> lines) {
    try {
        WriteScenarioFile(FWorkingFile, lines);
    } catch (const EQuintelaError& e) {
        throw EQuintelaError(WriteFailureText(FWorkingFile, e.what()));
    }
    FLines = std::move(lines);
    if (FOnChanged) FOnChanged();
}

int TScenarioStore::Append(const std::string& text) {
    std::vector<std::string> lines = FLines;
    lines.push_back(text);
    Commit(std::move(lines));
    // Reached only after a successful commit, so Count() already includes the new line.
    return Count() - 1;
}

void TScenarioStore::Replace(int index, const std::string& text) {
    CheckIndex(index);
    std::vector<std::string> lines = FLines;
    lines[static_cast<std::size_t>(index)] = text;
    Commit(std::move(lines));
}

void TScenarioStore::Delete(std::vector<int> indices) {
    // Every index is checked before anything changes, so one bad index throws with nothing
    // deleted.
    for (int index : indices) CheckIndex(index);
    // Sorting descending before unique makes repeats adjacent, so {1, 3, 3} becomes {3, 1}.
    // Erasing 3 before 1 keeps the lower index valid.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<std::string> lines = FLines;
    for (int index : indices) lines.erase(lines.begin() + index);
    Commit(std::move(lines));
}

void TScenarioStore::Clear() { Commit({}); }

int TScenarioStore::MoveUp(int index) {
    CheckIndex(index);
    // Index 0 fails here with the message naming index -1.
    CheckIndex(index - 1);
    std::vector<std::string> lines = FLines;
    std::swap(lines[static_cast<std::size_t>(index)], lines[static_cast<std::size_t>(index) - 1]);
    Commit(std::move(lines));
    return index - 1;
}

int TScenarioStore::MoveDown(int index) {
    CheckIndex(index);
    // The last line fails here with the message naming index Count().
    CheckIndex(index + 1);
    std::vector<std::string> lines = FLines;
    std::swap(lines[static_cast<std::size_t>(index)], lines[static_cast<std::size_t>(index) + 1]);
    Commit(std::move(lines));
    return index + 1;
}

void TScenarioStore::ReplaceAll(std::vector<std::string> lines) { Commit(std::move(lines)); }

void TScenarioStore::Merge(const std::vector<std::string>& added) {
    // An empty store takes the added lines as they are. Adding nothing to a non-empty list changes
    // nothing and writes nothing.
    if (FLines.empty()) {
        ReplaceAll(added);
        return;
    }
    if (added.empty()) return;
    std::vector<std::string> lines = FLines;
    // An empty line is appended first unless the last line counts as a separator. For example,
    // ["a"] merged with ["b", "c"] gives ["a", "", "b", "c"] when "a" is not a separator.
    if (!IsSeparatorLine(lines.back())) lines.emplace_back();
    lines.insert(lines.end(), added.begin(), added.end());
    Commit(std::move(lines));
}

}  // namespace quintela
