// The working scenario: the ordered line texts the user edits on the "Сценарий" page. It is
// never held unsaved: every change is written to Quintela_5r50.lss before it takes effect,
// so the file on disk always equals the list.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quintela {

class TScenarioStore {
  public:
    explicit TScenarioStore(std::filesystem::path workingFile);

    const std::filesystem::path& WorkingFile() const { return FWorkingFile; }
    const std::vector<std::string>& Lines() const { return FLines; }
    int Count() const { return static_cast<int>(FLines.size()); }
    bool Empty() const { return FLines.empty(); }
    // Throws "Запись со индексом %d в файле данных не найдена!" outside the list.
    const std::string& Line(int index) const;

    // Called after every change of the lines (the page refreshes its list).
    void SetOnChanged(std::function<void()> onChanged) { FOnChanged = std::move(onChanged); }

    // At start-up: the working file when it exists (replacing the lines), else nothing.
    // Throws the read error; the lines are then unchanged.
    void LoadWorking();
    // Writes the whole list; throws "Ошибка записи в файл ..." with the system message.
    void SaveWorking() const;

    // Every change below is saved first; when the save fails it throws and the list is
    // unchanged.
    int Append(const std::string& text);  // the new line's index
    void Replace(int index, const std::string& text);
    // The given indices (any order, repeats ignored) are deleted from the last to the first.
    void Delete(std::vector<int> indices);
    void Clear();
    // Swaps the line with the one above / below; returns the moved line's new index.
    int MoveUp(int index);
    int MoveDown(int index);
    // All lines at once (a scenario file opened, a catalog download).
    void ReplaceAll(std::vector<std::string> lines);
    // A scenario file merged in: after a separator when the last line is not one.
    void Merge(const std::vector<std::string>& lines);

  private:
    void CheckIndex(int index) const;
    // Saves the new lines, then makes them the list.
    void Commit(std::vector<std::string> lines);

    std::filesystem::path FWorkingFile;
    std::vector<std::string> FLines;
    std::function<void()> FOnChanged;
};

// Scenario files (".lsc") and the working file share one format: Windows-1251 text, one
// line per scenario line, CR LF after every line; on reading CR, LF and CR LF all end a line.
// Both throw EQuintelaError with the system message alone.
std::vector<std::string> ReadScenarioFile(const std::filesystem::path& path);
void WriteScenarioFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

std::string ReadFailureText(const std::filesystem::path& path, const std::string& reason);
std::string WriteFailureText(const std::filesystem::path& path, const std::string& reason);
std::string RecordNotFoundText(int index);

}  // namespace quintela
