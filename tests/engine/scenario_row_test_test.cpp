/*
 * Tests RowMatches, which decides whether one statistics row passes a filter part's level mode and
 * value. Each mode is found from its script code through LevelModeByPrefix and compared with one
 * fixed row. Further tests cover fields that hold no number, values that fail to convert, and mode
 * numbers outside the table.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "scenario/row_test.h"
#include "scenario/script_codes.h"

namespace quintela {
namespace {

// Builds an active part with only a level mode and its value text set; all other fields keep their
// defaults.
TFilterPart Variant(int mode, const std::string& value) {
    TFilterPart part;
    part.Active = true;
    part.LevelMode = static_cast<uint8_t>(mode);
    part.LevelValue = value;
    return part;
}

// CountPct is written with a comma, yet the CDP case "4.5" and the CMP cases 4 and 5 show it is
// read as 4.5.
TStatValues Row() {
    TStatValues row;
    row.Value = "7";
    row.ValueKey = 7;
    row.Count = "12";
    row.CountPct = "4,50";
    row.Deviation = "-3";
    row.DeviationPct = "-1.25";
    row.Level = "5";
    row.LevelPct = "33.30";
    row.Weight = "2.5";
    row.PeriodMin = "2";
    row.Period = "6.75";
    row.PeriodMax = "15";
    return row;
}

struct TCase {
    const char* Code;
    const char* Value;
    bool Matches;
};

TEST(RowTest, ComparesTheModesField) {
    // Most codes come in pass/fail pairs at a boundary: LMP 33 passes and 34 fails against
    // LevelPct 33.30, while LLP is the reverse. In value lists a comma separates entries, so LDP
    // "33,30" is the list 33 and 30 and fails, while "33.30" matches.
    const TCase cases[] = {
        {"LNO", "whatever", true}, {"LMV", "5", true},         {"LMV", "6", false},
        {"LLV", "5", true},        {"LLV", "4", false},        {"LMP", "33", true},
        {"LMP", "34", false},      {"LLP", "33", false},       {"LLP", "34", true},
        {"LDV", "1,5", true},      {"LDV", "4;6", false},      {"LDP", "1;33.3", true},
        {"LDP", "33.30", true},    {"LDP", "33,30", false},    {"LDP", "33", false},
        {"DMV", "-3", true},       {"DMV", "-2", false},       {"DLV", "-3", true},
        {"DLV", "-4", false},      {"DMP", "-2", true},        {"DLP", "-1", true},
        {"DLP", "-2", false},      {"DDP", "-1.25", true},     {"CMV", "12", true},
        {"CLV", "11", false},      {"CDV", "3, 12 ,40", true}, {"CMP", "4", true},
        {"CMP", "5", false},       {"CDP", "4.5", true},       {"WMV", "2", true},
        {"WMV", "3", false},       {"WLV", "2", false},        {"WDV", "2.50", true},
        {"PIM", "2", true},        {"PIL", "1", false},        {"PIR", "2", true},
        {"PAM", "6", true},        {"PAM", "7", false},        {"PAL", "7", true},
        {"PAR", "6.75", true},     {"PXM", "15", true},        {"PXL", "14", false},
        {"PXR", "14;16", false},   {"LVA", "1,7,9", true},     {"LVA", "1,9", false},
    };
    const TStatValues row = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Code) + " " + c.Value);
        // The case goes through the code table, so a code missing from it stops the test here.
        const auto mode = LevelModeByPrefix(c.Code);
        ASSERT_TRUE(mode.has_value());
        EXPECT_EQ(RowMatches(Variant(*mode, c.Value), row), c.Matches);
    }
}

TEST(RowTest, FieldsThatAreNotNumbersInThresholdTests) {
    TStatValues row;  // every text empty
    // Level, Count and PeriodMin hold "-", every other field stays empty, and neither form parses
    // as a number.
    row.Level = row.Count = row.PeriodMin = "-";
    // Integer fields: 0 for "at least", 65535 for "at most".
    EXPECT_TRUE(RowMatches(Variant(1, "0"), row));       // LMV 0: 0 >= 0
    EXPECT_FALSE(RowMatches(Variant(1, "1"), row));      // LMV 1
    // So an unparsable integer field passes an "at most" test only when the bound is 65535.
    EXPECT_FALSE(RowMatches(Variant(3, "65534"), row));  // LLV: 65535 <= 65534
    EXPECT_TRUE(RowMatches(Variant(3, "65535"), row));
    // PeriodMin is read as 65535 here, and 65535 <= 100 fails.
    EXPECT_FALSE(RowMatches(Variant(23, "100"), row));  // PIL
    // Percentage fields count 65535 in "at most" tests, other real fields 0.
    EXPECT_FALSE(RowMatches(Variant(4, "100"), row));   // LLP
    EXPECT_FALSE(RowMatches(Variant(16, "100"), row));  // CLP
    EXPECT_TRUE(RowMatches(Variant(20, "0"), row));     // WLV: 0 <= 0
    // Period is a real field but not a percentage, so it reads as 0 and passes 0 <= 0.
    EXPECT_TRUE(RowMatches(Variant(26, "0"), row));     // PAL
    EXPECT_FALSE(RowMatches(Variant(2, "1"), row));     // LMP: 0 >= 1
}

TEST(RowTest, ConversionErrors) {
    const TStatValues row = Row();
    // Thresholds must be whole numbers: both a letter and "1.5" throw, although row fields may
    // hold fractions.
    EXPECT_THROW(RowMatches(Variant(1, "x"), row), EQuintelaError);    // threshold not an integer
    EXPECT_THROW(RowMatches(Variant(2, "1.5"), row), EQuintelaError);  // thresholds are integers
    EXPECT_THROW(RowMatches(Variant(5, "1,x"), row), EQuintelaError);  // list entry
    TStatValues bad = row;
    // List modes need the row field itself to be a number; unlike threshold modes they do not fall
    // back to 0 or 65535.
    bad.Level = "-";
    EXPECT_THROW(RowMatches(Variant(5, "1,2"), bad), EQuintelaError);  // list field
    // Mode 21 is a list mode that reads Weight, so an unparsable weight throws too.
    bad.Weight = "abc";
    EXPECT_THROW(RowMatches(Variant(21, "1"), bad), EQuintelaError);
    // The error message names the text that failed to convert.
    try {
        RowMatches(Variant(13, "abc"), row);
        FAIL();
    } catch (const EQuintelaError& e) {
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos);
    }
}

// Mode 0 and mode numbers past 31 pass even a row whose fields are all empty.
TEST(RowTest, ModeZeroAndUnknownModesMatchEveryRow) {
    TStatValues empty;
    EXPECT_TRUE(RowMatches(Variant(0, "x"), empty));
    EXPECT_TRUE(RowMatches(Variant(32, "x"), empty));
    EXPECT_TRUE(RowMatches(Variant(200, "x"), empty));
}

}  // namespace
}  // namespace quintela
