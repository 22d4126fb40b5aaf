/*
 * Turns a system file into system stakes. PrepareSystemPlay collects the working list's distinct
 * numbers under a busy scope, loads the matching system and fills a plan with its combinations, a
 * comment and the next draw number. PlaySystem then asks SystemStakeCombs which combinations to
 * stake: each one is sorted, and for InWorkingList only those whose key is among the working
 * list's keys are kept. The result goes to AddStakesForCombs with the system stake kind and the
 * selection size set.
 */
#include "app/system_stakes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/engine.h"
#include "app/stakes_check.h"
#include "core/draw_routines.h"
#include "systems/system_folder.h"
#include "systems/system_play.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Packs the numbers into one integer, earlier numbers in higher bytes, so two combinations share a
// key only when they hold the same numbers in the same order; e.g. the numbers 3,7 give (3<<8)|7 =
// 775.
uint64_t CombKey(const TCombRec& comb) {
    uint64_t key = 0;
    for (uint8_t n : comb.Nums) key = (key << 8) | n;
    return key;
}

}  // namespace

std::string SystemPlayComment(TSystemPlayKind kind, int numbers, const std::string& fileName) {
    const std::string stem = std::filesystem::path(fileName).stem().string();
    const char* scope = kind == TSystemPlayKind::WholeSystem ? "[вся система]" : "[комбинации]";
    return "Системная игра для " + std::to_string(numbers) + " чисел " + scope + ": " + stem;
}

TSystemPlan PrepareSystemPlay(TEngine& engine, TSystemPlayKind kind) {
    TSystemPlan plan;
    TByteArray numbers;
    {
        TBusyScope busy(engine.Busy(), engine.Port(), Tx("Подождите пожалуйста..."));
        numbers = UniqueNumbers(engine.Combs().Combs().Entries());
    }
    plan.Numbers = static_cast<int>(numbers.size());
    TSystemForPlay system = LoadSystemForPlay(SystemsFolder(engine.ProgramDir()), numbers, engine.Port());
    // A failed load leaves Ready false, but Numbers is already filled for the caller.
    if (!system.Success) return plan;
    plan.Ready = true;
    plan.SystemCombs = std::move(system.Combs);
    plan.Comment = SystemPlayComment(kind, plan.Numbers, system.FileName);
    const TDrawsArchive& archive = engine.Archive();
    // Counted from the back offset, so this is the draw after the current draw, not always after
    // the newest.
    plan.Draw = static_cast<int32_t>(archive.NextDrawNumber(archive.DrawsOffset()));
    return plan;
}

TCombsArray SystemStakeCombs(TSystemPlayKind kind, const TCombsArray& systemCombs, const TCombStore& working) {
    std::vector<uint64_t> held;
    if (kind == TSystemPlayKind::InWorkingList) {
        const auto entries = working.Combs().Entries();
        held.reserve(entries.size());
        for (const TCombRec& comb : entries) held.push_back(CombKey(comb));
        // Sorted once so each system combination costs one binary search; the working entries are
        // keyed as stored, so they match a sorted system combination only when they hold the same
        // numbers in that order.
        std::sort(held.begin(), held.end());
    }
    TCombsArray out;
    out.reserve(systemCombs.size());
    // Taken by value, so sorting never touches the caller's systemCombs.
    for (TCombRec comb : systemCombs) {
        SortComb(comb);
        if (kind == TSystemPlayKind::InWorkingList && !std::binary_search(held.begin(), held.end(), CombKey(comb)))
            continue;
        out.push_back(comb);
    }
    return out;
}

bool PlaySystem(TEngine& engine, TSystemPlayKind kind, const TBulkStakes& bulk, const TCombsArray& systemCombs,
                const std::function<void(size_t done)>& afterAppend) {
    engine.Port().SetStatusText(Tx("Создание ставок..."));
    // A failed separator ends the play before any stake is made.
    if (!engine.Stakes().AppendSeparatorIfNeeded()) return false;
    const TCombsArray stakes = SystemStakeCombs(kind, systemCombs, engine.Combs());
    if (stakes.empty()) return false;
    TBulkStakes systemBulk = bulk;
    systemBulk.Kind = StakeKindSystem;
    // E.g. a 30-entry working list over a 10-combination system gives 30 for InWorkingList and 10
    // for WholeSystem.
    systemBulk.Selection = kind == TSystemPlayKind::InWorkingList ? static_cast<int32_t>(engine.Combs().CombsCount())
                                                                  : static_cast<int32_t>(systemCombs.size());
    return AddStakesForCombs(
        engine, systemBulk, stakes.size(), [&stakes](size_t i) { return stakes[i]; }, afterAppend);
}

}  // namespace quintela
