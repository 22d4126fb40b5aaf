// The combination-page commands that tie the workspace to the rest of the engine: the
// generation dialog's OK, the removal of the newest draws, and the start-up and shut-down
// steps of the workspace.
#pragma once
#include "combs/comb_store.h"
#include "settings/settings_sections.h"

namespace quintela {

class TEngine;
class TSettingsFile;
struct TStartupHooks;

// The generation dialog's OK: mode and text (cut to 255 characters) are the settings of
// this run; with saveAsDefault they also become the saved default and are written to the
// settings file. Then SaveUndo with status and GenerateCombs with show. Returns false when
// an error was shown.
bool CombsGen(TCombStore& store, TSettingsFile& settings, int mode, const std::string& parameter,
              bool saveAsDefault);

// "Исключить тиражи": SaveUndo with status, then ExcludeLastDraws of the archive's newest
// drawsExclude draws up to the current one.
void CombsDelExists(TEngine& engine, int drawsExclude);

// Start-up phase 2: room for FullCombsCount entries in all three arrays, all empty.
void ReserveCombinationArrays(TCombStore& store);
// Start-up phase 2: the working list from the saved generation settings, with status.
void BuildCombinationList(TEngine& engine);
// Phase 1 empties the arrays; shut-down frees them.
void FreeCombinationLists(TCombStore& store);

// Fills the workspace's steps of the start-up sequence.
void InstallCombsStartupHooks(TStartupHooks& hooks, TEngine& engine);

}  // namespace quintela
