// The options of one scenario line (its first word) and their three text forms.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "scenario/script_codes.h"

namespace quintela {

struct TScriptOptions {
    int32_t DrawsExclude = 0;  // N for the EXCL starting list
    uint8_t StartCombsType = sctFull;
    uint8_t ResultCombsMode = rcmRandom;
    bool ClearStakes = false;  // delete all stakes before the line runs
    bool NewOnly = false;      // do not add a stake that already exists
    bool operator==(const TScriptOptions&) const = default;
};

// Stored form, written by the line dialog: "EXCL:3#ALL#CLR#NEX".
std::string ScriptOptionsToText(const TScriptOptions& options);
// Tag form for stake comments, the status bar and the log: "EXCL:3#ALL#NEX" (never CLR).
std::string ScriptOptionsTag(const TScriptOptions& options);
// Caption form for the scenario list: "Исключить 3 тиражей; Все; Удалить ставки; ...".
std::string ScriptOptionsCaption(const TScriptOptions& options);
// Never fails: unknown words fall back to FULL, N 0, RAND, no flags.
TScriptOptions TextToScriptOptions(std::string_view text);

}  // namespace quintela
