/*
 * Reads and writes combination files for the working list. ParseCombsFileLine judges each line,
 * ReadCombsFile and WriteCombsFile do the file work and report errors, and OpenCombsFile and
 * SaveCombsFile wrap those with the undo, history, busy counter and status.
 */
#include "combs/comb_file.h"

#include <exception>
#include <string>

#include "core/game.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

bool IsSeparator(char c) { return c == ',' || c == ';'; }

uint8_t WordValue(std::string_view word) {
    // Out-of-range or unreadable words become 0, so "300" and "-1" give 0, while " 7 " gives 7
    // after trimming.
    const int value = ParseIntOrZero(Trim(word));
    return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}

// "<sentence> \"<file>\"!\r\r<detail>", built by joining so that a file name holding "%s"
// stays as it is.
void ShowFileError(const TCombStore& store, const std::string& sentence, const std::filesystem::path& path,
                   const std::exception& e) {
    store.Port().ShowMessage(TMessageKind::Error,
                             sentence + " \"" + path.string() + "\"!\r\r" + e.what());
}

std::string FileStatus(const std::string& sentence, const std::filesystem::path& path) {
    return sentence + " \"" + path.string() + "\"...";
}

}  // namespace

std::optional<TCombRec> ParseCombsFileLine(std::string_view line) {
    TCombRec comb;
    int words = 0;
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < line.size() && !IsSeparator(line[end])) ++end;
        // This check comes before the write, so a sixth word rejects the line without writing past
        // Nums. A trailing separator, as in "1;2;3;4;5;", makes an empty sixth word and is
        // rejected.
        if (words == NumsInDraw) return std::nullopt;
        comb.Nums[words++] = WordValue(line.substr(start, end - start));
        if (end == line.size()) break;
        start = end + 1;
    }
    // Fewer than five words are rejected; an empty line is one empty word.
    if (words != NumsInDraw) return std::nullopt;
    return comb;
}

bool ReadCombsFile(TCombStore& store, const std::filesystem::path& path) {
    // The list is emptied before the try, so entries appended before an error stay.
    store.Combs().SetCount(0);
    try {
        // Only digits and separators matter, so the single-byte text is parsed as it is.
        const std::string bytes = ReadWholeFile(path);
        const std::string_view text(bytes);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = text.size();
            // A CR LF pair leaves an empty piece between CR and LF, which this test skips.
            if (end > start)
                if (auto comb = ParseCombsFileLine(text.substr(start, end - start))) store.AppendComb(*comb);
            start = end + 1;
        }
    } catch (const std::exception& e) {
        ShowFileError(store, Tx("Ошибка чтения файла"), path, e);
        return false;
    }
    return true;
}

bool WriteCombsFile(const TCombStore& store, const std::filesystem::path& path) {
    try {
        std::string text;
        // Sixteen bytes a combination is only a size hint; the text grows as needed.
        text.reserve(store.CombsCount() * 16);
        for (const TCombRec& comb : store.Combs().Entries()) {
            text += CombToText(comb);
            text += "\r\n";
        }
        WriteFileAtomically(path, text);
    } catch (const std::exception& e) {
        ShowFileError(store, Tx("Ошибка записи в файл"), path, e);
        return false;
    }
    return true;
}

bool OpenCombsFile(TCombStore& store, const std::filesystem::path& path) {
    // The list is saved before reading, since ReadCombsFile empties it first.
    store.SaveUndo(true);
    bool ok = false;
    {
        TBusyScope busy(store.Busy(), store.Port(), FileStatus(Tx("Загрузка файла"), path));
        TCombsListRefresh refresh(store);
        ok = ReadCombsFile(store, path);
        // RestoreUndo runs only on failure, but DropUndo and ClearHistory run either way, so the
        // result is never undoable.
        if (!ok) store.RestoreUndo(true);
        store.DropUndo();
        store.ClearHistory();
    }
    return ok;
}

bool SaveCombsFile(const TCombStore& store, const std::filesystem::path& path) {
    TBusyScope busy(store.Busy(), store.Port(), FileStatus(Tx("Сохранение файла"), path));
    return WriteCombsFile(store, path);
}

}  // namespace quintela
