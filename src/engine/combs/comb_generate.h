// Generation of the working list from scratch: every combination of five numbers from
// 1..50 in lexicographic order, those around a set of chosen numbers, or a prepared file.
#pragma once
#include <cstddef>

#include "combs/comb_store.h"
#include "combs/generate_settings.h"
#include "core/records.h"

namespace quintela {

// Rebuilds the working list as the settings say. With show: busy counter and status text
// "Генерация возможных комбинаций...", and afterwards the history is cleared, the list
// refreshed, the undo copy dropped and the buffer emptied, so a fresh list cannot be
// undone. Errors are shown through the user port: the file reader's own message in mode 4,
// "Ошибка генерации файла комбинаций!\r\r%s" otherwise; the list keeps what was appended.
// Returns false when an error was shown.
bool GenerateCombs(TCombStore& store, bool show, const TGenerateSettings& settings);

// Whether a generated (or any) combination is kept by modes 0..3; modes above 3 keep all.
bool GenerateModeKeeps(uint8_t mode, const TChosenNumbers& chosen, const TCombRec& comb);

// Writes the full lexicographic list of FullCombsCount combinations at room, on all cores;
// room must have space for FullCombsCount entries.
void FillFullCombs(TCombRec* room, unsigned threads = 0);

// Writes the combinations that mode 1..3 keeps at room, in lexicographic order, and
// returns their number; room must have space for FullCombsCount entries.
size_t FillChosenCombs(TCombRec* room, uint8_t mode, const TChosenNumbers& chosen);

}  // namespace quintela
