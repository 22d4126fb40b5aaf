// The shredding dialog ("Методы шинковки") on the engine: the check that refuses a formula
// that does not parse, and OK: the new formulas go into the settings and the settings file,
// and what is built from them follows.
#pragma once
#include <optional>
#include <string>

#include "settings/settings_sections.h"

namespace quintela {

class TEngine;

// The first of the three formulas that does not parse: its number (1..3) and the message
// for the user, "Ошибка в формуле N!\r\rПозиция P: <reason>".
struct TShreddingFormulaError {
    int Formula = 0;
    std::string Message;
};
std::optional<TShreddingFormulaError> CheckShreddingSettings(const TShreddingSettings& settings);

// Replaces the shredding settings and saves section SHREDDING (a failed save is shown and the
// new values stay in memory). The registry is rebuilt, its favourite marks, options and own
// names kept through the names file, so that the entries' captions show the new formulas.
// Then the prefetch maintenance runs, not forced: with NormMaskShredding when a formula or
// its places changed, so that the files of the shredding methods are built anew, else only
// for missing files. Returns the mask.
int ApplyShreddingSettings(TEngine& engine, const TShreddingSettings& settings);

}  // namespace quintela
