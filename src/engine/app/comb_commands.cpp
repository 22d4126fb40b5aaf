/*
 * Connects the combination store to the settings, the archive and the start-up sequence. The
 * generation and exclusion commands each take an undo snapshot before changing the list.
 */
#include "app/comb_commands.h"

#include "app/engine.h"
#include "app/startup_sequence.h"
#include "combs/comb_exclusions.h"
#include "combs/comb_generate.h"
#include "combs/generate_settings.h"
#include "settings/settings_file.h"

namespace quintela {

bool CombsGen(TCombStore& store, TSettingsFile& settings, int mode, const std::string& parameter,
              bool saveAsDefault) {
    // The run uses the cut parameter whether or not it is saved, so the saved default and this run
    // always agree.
    const TGenerateSettings run{mode, CutGenerateParameter(parameter)};
    if (saveAsDefault) {
        settings.Generate() = run;
        settings.SaveGenerateSettings();
    }
    // The snapshot comes before generation, so undo restores the list as it was before this run.
    store.SaveUndo(true);
    return GenerateCombs(store, true, run);
}

void CombsDelExists(TEngine& engine, int drawsExclude) {
    TCombStore& store = engine.Combs();
    store.SaveUndo(true);
    // The archive's draws and its offset are passed together, so the exclusion counts back from
    // the current draw rather than the newest stored one.
    ExcludeLastDraws(store, engine.Archive().Draws(), engine.Archive().DrawsOffset(), drawsExclude);
}

void ReserveCombinationArrays(TCombStore& store) { store.ReserveAll(); }

void BuildCombinationList(TEngine& engine) {
    GenerateCombs(engine.Combs(), true, engine.Settings().Generate());
}

// Clears in order: combinations, undo, then the shared buffer.
void FreeCombinationLists(TCombStore& store) {
    store.ClearCombs();
    store.ClearUndo();
    store.FreeBuffer();
}

void InstallCombsStartupHooks(TStartupHooks& hooks, TEngine& engine) {
    TCombStore& store = engine.Combs();
    // The lambdas hold references to the store and the engine, so the engine must outlive the
    // hooks. The clear and free steps run the same function.
    hooks.ClearCombinationLists = [&store] { FreeCombinationLists(store); };
    hooks.ReserveCombinationArrays = [&store] { ReserveCombinationArrays(store); };
    hooks.BuildCombinationList = [&engine] { BuildCombinationList(engine); };
    hooks.FreeCombinationLists = [&store] { FreeCombinationLists(store); };
}

}  // namespace quintela
