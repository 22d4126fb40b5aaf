// Combination files (".lcv"): one combination per line, its five numbers joined by ";",
// lines ended by CR LF. On reading, a line counts when it splits at "," and ";" into
// exactly five words (each trimmed and read as a decimal integer, 0 when it is not one or
// does not fit a byte); other lines, empty ones included, are skipped silently.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "combs/comb_store.h"
#include "core/records.h"
#include "core/ui_texts.h"

namespace quintela {

// The file dialogs' filter and default extension.
inline constexpr const char* CombsFileFilter = TX_NOOP("Файлы комбинаций (*.lcv)|*.lcv");
inline constexpr const char* CombsFileExtension = "lcv";

// One line of a combination file, or nothing when the line does not count.
std::optional<TCombRec> ParseCombsFileLine(std::string_view line);

// Empties the working list (room kept) and appends every combination of the file in file
// order. An error is shown as "Ошибка чтения файла \"%s\"!\r\r%s"; the entries appended
// before it stay. Returns false when an error was shown.
bool ReadCombsFile(TCombStore& store, const std::filesystem::path& path);
// Writes the working list anew (temporary file and rename). An error is shown as
// "Ошибка записи в файл \"%s\"!\r\r%s" and the file on disk is untouched.
bool WriteCombsFile(const TCombStore& store, const std::filesystem::path& path);

// The open command after the file dialog: the list read from the file, or the previous
// list again when reading failed; either way it cannot be undone and the history is empty.
bool OpenCombsFile(TCombStore& store, const std::filesystem::path& path);
// The save command after the file dialog: busy counter and status text around the write.
bool SaveCombsFile(const TCombStore& store, const std::filesystem::path& path);

}  // namespace quintela
