#include "core/text_forms.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/errors.h"

namespace quintela {
namespace {

TDrawRec SampleDraw(const std::string& date) {
    TDrawRec d;
    d.Number = 1;
    const uint8_t nums[] = {16, 29, 32, 36, 41};
    std::copy(std::begin(nums), std::end(nums), d.Nums);
    d.Extras[0] = 7;
    d.Extras[1] = 9;
    SetDrawDateText(d, date);
    return d;
}

TCombRec Comb(std::array<uint8_t, 5> nums) {
    TCombRec c;
    std::copy(nums.begin(), nums.end(), c.Nums);
    return c;
}

TEST(TextForms, ParseInt) {
    const struct {
        const char* Text;
        std::optional<int> Value;
    } cases[] = {{"12", 12},          {" -7 ", -7},          {"+3", 3},          {"", std::nullopt},
                 {"+", std::nullopt}, {"+-5", std::nullopt}, {"1 2", std::nullopt}, {"12a", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseInt(c.Text), c.Value) << c.Text;
    EXPECT_EQ(ParseIntOrZero("x"), 0);
}

TEST(TextForms, DrawAndCombinationTexts) {
    EXPECT_EQ(DrawToText(SampleDraw("13/02/2004")),
              "Тираж № 1 от 13/02/2004, значения: 16;29;32;36;41 e:7;9");
    TDrawRec undated = SampleDraw("");
    undated.Number = 7;
    EXPECT_EQ(DrawToText(undated), "Тираж № 7 от , значения: 16;29;32;36;41 e:7;9");
    EXPECT_EQ(CombToText(Comb({3, 17, 22, 40, 50})), "3;17;22;40;50");
    EXPECT_EQ(CombToText2(Comb({1, 2, 3, 14, 50})), "01 02 03 14 50");
    EXPECT_EQ(IntsToText({}, ","), "");
    EXPECT_EQ(IntsToText({3, -7, 12}, ", "), "3, -7, 12");
    TNumberSet set;
    EXPECT_EQ(NumberSetToText(set, ";"), "");
    set.Count = 2;
    set.Nums[0] = 4;
    set.Nums[1] = 44;
    EXPECT_EQ(NumberSetToText(set, " "), "4 44");
}

TEST(TextForms, TextToCombSeparatorsAndErrors) {
    const TCombRec expected = Comb({1, 2, 3, 4, 5});
    for (const char* text :
         {"1, 2, 3, 4, 5", "01 02 03 04 05", "1-2.3:4|5", "\t1;2;3;4;5;", " 1 ,, 2 3 4 5 "})
        EXPECT_EQ(TextToComb(text), expected) << text;
    EXPECT_EQ(TextToComb("1;2;3;4;x"), Comb({1, 2, 3, 4, 0}));
    EXPECT_EQ(TextToComb("1;2;3;4;300"), Comb({1, 2, 3, 4, 0}));
    try {
        TextToComb("1;2;3;4");
        FAIL() << "four words accepted";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Некорректная комбинация: \"1;2;3;4\"!");
    }
    EXPECT_THROW(TextToComb("1 2 3 4 5 6"), EQuintelaError);
}

TEST(TextForms, TextToIntsListAndRangeForms) {
    const struct {
        const char* Text;
        TIntArray Expected;
    } cases[] = {
        {"3;7;12", {3, 7, 12}},
        {" 3 , 7 ;12 ", {3, 7, 12}},
        {"10-30;5", {10, 15, 20, 25, 30}},
        {"10-32,5", {10, 15, 20, 25, 30}},
        {"-5-5;5", {-5, 0, 5}},
        {"30-10;-10", {30, 20, 10}},
        {"7", {7}},
        {"-7", {-7}},
        {"", {}},
        {"1-10;2x", {}},
        {"1-10", {}},    // no step
        {"1-10;0", {}},  // step 0
        {"10-1;1", {}},  // end below start
        {"abc", {}},
        {"1-2000000000;1", {}},  // would not fit in memory sensibly
    };
    for (const auto& c : cases) EXPECT_EQ(TextToInts(c.Text), c.Expected) << c.Text;
}

TEST(TextForms, CaptionsDiffsAndSegments) {
    EXPECT_EQ(StakeKindCaption(1), "Вручную");
    EXPECT_EQ(StakeKindCaption(4), "Система");
    EXPECT_EQ(StakeKindCaption(0), "");
    EXPECT_EQ(StakeKindCaption(5), "");
    EXPECT_EQ(DiffText("12", 10), "+2");
    EXPECT_EQ(DiffText("10", 10), "0");
    EXPECT_EQ(DiffText("7", 10), "-3");
    EXPECT_EQ(DiffText("-1", 0), "-");
    EXPECT_EQ(DiffText("x", 0), "-");

    const std::string text = "12345678912345678912345678912345678912345678912345";
    const TSegmentMap map = TextToSegments(text);
    EXPECT_EQ(map[0], 1);
    EXPECT_EQ(map[8], 9);
    EXPECT_EQ(SegmentsToText(map), text);
    const TSegmentMap partial = TextToSegments("2x3");
    EXPECT_EQ(partial[0], 2);
    EXPECT_EQ(partial[1], 1);
    EXPECT_EQ(partial[2], 3);
    EXPECT_EQ(partial[49], 1);
    EXPECT_EQ(SegmentsToText(TextToSegments("")), std::string(50, '1'));
}

TEST(Dates, NumbersAndDayArithmetic) {
    EXPECT_EQ(DateToNum({2004, 2, 13}), 20040213);
    EXPECT_EQ(NumToDate(20040213), (TDate{2004, 2, 13}));
    EXPECT_EQ(IncNumDate(20040213, 0), 20040213);
    EXPECT_EQ(IncNumDate(20040228, 1), 20040229);
    EXPECT_EQ(IncNumDate(20041231, 1), 20050101);
    EXPECT_EQ(IncNumDate(20050301, -1), 20050228);
    EXPECT_EQ(IncNumDate(20040213, 366), 20050213);
    EXPECT_THROW(IncNumDate(20040231, 1), EQuintelaError);
}

TEST(Dates, DrawTexts) {
    EXPECT_EQ(DateToDrawText({2004, 2, 13}), "13/02/2004");
    EXPECT_EQ(DateToDrawText(ZeroDate), "");
    EXPECT_EQ(DateToDrawText({1899, 1, 1}), "");
    EXPECT_EQ(DrawTextToDate(""), ZeroDate);
    EXPECT_EQ(DrawTextToDate("  "), ZeroDate);
    EXPECT_EQ(DrawTextToDate("13/02/2004"), (TDate{2004, 2, 13}));
    EXPECT_EQ(DrawTextToDate("13.02.2004"), (TDate{2004, 2, 13}));  // separators are not looked at
    for (const char* bad : {"31/02/2010", "00/01/2010", "13/13/2010", "1/2/2004", "ab/cd/efgh"})
        EXPECT_THROW(DrawTextToDate(bad), EQuintelaError) << bad;
}

TEST(Dates, DrawRecordDateTextIsCutAndZeroFilled) {
    TDrawRec d;
    std::fill(std::begin(d.Date), std::end(d.Date), 'x');
    SetDrawDateText(d, "13/02/2004 20:45");
    EXPECT_EQ(d.DateLen, 10);
    EXPECT_EQ(DrawDateText(d), "13/02/2004");
    SetDrawDateText(d, "1/2");
    EXPECT_EQ(d.DateLen, 3);
    EXPECT_EQ(d.Date[3], 0);
    EXPECT_EQ(DrawDateText(d), "1/2");
    SetDrawDateText(d, "дата");  // stored as Windows-1251 single bytes
    EXPECT_EQ(d.DateLen, 4);
    EXPECT_EQ(DrawDateText(d), "дата");
    d.DateLen = 200;  // a damaged record never reads past its date bytes
    EXPECT_EQ(DrawDateText(d), std::string("дата") + std::string(6, '\0'));
}

}  // namespace
}  // namespace quintela
