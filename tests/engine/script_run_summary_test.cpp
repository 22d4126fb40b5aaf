/*
 * These tests check the text made from a script run's figures: set and stake counts, the match
 * histogram, the profit, and the lines comparing each scenario line with random play. For example,
 * the matches {5,4,2,1,0,0} over 12 checked stakes give a mean of (4 + 4 + 3) / 12 = 0.917. A
 * profit of -125000 prints as -12.50, four implied decimals. There is one chance line per scenario
 * line, then one for the whole run. A run with no data prints zeros and no chance lines.
 */
#include "app/script_run_summary.h"

#include <gtest/gtest.h>

namespace quintela {
namespace {

TEST(ScriptRunSummaryText, NamesEveryFigureOfTheRun) {
    TScriptRunSummary summary;
    summary.VariantSets = 6;
    summary.StakesMade = 18;
    summary.All.Stakes = 18;
    summary.All.Checked = 12;
    summary.All.Matches = {5, 4, 2, 1, 0, 0};
    summary.All.Profit = -125000;  // -12.50
    summary.Lines[1] = summary.All;
    const std::vector<std::string> chance = ScriptChanceLines(summary);
    ASSERT_EQ(chance.size(), 2u);
    EXPECT_EQ(chance[0].rfind("Строка 1: Ставок: 12, ср. совпадений: 0.917 (случайно 0.500)", 0), 0u) << chance[0];
    EXPECT_EQ(chance[1].rfind("Весь сценарий: Ставок: 12, ", 0), 0u) << chance[1];
    EXPECT_EQ(ScriptRunSummaryText(summary),
              "Наборов фильтров: 6, ставок сделано: 18, проверено: 12\n"
              "Угадано чисел 0: 5, 1: 4, 2: 2, 3: 1, 4: 0, 5: 0\n"
              "Прибыль: -12.50\n" +
                  chance[0] + "\n" + chance[1]);
}

// Every line's stakes against random play, then the whole run's; a line far above chance
// says so, one at chance claims nothing.
TEST(ScriptChanceLines, EachLineAndTheWholeRunGetTheirVerdict) {
    TScriptRunSummary summary;
    summary.Lines[1].Matches = {0, 0, 0, 400, 0, 0};   // three matches every time
    // This line has 5000 stakes, and (1760 + 2·320 + 3·20) / 5000 = 0.492, which is random play.
    summary.Lines[2].Matches = {2900, 1760, 320, 20, 0, 0};  // random play: mean 0.492
    summary.All.Matches = {2900, 1760, 320, 420, 0, 0};
    const std::vector<std::string> lines = ScriptChanceLines(summary);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("— Лучше случайной игры"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("— Не отличается от случайной игры (95%)"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("Весь сценарий: Ставок: 5400, ", 0), 0u) << lines[2];
}

TEST(ScriptRunSummaryText, AnEmptyRunShowsZeros) {
    EXPECT_EQ(ScriptRunSummaryText({}),
              "Наборов фильтров: 0, ставок сделано: 0, проверено: 0\n"
              "Угадано чисел 0: 0, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0\n"
              "Прибыль: 0.00");
}

}  // namespace
}  // namespace quintela
