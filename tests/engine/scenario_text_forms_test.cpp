/*
 * Tests the text forms of scenario parts: script options words, code-table captions, filter items
 * and parts, nine-word script lines, stake comments and integer value lists. Most tests decode a
 * string, compare the fields, and write it back, which shows what the round trip normalises.
 * Decoding is lenient: unknown words, bad numbers and odd letter case fall back to defaults
 * instead of throwing. Method codes are resolved through one TFakeMethods instance shared by all
 * tests.
 */
#include <gtest/gtest.h>

#include "core/text_forms.h"
#include "scenario/filter_item.h"
#include "scenario/filter_part.h"
#include "scenario/script_codes.h"
#include "scenario/script_line.h"
#include "scenario/script_options.h"
#include "scenario_fake_methods.h"

namespace quintela {
namespace {

// Resolves the method codes used below, such as NUMS, SUM2, CHN1 and CHN10.
const test::TFakeMethods Methods;

struct TOptionsCase {
    const char* Text;
    TScriptOptions Decoded;
    const char* Stored;
    // Tag is the short form: it drops the count for FULL and CURR and drops the CLR flag, but
    // keeps NEX.
    const char* Tag;
    const char* Caption;
};

TEST(ScriptOptionsText, DecodesAndWritesEveryForm) {
    // Codes are read in any letter case and written in upper case. Unknown list or result words
    // fall back to FULL and RAND, and a count that is not a number becomes 0, as with "EXCLUDE:x",
    // which still reads as EXCL.
    const TOptionsCase cases[] = {
        {"EXCL:12#LAST#NEX",
         {12, sctExclude, rcmLast, false, true},
         "EXCL:12#LAST#NEX",
         "EXCL:12#LAST#NEX",
         "Исключить 12 тиражей; Последняя; Только новые ставки"},
        {"FULL:0#RAND#CLR",
         {0, sctFull, rcmRandom, true, false},
         "FULL:0#RAND#CLR",
         "FULL#RAND",
         "Исходный список; Случайно; Удалить ставки; Все создаваемые ставки"},
        {"curr:7#none",
         {7, sctCurrent, rcmNone, false, false},
         "CURR:7#NONE",
         "CURR#NONE",
         "Текущий список; Не делать ставок; Все создаваемые ставки"},
        {"xyz#abc",
         {0, sctFull, rcmRandom, false, false},
         "FULL:0#RAND",
         "FULL#RAND",
         "Исходный список; Случайно; Все создаваемые ставки"},
        {"EXCL:3#ALL#CLR#NEX",
         {3, sctExclude, rcmAll, true, true},
         "EXCL:3#ALL#CLR#NEX",
         "EXCL:3#ALL#NEX",
         "Исключить 3 тиражей; Все; Удалить ставки; Только новые ставки"},
        // Runs of separators count as one; flags in any order and letter case; unknown words ignored.
        {"##EXCL::5##sysc##nex#foo#clr#",
         {5, sctExclude, rcmSystemCombs, true, true},
         "EXCL:5#SYSC#CLR#NEX",
         "EXCL:5#SYSC#NEX",
         "Исключить 5 тиражей; Система [комб]; Удалить ставки; Только новые ставки"},
        {"EXCLUDE:x#first",
         {0, sctExclude, rcmFirst, false, false},
         "EXCL:0#FIRST",
         "EXCL:0#FIRST",
         "Исключить 0 тиражей; Первая; Все создаваемые ставки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TScriptOptions options = TextToScriptOptions(c.Text);
        // In the decoded struct the fourth field is the CLR flag and the fifth is NEX, as the
        // cases show.
        EXPECT_EQ(options, c.Decoded);
        EXPECT_EQ(ScriptOptionsToText(options), c.Stored);
        EXPECT_EQ(ScriptOptionsTag(options), c.Tag);
        EXPECT_EQ(ScriptOptionsCaption(options), c.Caption);
    }
}

TEST(CodeTables, CaptionsOutsideTheTablesAreTheErrorText) {
    // Each caption lookup returns "# ERROR #" for an index outside its table, including -1.
    EXPECT_EQ(StartCombsDialogCaption(3), "# ERROR #");
    EXPECT_EQ(StartCombsListCaption(-1), "# ERROR #");
    EXPECT_EQ(ResultCombsLongCaption(9), "# ERROR #");
    EXPECT_EQ(ResultCombsShortCaption(-1), "# ERROR #");
    EXPECT_EQ(LevelModeCaption(32), "# ERROR #");
    EXPECT_EQ(StopModeCaption(6), "# ERROR #");
    EXPECT_EQ(LevelModeCaption(31), "\"Значения\": из заданного списка значений");
    EXPECT_EQ(StopModeCaption(5), "Процентному соотношению в списке статистики");
    EXPECT_EQ(ResultCombsLongCaption(8), "Не делать ставок (для последовательного выполнения)");
    EXPECT_EQ(StartCombsDialogCaption(1), "Удалить N последних тиражей (для прогнозов)");
}

TEST(CodeTables, ModeKindsFollowTheTable) {
    const int listModes[] = {5, 6, 11, 12, 17, 18, 21, 24, 27, 30, 31};
    int lists = 0, thresholds = 0;
    // Each mode is a list mode, a threshold mode, or neither, never both; the loop counts 11 and
    // 20, and modes 0 and 32 are neither.
    for (int mode = 0; mode < LevelModeCount; ++mode) {
        lists += IsListLevelMode(mode);
        thresholds += IsThresholdLevelMode(mode);
        EXPECT_FALSE(IsListLevelMode(mode) && IsThresholdLevelMode(mode)) << mode;
    }
    for (int mode : listModes) EXPECT_TRUE(IsListLevelMode(mode)) << mode;
    EXPECT_EQ(lists, 11);
    EXPECT_EQ(thresholds, 20);
    EXPECT_FALSE(IsListLevelMode(0) || IsThresholdLevelMode(0));
    EXPECT_FALSE(IsListLevelMode(32) || IsThresholdLevelMode(32));
}

// SortColumn comes from the digits after the three letters; LevelMode and StopMode are the indexes
// of the level and stop codes, e.g. LDV is 5, WDV 21, SF 0, ST 3 and SV 4.
struct TItemCase {
    const char* Text;
    int SortColumn;
    int LevelMode;
    const char* LevelValue;
    int StopMode;
    int StopValue;
    const char* WrittenBack;
};

TEST(FilterItemText, DecodesAndWritesBack) {
    // On decode, a missing or bad sort column becomes 1, unknown level or stop codes become LNO
    // with no value and SF:0, a missing stop word gives SF:0, a bad SF value gives 1, and a bare
    // ST gives ST:1.
    const TItemCase cases[] = {
        {"TSD12#NUMS:10#LMV:3#SF:1", 12, 1, "3", 0, 1, "TSD12#NUMS:10#LMV:3#SF:1"},
        {"TSD#NUMS:10#LNO:#SF:1", 1, 0, "", 0, 1, "TSD1#NUMS:10#LNO:#SF:1"},
        {"TSDx#NUMS:10#LNO:#SF:1", 1, 0, "", 0, 1, "TSD1#NUMS:10#LNO:#SF:1"},
        {"TSD1#NUMS:10#LMV:3", 1, 1, "3", 0, 0, "TSD1#NUMS:10#LMV:3#SF:0"},
        {"TSD1#NUMS:10#LMV:3#SF:x", 1, 1, "3", 0, 1, "TSD1#NUMS:10#LMV:3#SF:1"},
        {"TSD1#NUMS:10#LMV:3#ST", 1, 1, "3", 3, 1, "TSD1#NUMS:10#LMV:3#ST:1"},
        {"TSD1#NUMS:10#zzz:3#qq:4", 1, 0, "", 0, 0, "TSD1#NUMS:10#LNO:#SF:0"},
        {"TSD1#nums: 10 #ldv: 1,2 ;3 #sv:7", 1, 5, "1,2 ;3", 4, 7, "TSD1#NUMS:10#LDV:1,2 ;3#SV:7"},
        {"BMF8#SUM2:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0", 8, 21, "1,2", 3, 3,
         "BMF8#SUM2:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Spaces around method and level values are trimmed and inner spaces kept, so " 1,2 ;3 "
        // reads as "1,2 ;3".
        const TFilterItem item = TextToFilterItem(c.Text, Methods);
        EXPECT_TRUE(item.Active);
        EXPECT_TRUE(item.Method.IsSet());
        EXPECT_EQ(item.SortColumn, c.SortColumn);
        EXPECT_EQ(item.LevelMode, c.LevelMode);
        EXPECT_EQ(item.LevelValue, c.LevelValue);
        EXPECT_EQ(item.StopMode, c.StopMode);
        EXPECT_EQ(item.StopValue, c.StopValue);
        EXPECT_EQ(FilterItemToText(item), c.WrittenBack);
    }
}

TEST(FilterItemText, LettersFlagsAndWeights) {
    // The letters BMF set all three flags; the last word holds the count, deviation and level
    // coefficients, then the percents and abs flags, and CDLOverride is set along with them.
    const TFilterItem item = TextToFilterItem("BMF8#SUM2:5,10,15#WDV:1,2#ST:3#1.5:0.5:2:1:0", Methods);
    EXPECT_TRUE(item.BottomUp);
    EXPECT_TRUE(item.MultiSelect);
    EXPECT_TRUE(item.KeepSelected);
    EXPECT_EQ(item.Method.Code, "SUM2");
    EXPECT_EQ(item.Method.Entry, 1);
    EXPECT_EQ(item.DrawsLen, "5,10,15");
    EXPECT_TRUE(item.Weights.CDLOverride);
    EXPECT_EQ(item.Weights.CoefCount, 1.5L);
    EXPECT_EQ(item.Weights.CoefDeviation, 0.5L);
    EXPECT_EQ(item.Weights.CoefLevel, 2.0L);
    EXPECT_TRUE(item.Weights.CoefPercents);
    EXPECT_FALSE(item.Weights.CoefAbs);

    // Only upper-case letters count.
    const TFilterItem lower = TextToFilterItem("bmf8#NUMS:10", Methods);
    EXPECT_FALSE(lower.BottomUp || lower.MultiSelect || lower.KeepSelected);
    // With no weights word, CDLOverride stays off.
    EXPECT_FALSE(lower.Weights.CDLOverride);
}

TEST(FilterItemText, WeightsAreReadLenientlyAndWrittenWithAPoint) {
    // Stray letters around a number are skipped and a comma is read as the decimal point, so
    // "x-1,25y" gives -1.25.
    const TFilterItem item = TextToFilterItem("TSD1#NUMS:10#WMV:1#SF:1#x-1,25y:abc:1.2.3:yes:1", Methods);
    EXPECT_EQ(item.Weights.CoefCount, -1.25L);
    EXPECT_EQ(item.Weights.CoefDeviation, 0.0L);  // nothing of a number left
    EXPECT_EQ(item.Weights.CoefLevel, 0.0L);      // two separators: not a number
    EXPECT_FALSE(item.Weights.CoefPercents);      // only "1" is true
    EXPECT_TRUE(item.Weights.CoefAbs);
    // Written back with a point, unset coefficients as plain 0, and flags as 0 or 1.
    EXPECT_EQ(FilterItemToText(item), "TSD1#NUMS:10#WMV:1#SF:1#-1.25:0:0:0:1");

    TFilterItem precise = item;
    precise.Weights.CoefCount = 1.0L / 3;
    precise.Weights.CoefDeviation = 123456789.125L;
    precise.Weights.CoefLevel = 0.000001L;
    // Up to 15 significant digits with trailing zeros dropped: 1/3 becomes 0.333333333333333, and
    // 123456789.125 is kept whole.
    EXPECT_EQ(FilterWeightsText(precise.Weights), "0.333333333333333:123456789.125:0.000001:0:1");
}

TEST(FilterItemText, UnknownMethodKeepsItsWord) {
    // An unknown code leaves the method unset but keeps the whole method word with its values, so
    // it writes back unchanged while DrawsLen stays empty.
    const TFilterItem item = TextToFilterItem("TSD1#XXXX:10#LMV:3#SF:1", Methods);
    EXPECT_TRUE(item.Active);
    EXPECT_FALSE(item.Method.IsSet());
    EXPECT_EQ(item.MethodText, "XXXX:10");
    EXPECT_EQ(item.DrawsLen, "");
    EXPECT_EQ(FilterItemToText(item), "TSD1#XXXX:10#LMV:3#SF:1");
}

TEST(FilterItemText, EmptyTextIsAnInactiveItem) {
    // Blank or whitespace-only text gives an inactive item, and a default item writes as empty
    // text.
    EXPECT_FALSE(TextToFilterItem("", Methods).Active);
    EXPECT_FALSE(TextToFilterItem("   ", Methods).Active);
    EXPECT_EQ(FilterItemToText(TFilterItem{}), "");
}

TEST(FilterItemText, IndexedCodesMatchWholeCodes) {
    // Lookup compares whole codes, so CHN10 is not taken as CHN1, and lower-case chn1 still finds
    // CHN1.
    EXPECT_EQ(TextToFilterItem("TSD1#CHN10:5#LNO:#SF:1", Methods).Method.Code, "CHN10");
    EXPECT_EQ(TextToFilterItem("TSD1#chn1:5#LNO:#SF:1", Methods).Method.Code, "CHN1");
}

TEST(FilterPartText, CarriesNoSortColumnAndDecodesWithColumnOne) {
    TFilterItem item = TextToFilterItem("TSD12#NUMS:10,20#LMV:1-3;1#SF:1", Methods);
    TFilterPart part = PartOfItem(item);
    // A part carries one chosen draws length and one level value, so the test sets them by hand
    // after copying the item's settings.
    part.DrawsLen = 10;
    part.LevelValue = part.LevelValueText = "3";
    const std::string text = FilterPartToText(part);
    // Only the letters are written, so TSD12 becomes TSD.
    EXPECT_EQ(text, "TSD#NUMS:10#LMV:3#SF:1");
    EXPECT_EQ(TextToFilterItem(text, Methods).SortColumn, 1);

    TFilterRec set;
    set[0] = part;
    TFilterPart second = PartOfItem(TextToFilterItem("BSF3#SUM2:7#LNO:#SV:2#1:2:3:0:0", Methods));
    second.DrawsLen = 7;
    set[1] = second;
    // Active parts are joined by " + " in slot order, each keeping its own letters and weights; a
    // set with no active part is empty text.
    EXPECT_EQ(FilterRecToText(set), "TSD#NUMS:10#LMV:3#SF:1 + BSF#SUM2:7#LNO:#SV:2#1:2:3:0:0");
    EXPECT_EQ(FilterRecToText(TFilterRec{}), "");
}

TEST(ScriptLineText, WritesNineWordsAndReadsThemBack) {
    TFilterTexts filters;
    filters[0] = "TSD1#NUMS:10#LMV:3#SF:1";
    // Word 1 is the options, words 2 to 8 are the filter slots, and word 9 is the comment; an
    // empty slot is written as one space.
    const std::string line = ScriptLineToText("Первая строка", "FULL:0#RAND", filters);
    EXPECT_EQ(line, "FULL:0#RAND|TSD1#NUMS:10#LMV:3#SF:1| | | | | | |Первая строка");
    // Words are counted from 1 and trimmed when read, so a blank slot reads as empty, as does any
    // word past 9.
    EXPECT_EQ(ScriptLineWord(line, 1), "FULL:0#RAND");
    EXPECT_EQ(ScriptLineWord(line, 2), "TSD1#NUMS:10#LMV:3#SF:1");
    EXPECT_EQ(ScriptLineWord(line, 3), "");
    EXPECT_EQ(ScriptLineWord(line, 9), "Первая строка");
    EXPECT_EQ(ScriptLineWord(line, 10), "");

    // A blank comment is trimmed away, so the line ends with the last bar.
    EXPECT_EQ(ScriptLineToText("  ", "FULL:0#RAND", TFilterTexts{}), "FULL:0#RAND| | | | | | | |");
}

TEST(ScriptLineText, FiltersInSlotsTwoAndFiveKeepTheirPlaces) {
    TFilterTexts filters;
    filters[1] = "TSD1#NUMS:10#LMV:3#SF:1";
    filters[4] = "TSD2#SUM2:5#LNO:#SF:1";
    const std::string line = ScriptLineToText("", "FULL:0#RAND", filters);
    // Filter slot i lands in word i + 2: slot 1 in word 3 and slot 4 in word 6.
    EXPECT_EQ(ScriptLineWord(line, 3), filters[1]);
    EXPECT_EQ(ScriptLineWord(line, 6), filters[4]);
    for (int word : {2, 4, 5, 7, 8, 9}) EXPECT_EQ(ScriptLineWord(line, word), "") << word;
}

TEST(ScriptLineText, CommentWithABarIsCutAtIt) {
    const std::string line = ScriptLineToText("a|b", "FULL:0#RAND", TFilterTexts{});
    // The bar in the comment ends word 9, so only "a" reads back.
    EXPECT_EQ(ScriptLineWord(line, 9), "a");
}

TEST(ScriptLineText, SeparatorsAreEmptyAfterTrimming) {
    // A line is a separator when it is blank after trimming spaces and tabs; a script line with
    // empty slots is not one.
    EXPECT_TRUE(IsSeparatorLine(""));
    EXPECT_TRUE(IsSeparatorLine(" \t "));
    EXPECT_FALSE(IsSeparatorLine("FULL:0#RAND| | | | | | | |"));
}

TEST(StakeComment, FormatsNumbersCommentAndFilters) {
    // The line number is padded to two digits and the step to three, wider numbers stay whole, and
    // the comment and filters follow a colon and an @.
    EXPECT_EQ(StakeCommentText(1, 3, "Первая строка", "FULL#RAND + TSD#NUMS:10#LMV:3#SF:1"),
              "01.003: Первая строка @ FULL#RAND + TSD#NUMS:10#LMV:3#SF:1");
    EXPECT_EQ(StakeCommentText(12, 0, "", "FULL#ALL"), "12.000: @ FULL#ALL");
    EXPECT_EQ(StakeCommentText(123, 1234, "x", "EXCL:3#ALL"), "123.1234: x @ EXCL:3#ALL");
    EXPECT_EQ(StakeFiltersText("FULL#RAND", "TSD#NUMS:10#LMV:3#SF:1"), "FULL#RAND + TSD#NUMS:10#LMV:3#SF:1");
    // " + " is added only when the second part is non-empty.
    EXPECT_EQ(StakeFiltersText("FULL#ALL", ""), "FULL#ALL");
}

TEST(ValueLists, ReadAsThePartSays) {
    // "a-b;s" counts from a toward b in steps of s and stops before passing b, so "1-10;2" gives
    // 1,3,5,7,9 and "5-4;2" only 5. A range with no step, a zero step, a step of the wrong sign,
    // or a non-number gives an empty list. Without a range, ";" and "," both separate values.
    const std::pair<const char*, TIntArray> cases[] = {
        {"7", {7}},
        {"3;5, 9", {3, 5, 9}},
        {"10-1;-3", {10, 7, 4, 1}},
        {"1-10", {}},
        {"5-1;1", {}},
        {"1-10;0", {}},
        {"a,b", {}},
        {"-5--1;2", {-5, -3, -1}},
        {"5-4;2", {5}},
        {"1-10;2", {1, 3, 5, 7, 9}},
    };
    for (const auto& [text, values] : cases) EXPECT_EQ(TextToInts(text), values) << text;
    EXPECT_EQ(IntsToText({10, 7, 4, 1}, ","), "10,7,4,1");
}

}  // namespace
}  // namespace quintela
