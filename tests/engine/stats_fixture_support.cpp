/*
 * Builds the inputs behind TStatsFixture: hand-made draws, the archive parsed from the draws CSV,
 * and every ascending five-of-fifty combination. The last two are computed once into function
 * statics and shared by all tests. The fixture constructor wires settings stored in its temp
 * directory to the statistic list and builds the list.
 */
#include <gtest/gtest.h>

#include "archive/draws_csv.h"
#include "stats_fixture.h"
#include "support/text_file.h"

namespace quintela::test {

// Fills Nums and Extras in the order given, narrowing each value to uint8_t.
TDrawRec MakeDraw(int number, std::initializer_list<int> nums, std::initializer_list<int> extras) {
    TDrawRec draw;
    draw.Number = number;
    int i = 0;
    for (int n : nums) draw.Nums[i++] = static_cast<uint8_t>(n);
    i = 0;
    for (int e : extras) draw.Extras[i++] = static_cast<uint8_t>(e);
    return draw;
}

const TDrawsArray& RealDraws() {
    static const TDrawsArray draws = [] {
        TDrawsArray out;
        for (const std::string& line : ReadTextFileLines(DrawsHistoryCsv().string()))
            if (auto draw = CsvLineToDraw(line, static_cast<int>(out.size()) + 1)) out.push_back(*draw);
        return out;
    }();
    return draws;
}

const TCombsArray& AllCombinations() {
    static const TCombsArray combs = [] {
        TCombsArray out;
        out.reserve(FullCombsCount);
        // Each bound leaves room for the later numbers below 51, so a runs to 46 and e to 50. The
        // nesting yields lexicographic order.
        for (uint8_t a = 1; a <= 46; ++a)
            for (uint8_t b = a + 1; b <= 47; ++b)
                for (uint8_t c = b + 1; c <= 48; ++c)
                    for (uint8_t d = c + 1; d <= 49; ++d)
                        for (uint8_t e = d + 1; e <= 50; ++e) out.push_back(TCombRec{{a, b, c, d, e}});
        return out;
    }();
    return combs;
}

// Members are built in declaration order, so FDraws is filled before FList takes it and the
// settings see FBusy and FPort already set.
TStatsFixture::TStatsFixture(TDrawsArray draws)
    : FSettings(FDir / "Quintela_5r50.ini", FDir / "secrets", FBusy, FPort),
      FDraws(std::move(draws)),
      FList(FSettings, FPort, FDraws) {
    FList.Build();
}

// EXPECT_GE records a failure but lets the test go on, and -1 is then returned.
int TStatsFixture::EntryOf(const std::string& code) const {
    const int i = FList.FindByCode(code);
    EXPECT_GE(i, 0) << code;
    return i;
}

std::unique_ptr<TCustomStat> TStatsFixture::Create(const std::string& code) const {
    return FList.CreateStat(EntryOf(code));
}

}  // namespace quintela::test
