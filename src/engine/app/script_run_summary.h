// What a scenario run made: its stakes by line, how many were checked, their matches and
// profit. Counted from the stakes file, so checks made during or after the run both count.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quintela {

class TStakesFile;

struct TStakesTally {
    int64_t Stakes = 0;
    int64_t Checked = 0;
    std::array<int64_t, 6> Matches{};  // checked stakes by main numbers matched
    int64_t Profit = 0;                // money x 10000, checked stakes only
    void Add(const TStakesTally& other);
};

struct TScriptRunSummary {
    int64_t VariantSets = 0;  // filter sets applied (a line without filters counts once)
    int64_t Filterings = 0;   // filtering steps over the working list
    int64_t StakesMade = 0;
    TStakesTally All;
    std::map<int, TStakesTally> Lines;  // by line number (from 1)
};

// The line number a scenario stake's comment starts with ("03.012: ..."); 0 when none.
int ScenarioStakeLine(const std::string& comment);

// Adds the scenario stakes among records first .. the end of the file.
void TallyScenarioStakes(TStakesFile& stakes, int64_t first, TScriptRunSummary& summary);

// The run's totals for the window, three lines: the variant sets and stakes, the checked
// stakes by matched numbers, the profit.
std::string ScriptRunSummaryText(const TScriptRunSummary& summary);

// Is it better than chance? One line per scenario line and one for the whole run, each with
// the checked stakes' mean matches against random play and the verdict:
// "Строка 1: Ставок: 100, ср. совпадений: ... — Не отличается от случайной игры (95%)".
std::vector<std::string> ScriptChanceLines(const TScriptRunSummary& summary);

}  // namespace quintela
