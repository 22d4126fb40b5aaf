/*
 * Tests the configuration editing helpers: segment cell parsing, the prize table to and from row
 * texts, money text, the change mask, and applying a config to an engine. Money is kept in
 * ten-thousandths of a unit and shown in hundredths. The draw and combination information rows are
 * also checked, along with the busy counter returning to zero.
 */
#include "settings/config_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "app/config_apply.h"
#include "app/draw_info.h"
#include "app/engine.h"
#include "core/dates.h"
#include "core/errors.h"
#include "test_support.h"

namespace quintela {
namespace {

TEST(ConfigEdit, SegmentCellsHoldOneToNine) {
    struct TCase {
        const char* Text;
        int Segment;  // 0: refused
    };
    // An empty cell means 1 and a leading zero is accepted. A leading space, a sign, a letter, 0,
    // 10 or a huge number is refused.
    const TCase cases[] = {{"", 1},   {"1", 1},  {"9", 9}, {"09", 9}, {"0", 0},
                           {"10", 0}, {"-1", 0}, {"a", 0}, {" 5", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        if (c.Segment) {
            EXPECT_EQ(ParseSegmentCell(c.Text), c.Segment) << c.Text;
            continue;
        }
        try {
            ParseSegmentCell(c.Text);
            ADD_FAILURE() << c.Text << " must be refused";
        } catch (const EQuintelaError& e) {
            // The error text names the bad value and the allowed range of 1 to 9.
            EXPECT_EQ(std::string(e.what()),
                      std::string("Некорректное значение: ") + c.Text + "!\r\rУкажите любое число от 1 до 9");
        }
    }
}

TEST(ConfigEdit, PrizeRowsShowTheTableAndFillUpWithZero) {
    TConfigData config;
    config.Profits = {{3, 12345}, {1, 1000000}, {0, -5000}};
    const auto rows = PrizeRowTexts(config);
    // Rows take the prizes in table order, not by overlap: 12345 gives 1.23, 1000000 gives 100.00
    // and -5000 gives -0.50. Rows past the table read 0.00.
    EXPECT_EQ(rows, (std::array<std::string, 6>{"1.23", "100.00", "-0.50", "0.00", "0.00", "0.00"}));
}

TEST(ConfigEdit, PrizeTableBecomesSixEntriesKeyedByOverlap) {
    // Row i becomes overlap i, and either a comma or a point works as the decimal sign. Empty or
    // unreadable text becomes 0, so "1,5" gives 15000 and "1000000" gives 10000000000.
    const auto table = PrizeTableFromTexts({"0", "1,5", "2.25", "", "abc", "1000000"});
    ASSERT_EQ(table.size(), 6u);
    const TMoney expected[] = {0, 15000, 22500, 0, 0, 10000000000};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(table[i].Overlap, i);
        EXPECT_EQ(table[i].Prize, expected[i]) << i;
    }
}

TEST(ConfigEdit, MoneyTextRoundsToHundredths) {
    EXPECT_EQ(MoneyText(0), "0.00");
    // 49 stays 0.00 and 50 becomes 0.01, so half a hundredth rounds up; even the smallest TMoney
    // keeps its minus sign.
    EXPECT_EQ(MoneyText(49), "0.00");
    EXPECT_EQ(MoneyText(50), "0.01");
    EXPECT_EQ(MoneyText(-12345), "-1.23");
    EXPECT_EQ(MoneyText(std::numeric_limits<TMoney>::min()).substr(0, 1), "-");
    // Surrounding spaces are ignored and a comma reads as a point, but any trailing garbage makes
    // the whole text 0.
    EXPECT_EQ(ParseMoneyText(" 7,5 "), 75000);
    EXPECT_EQ(ParseMoneyText("7.5x"), 0);
}

TEST(ConfigEdit, ChangeMaskNamesWhatChanged) {
    const TConfigData base;
    TConfigData cols = base, channel = base, segments = base, cost = base;
    cols.MatrixCols = 7;
    channel.ChannelSize = 6;
    segments.Segments[49] = 3;
    cost.Cost = 10000;
    EXPECT_EQ(ConfigChangeMask(base, base), 0);
    // Matrix columns are bit 16, channel size 8 and segments 32, while cost sets no bit. A change
    // at Segments[49] counts just as one at Segments[0] does, and all three together give 8|16|32
    // = 56.
    EXPECT_EQ(ConfigChangeMask(base, cols), 16);
    EXPECT_EQ(ConfigChangeMask(base, channel), 8);
    EXPECT_EQ(ConfigChangeMask(base, segments), 32);
    EXPECT_EQ(ConfigChangeMask(base, cost), 0);
    TConfigData all = cols;
    all.ChannelSize = 6;
    all.Segments[0] = 2;
    EXPECT_EQ(ConfigChangeMask(base, all), 56);
}

TEST(ConfigEdit, ApplyReplacesSavesAndReturnsTheMask) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    TConfigData config = engine.Settings().Config();
    config.ChannelSize = 9;
    // Changing the channel size returns mask 8, replaces the engine's config and saves it to
    // Quintela_5r50.ini in the engine's directory.
    EXPECT_EQ(ApplyConfigData(engine, config), 8);
    EXPECT_EQ(engine.Settings().Config().ChannelSize, 9);
    EXPECT_NE(test::ReadFileBytes(dir / "Quintela_5r50.ini").find("ChannelSize=9"), std::string::npos);
}

TEST(DrawInfo, NumberAndDateRowsComeFirst) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    TDrawRec draw;
    draw.Number = 77;
    SetDrawDateText(draw, "13/02/2004");
    engine.Archive().AppendDraw(draw);
    // Only one draw exists, so index 0 works and index 1 must throw EQuintelaError. The busy
    // counter must be back at 0 both after the success and after the throw.
    const auto rows = DrawInfoRows(engine, 0);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (TDrawInfoRow{"Номер тиража:", "77"}));
    EXPECT_EQ(rows[1], (TDrawInfoRow{"Дата тиража:", "13/02/2004"}));
    EXPECT_EQ(engine.Busy().Value(), 0);
    EXPECT_THROW(DrawInfoRows(engine, 1), EQuintelaError);
    EXPECT_EQ(engine.Busy().Value(), 0);
}

