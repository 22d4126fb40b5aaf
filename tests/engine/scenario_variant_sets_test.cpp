/*
 * Tests TVariantSets, which expands filter items whose draws lengths and level values are lists
 * into every combination of filter parts. Combinations are numbered so that the first filter
 * varies slowest, and At(i) gives the combination at index i, so a million sets can be read by
 * index. Building the sets checks the items in order and throws EQuintelaError for an unknown
 * method, an empty value list, or too many combinations.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "scenario/variant_sets.h"
#include "scenario_fake_methods.h"

namespace quintela {
namespace {

const test::TFakeMethods Methods;

// Decodes each text with the shared method lookup.
std::vector<TFilterItem> Items(std::initializer_list<const char*> texts) {
    std::vector<TFilterItem> items;
    for (const char* text : texts) items.push_back(TextToFilterItem(text, Methods));
    return items;
}

// Writes each set in index order through FilterRecToText.
std::vector<std::string> SetTexts(const TVariantSets& sets) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < sets.Count(); ++i) texts.push_back(FilterRecToText(sets.At(i)));
    return texts;
}

// Returns the message thrown while building the sets, or "(no error)" when construction succeeds.
std::string ErrorOf(const std::vector<TFilterItem>& items) {
    try {
        TVariantSets sets(items);
    } catch (const EQuintelaError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(VariantSets, FilterOneVariesSlowest) {
    // Two draws lengths times three level values from "1-3;1", times the single variant of the
    // second filter, gives 6.
    const TVariantSets sets(Items({"TSD1#NUMS:10,20#LMV:1-3;1#SF:1", "TSD1#SUM2:15#LNO:#SF:1"}));
    EXPECT_EQ(sets.Count(), 6);
    // Within filter one, the level value changes before the draws length.
    const std::vector<std::string> expected = {
        "TSD#NUMS:10#LMV:1#SF:1 + TSD#SUM2:15#LNO:#SF:1", "TSD#NUMS:10#LMV:2#SF:1 + TSD#SUM2:15#LNO:#SF:1",
        "TSD#NUMS:10#LMV:3#SF:1 + TSD#SUM2:15#LNO:#SF:1", "TSD#NUMS:20#LMV:1#SF:1 + TSD#SUM2:15#LNO:#SF:1",
        "TSD#NUMS:20#LMV:2#SF:1 + TSD#SUM2:15#LNO:#SF:1", "TSD#NUMS:20#LMV:3#SF:1 + TSD#SUM2:15#LNO:#SF:1",
    };
    EXPECT_EQ(SetTexts(sets), expected);
}

TEST(VariantSets, PartsCarryTheirValuesAndTheItemsSettings) {
    const TVariantSets sets(
        Items({"BMF4#NUMS:10,20#LDV:2,4,6#ST:3#1:2:3:1:1", "TSD1#SUM2:5-15;5#CMV:7#SF:1"}));
    EXPECT_EQ(sets.Count(), 6);  // 2 (list mode: one variant per draws value) x 3
    // Index 5, the last set, pairs draws length 20 with the second filter's third draws value, 15.
    const TFilterRec last = sets.At(5);
    const TFilterPart& list = last[0];
    EXPECT_TRUE(list.Active);
    EXPECT_EQ(list.DrawsLen, 20);
    EXPECT_EQ(list.LevelValue, "2,4,6");
    EXPECT_EQ(list.LevelValueText, "2,4,6");
    EXPECT_EQ(list.SortColumn, 4);
    EXPECT_TRUE(list.BottomUp && list.MultiSelect && list.KeepSelected);
    EXPECT_TRUE(list.Weights.CDLOverride);
    EXPECT_EQ(list.Weights.CoefLevel, 3.0L);
    EXPECT_EQ(list.StopMode, 3);
    EXPECT_EQ(list.StopValue, 3);
    EXPECT_EQ(last[1].DrawsLen, 15);
    EXPECT_EQ(last[1].LevelValue, "7");
    // Slots beyond the given items stay inactive.
    for (int slot = 2; slot < FiltersPerLine; ++slot)
        EXPECT_FALSE(last[static_cast<std::size_t>(slot)].Active);
}

TEST(VariantSets, ListValuesAreRewrittenTheTextIsKept) {
    // In a list mode the range is expanded to the values it names, while LevelValueText keeps the
    // text as written.
    const TVariantSets sets(Items({"TSD1#NUMS:10#LDV:1-7;3#SF:1"}));
    ASSERT_EQ(sets.Count(), 1);
    EXPECT_EQ(sets.At(0)[0].LevelValue, "1,4,7");
    EXPECT_EQ(sets.At(0)[0].LevelValueText, "1-7;3");
}

TEST(VariantSets, UnknownMethodNamesItsCode) {
    // The message quotes the missing code; the valid first item does not stop the check of the
    // second.
    EXPECT_EQ(ErrorOf(Items({"TSD1#NUMS:10#LNO:#SF:1", "TSD1#XYZ9:10#LNO:#SF:1"})),
              "Метод расчета статистики \"XYZ9\" на найден!\r\r\rВозможно, Вы отключили данных метод расчета "
              "либо использовали сценарий от другой модификации программы.");
}

TEST(VariantSets, EmptyValueListsAreRefusedWithTheFiltersText) {
    // "1-10" has no step and "a" is not a number, so both lists are empty; the message quotes the
    // item's text as written.
    EXPECT_EQ(ErrorOf(Items({"TSD1#NUMS:1-10#LNO:#SF:1"})),
              "Некорректное описание фильтра: TSD1#NUMS:1-10#LNO:#SF:1!");
    EXPECT_EQ(ErrorOf(Items({"TSD1#NUMS:10#LMV:a#SF:1"})),
              "Некорректное описание фильтра: TSD1#NUMS:10#LMV:a#SF:1!");
    // Mode 0 needs no values.
    EXPECT_EQ(TVariantSets(Items({"TSD1#NUMS:10#LNO:#SF:1"})).Count(), 1);
}

TEST(VariantSets, TheFirstBadFilterInOrderIsReported) {
    // The first item's bad draws list is reported, though the second item also has an unknown
    // method.
    const std::string error = ErrorOf(Items({"TSD1#NUMS:x#LNO:#SF:1", "TSD1#ABC:10#LNO:#SF:1"}));
    EXPECT_NE(error.find("Некорректное описание фильтра"), std::string::npos) << error;
}

TEST(VariantSets, AMillionSetsAreMadeOnDemand) {
    // 1000 x 1000 sets: nothing is held per set.
    const TVariantSets sets(Items({"TSD1#NUMS:1-1000;1#LNO:#SF:1", "TSD1#SUM2:1-1000;1#LNO:#SF:1"}));
    EXPECT_EQ(sets.Count(), 1000000);
    EXPECT_EQ(FilterRecToText(sets.At(0)), "TSD#NUMS:1#LNO:#SF:1 + TSD#SUM2:1#LNO:#SF:1");
    // Index 1000 is filter one's second draws value, with filter two back at its first.
    EXPECT_EQ(FilterRecToText(sets.At(1000)), "TSD#NUMS:2#LNO:#SF:1 + TSD#SUM2:1#LNO:#SF:1");
    EXPECT_EQ(FilterRecToText(sets.At(999999)), "TSD#NUMS:1000#LNO:#SF:1 + TSD#SUM2:1000#LNO:#SF:1");
}

TEST(VariantSets, TooManySetsAreReportedNotAttempted) {
    // Filter one alone gives 1000 draws times 1000 levels; with 1000 and 10 more, the construction
    // throws with the fixed advice text at its start.
    const std::string error = ErrorOf(Items({"TSD1#NUMS:1-1000;1#LMV:1-1000;1#SF:1",
                                             "TSD1#SUM2:1-1000;1#LNO:#SF:1", "TSD1#CHN1:1-10;1#LNO:#SF:1"}));
    EXPECT_EQ(
        error.rfind("Вы задали слишком много вариантов фильтров - программа не сможет обработать их все!\r"
                    "Пожалуйста, уменьшите в каждом из фильтров количество вариантов длины выборки и "
                    "глубины, а затем повторите попытку.\r\r",
                    0),
        0u)
        << error;
}

// An empty item list gives zero sets, not one empty set.
TEST(VariantSets, NoFiltersNoSets) { EXPECT_EQ(TVariantSets({}).Count(), 0); }

}  // namespace
}  // namespace quintela
