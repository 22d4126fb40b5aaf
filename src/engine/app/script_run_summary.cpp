#include "app/script_run_summary.h"

#include <cctype>
#include <string>

#include "settings/config_edit.h"
#include "stakes/chance_report.h"
#include "stakes/stakes_file.h"
#include "core/ui_texts.h"

namespace quintela {

void TStakesTally::Add(const TStakesTally& other) {
    Stakes += other.Stakes;
    Checked += other.Checked;
    for (size_t i = 0; i < Matches.size(); ++i) Matches[i] += other.Matches[i];
    Profit += other.Profit;
}

int ScenarioStakeLine(const std::string& comment) {
    int line = 0;
    size_t i = 0;
    for (; i < comment.size() && i < 4 && std::isdigit(static_cast<unsigned char>(comment[i])); ++i)
        line = line * 10 + (comment[i] - '0');
    return i > 0 && i < comment.size() && comment[i] == '.' ? line : 0;
}

void TallyScenarioStakes(TStakesFile& stakes, int64_t first, TScriptRunSummary& summary) {
    stakes.ForEachRecord([&](int64_t index, const TStakeRecord& record) {
        if (index < first || record.Draw <= 0 || record.Kind != StakeKindScenario) return;
        TStakesTally one;
        one.Stakes = 1;
        if (record.Checked != 0 && record.Matched.Count >= 0) {
            one.Checked = 1;
            ++one.Matches[std::min<size_t>(static_cast<size_t>(record.Matched.Count), 5)];
            one.Profit = record.Profit;
        }
        summary.All.Add(one);
        summary.Lines[ScenarioStakeLine(StakeComment(record))].Add(one);
    });
}

std::string ScriptRunSummaryText(const TScriptRunSummary& summary) {
    const TStakesTally& all = summary.All;
    std::string text = Tx("Наборов фильтров: ") + std::to_string(summary.VariantSets) +
                       Tx(", ставок сделано: ") + std::to_string(summary.StakesMade) +
                       Tx(", проверено: ") + std::to_string(all.Checked) + Tx("\nУгадано чисел");
    for (size_t matched = 0; matched < all.Matches.size(); ++matched)
        text += (matched == 0 ? " " : ", ") + std::to_string(matched) + ": " + std::to_string(all.Matches[matched]);
    text += Tx("\nПрибыль: ") + MoneyText(all.Profit);
    if (all.Checked > 0)
        for (const std::string& line : ScriptChanceLines(summary)) text += "\n" + line;
    return text;
}

namespace {

std::string ChanceLine(const std::string& name, const TStakesTally& tally) {
    const TChanceReport report = ChanceReport(tally.Matches);
    const std::string verdict = ChanceVerdictText(report);
    return name + ": " + ChanceSummaryText(report) + (verdict.empty() ? "" : " — " + verdict);
}

}  // namespace

std::vector<std::string> ScriptChanceLines(const TScriptRunSummary& summary) {
    std::vector<std::string> lines;
    for (const auto& [line, tally] : summary.Lines) lines.push_back(ChanceLine(Tx("Строка ") + std::to_string(line), tally));
    lines.push_back(ChanceLine(Tx("Весь сценарий"), summary.All));
    return lines;
}

}  // namespace quintela
