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
    EXPECT_EQ(ScriptRunSummaryText(summary),
              "Наборов фильтров: 6, ставок сделано: 18, проверено: 12\n"
              "Угадано чисел 0: 5, 1: 4, 2: 2, 3: 1, 4: 0, 5: 0\n"
              "Прибыль: -12.50");
}

TEST(ScriptRunSummaryText, AnEmptyRunShowsZeros) {
    EXPECT_EQ(ScriptRunSummaryText({}),
              "Наборов фильтров: 0, ставок сделано: 0, проверено: 0\n"
              "Угадано чисел 0: 0, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0\n"
              "Прибыль: 0.00");
}

}  // namespace
}  // namespace quintela