TEST(DrawInfo, CombinationRowsAreTakenAtTheCurrentDraw) {
    test::TTempDir dir;
    TEngine engine(dir.Path());
    const auto append = [&](int32_t number, std::array<uint8_t, 5> nums, std::array<uint8_t, 2> extras) {
        TDrawRec draw;
        draw.Number = number;
        std::copy(nums.begin(), nums.end(), draw.Nums);
        std::copy(extras.begin(), extras.end(), draw.Extras);
        engine.Archive().AppendDraw(draw);
    };
    append(1, {1, 2, 3, 4, 5}, {3, 7});
    append(2, {10, 20, 30, 40, 49}, {5, 9});
    engine.Stats().Build();
    // The combination is unsorted: 4, 6 and 2 are even, so the even count is 3, and position 1
    // reads 9 because the combination's own order is used.
    const TCombRec comb{{9, 4, 6, 7, 2}};
    const auto valueOf = [](const std::vector<TDrawInfoRow>& rows, const std::string& property) {
        for (const TDrawInfoRow& row : rows)
            if (row.Property == property) return row.Value;
        return std::string("absent");
    };
    const std::string even = "Количество четных чисел в тираже (Ч:Н)";
    const std::string extra = "Extra (Bonus, Star...) - число (!без фильтра!)";
    const std::string first = "Число в 1 позиции тиража";

    auto rows = CombInfoRows(engine, comb);
    EXPECT_EQ(valueOf(rows, "Номер тиража:"), "absent");
    EXPECT_EQ(valueOf(rows, "Дата тиража:"), "absent");
    EXPECT_EQ(valueOf(rows, even), "3");
    EXPECT_EQ(valueOf(rows, first), "9") << "the combination's own order";
    EXPECT_EQ(valueOf(rows, extra), "-") << "a combination has no extra numbers";

    engine.Archive().SetDrawsOffset(1);
    rows = CombInfoRows(engine, comb);
    EXPECT_EQ(valueOf(rows, extra), "-") << "nor the extras of the draw the offset makes current";
    EXPECT_EQ(engine.Busy().Value(), 0);
}

}  // namespace
}  // namespace quintela
