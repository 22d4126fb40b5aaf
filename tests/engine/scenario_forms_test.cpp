#include <gtest/gtest.h>

#include "scenario/filter_form.h"
#include "scenario/scenario_view.h"
#include "scenario/script_line_form.h"
#include "scenario_fake_methods.h"

namespace quintela {
namespace {

const test::TFakeMethods Methods;

TEST(ScriptLineForm, NewLineStartsFromDefaultsAndThePresetN) {
    const TScriptLineForm form = ScriptLineFormInit("", 4);
    EXPECT_EQ(form.DrawsExclude, 4);
    EXPECT_EQ(form.StartCombsType, 0);
    EXPECT_EQ(form.ResultCombsMode, 0);
    EXPECT_FALSE(form.ClearStakes || form.NewOnly);
    EXPECT_EQ(form.Comment, "");
    EXPECT_EQ(ScriptLineFormText(form), "FULL:4#RAND| | | | | | | |");
}

TEST(ScriptLineForm, AnExistingLineComesBackUnchanged) {
    const std::string line =
        "EXCL:3#ALL#CLR#NEX| |TSD1#NUMS:10#LMV:3#SF:1| | |BSD2#SUM2:5#LNO:#SF:1| | |Вторая";
    const TScriptLineForm form = ScriptLineFormInit(line, 9);
    EXPECT_EQ(form.DrawsExclude, 3);  // N of the line wins over the preset
    EXPECT_EQ(form.StartCombsType, 1);
    EXPECT_EQ(form.ResultCombsMode, 3);
    EXPECT_TRUE(form.ClearStakes && form.NewOnly);
    EXPECT_EQ(form.Comment, "Вторая");
    EXPECT_EQ(form.Filters[0], "");
    EXPECT_EQ(form.Filters[1], "TSD1#NUMS:10#LMV:3#SF:1");
    EXPECT_EQ(form.Filters[4], "BSD2#SUM2:5#LNO:#SF:1");
    EXPECT_EQ(ScriptLineFormText(form), line);
}

TEST(FilterForm, OpeningAndLoading) {
    TCDLCoefficients current;
    current.Count = 0.5L;
    TFilterForm form = FilterFormOpening(2, 500, current);
    EXPECT_EQ(form.MethodIndex, 2);
    EXPECT_EQ(form.DrawsText, "500");
    EXPECT_EQ(form.SortIndex, 1);
    EXPECT_EQ(form.StopValue, 1);
    EXPECT_EQ(form.Weights.CoefCount, 0.5L);
    EXPECT_FALSE(form.Weights.CDLOverride);

    const TFilterForm opening = form;
    FilterFormLoad(form, TFilterItem{}, {0, 1, 2, 3}, 20, current);  // inactive: unchanged
    EXPECT_EQ(form, opening);

    // Method list without entry 0 (NUMS): its position is not found, the first is taken.
    const TFilterItem item = TextToFilterItem("BMF7#SUM2:5,10#WDV:1,2#ST:0#1.5:0.5:2:1:0", Methods);
    FilterFormLoad(form, item, {3, 1}, 20, current);
    EXPECT_EQ(form.MethodIndex, 1);
    EXPECT_EQ(form.DrawsText, "5,10");
    EXPECT_EQ(form.SortIndex, 7);
    EXPECT_EQ(form.Direction, 1);
    EXPECT_EQ(form.FilterMode, 1);
    EXPECT_TRUE(form.MultiSelect);
    EXPECT_EQ(form.LevelMode, 21);
    EXPECT_EQ(form.LevelValueText, "1,2");
    EXPECT_EQ(form.StopMode, 3);
    EXPECT_EQ(form.StopValue, 1);  // 0 is below the spin's range
    EXPECT_EQ(form.Weights, item.Weights);
    EXPECT_EQ(FilterItemToText(FilterFormItem(form, item.Method)),
              "BMF7#SUM2:5,10#WDV:1,2#ST:1#1.5:0.5:2:1:0");

    TFilterForm keepsText = FilterFormOpening(0, 300, current);
    FilterFormLoad(keepsText, TextToFilterItem("TSD1#NUMS:#LNO:#SF:1", Methods), {0}, 20, current);
    EXPECT_EQ(keepsText.DrawsText, "300");  // an empty draws text leaves the field
}

TEST(FilterForm, WeightControlsOnlyForWeightModes) {
    TFilterForm form;
    for (int mode = 0; mode < 32; ++mode) {
        form.LevelMode = mode;
        form.Weights.CDLOverride = true;
        const bool weightMode = mode >= 19 && mode <= 21;
        EXPECT_EQ(FilterFormEnabling(form).Override, weightMode) << mode;
        EXPECT_EQ(FilterFormEnabling(form).Weights, weightMode) << mode;
        form.Weights.CDLOverride = false;
        EXPECT_FALSE(FilterFormEnabling(form).Weights) << mode;
    }
}

TEST(FilterForm, KeyFilter) {
    for (char32_t c : {U'0', U'9', U',', U';', U'-', U'\b', U'\x7f'}) EXPECT_TRUE(FilterFormAcceptsChar(c));
    for (char32_t c : {U'a', U' ', U'.', U':', U'#', U'я'}) EXPECT_FALSE(FilterFormAcceptsChar(c));
}

TEST(FilterForm, OkChecksInOrder) {
    const auto check = [](const char* draws, int mode, const char* values, bool multi, int stop,
                          bool singleValue = true) {
        TFilterForm form;
        form.DrawsText = draws;
        form.LevelMode = mode;
        form.LevelValueText = values;
        form.MultiSelect = multi;
        form.StopMode = stop;
        return CheckFilterForm(form, singleValue);
    };
    const std::string badRange = "Введен некорректный диапазон значений!";
    auto error = check("0", 0, "", false, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message, badRange);
    EXPECT_EQ(error->Focus, TFilterFormControl::DrawsLen);
    EXPECT_FALSE(check("0,5", 0, "", false, 0));
    EXPECT_FALSE(check("10", 0, "", false, 0));  // mode 0 needs no values
    error = check("10", 1, "1-10", false, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Focus, TFilterFormControl::LevelValue);
    EXPECT_FALSE(check("10", 1, "1-10;1", false, 0));
    error = check("10", 31, "", false, 0, false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message, "Для данного вида статистики не доступен режим выделения по списку значений!");
    EXPECT_EQ(error->Focus, TFilterFormControl::LevelMode);
    EXPECT_FALSE(check("10", 31, "3", false, 0, true));
    error = check("10", 0, "", true, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Focus, TFilterFormControl::StopMode);
    EXPECT_EQ(error->Message,
              "В режиме мультивыделения остановка сценария по количеству комбинаций или чисел не может быть "
              "выполнена!\rВыберите другой способ останова.");
    EXPECT_FALSE(check("10", 0, "", false, 1));
}

TEST(ScriptView, RowCellsAndStatus) {
    const std::string line = "EXCL:3#ALL#CLR#NEX| |TSD#nums:10#LMV:3| | | | | |Комментарий";
    const TScriptRowCells cells = ScriptRowCells(line, Methods);
    EXPECT_EQ(cells[0], "Комментарий");
    EXPECT_EQ(cells[1], "Исключить 3 тиражей; Все; Удалить ставки; Только новые ставки");
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[3], "TSD1#NUMS:10#LMV:3#SF:0");
    for (std::size_t i = 4; i < cells.size(); ++i) EXPECT_EQ(cells[i], "") << i;
    EXPECT_EQ(ScriptRowCells("  ", Methods), TScriptRowCells{});

    EXPECT_EQ(ScriptColumnCaption(0), "Комментарии");
    EXPECT_EQ(ScriptColumnCaption(1), "Опции");
    EXPECT_EQ(ScriptColumnCaption(8), "Фильтр 7");

    TScriptStatus status;
    status.Lines = 5;
    status.Text = "Сценарий завершен!";
    EXPECT_EQ(status.PanelTexts(), (std::array<std::string, 5>{"Строк: 5", "Цикл: 0", "Строка: 0",
                                                               "Ставок: 0", "Сценарий завершен!"}));
}

}  // namespace
}  // namespace quintela
