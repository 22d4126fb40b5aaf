/*
 * Tests the number family against independent restatements of its rules. Rules() writes each
 * member's value rule as a plain function, and NaiveWindow replays it over archive draws to get
 * counts and last occurrences. These are compared with RunWindowPass rows over the real archive,
 * with numbers in drawn and in sorted order. Small hand-built archives pin exact depths, periods,
 * value texts and parsing, and full-set passes over all combinations check known distributions.
 * Next-occurrence search is checked row by row and in batch against a scan of later draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/draw_routines.h"
#include "stats/families/number_family.h"
#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// The values of five numbers under each method's rule, written out independently.
using TValuesOf = std::function<std::vector<TStatKey>(const std::array<int, 5>&)>;

// The set includes 1, so this rule counts 1 as prime, as the PRIM check below expects.
bool InPrimeSet(int n) {
    static const std::set<int> primes = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return primes.count(n) > 0;
}

// One key per draw: how many of the five numbers satisfy the property, from 0 to 5.
TValuesOf CountOf(std::function<bool(int)> property) {
    return [property](const std::array<int, 5>& nums) {
        return std::vector<TStatKey>{
            TStatKey::Of(static_cast<uint16_t>(std::count_if(nums.begin(), nums.end(), property)))};
    };
}

// Position i sets bit 4−i, so the first number is the top bit of five. For {1,4,7,9,10} under the
// prime rule, positions 0 and 2 give 16+4 = 20.
TValuesOf PatternOfProperty(std::function<bool(int)> property) {
    return [property](const std::array<int, 5>& nums) {
        uint32_t pattern = 0;
        for (int i = 0; i < 5; ++i)
            if (property(nums[i])) pattern |= 1u << (4 - i);
        return std::vector<TStatKey>{TStatKey::OfHalves(pattern)};
    };
}

// EVNV marks odd numbers and SMLV numbers above 25, the opposite of what EVEN and SMAL count. Only
// POS1, POS3 and POS5 stand for the position members.
const std::map<std::string, TValuesOf>& Rules() {
    static const std::map<std::string, TValuesOf> rules = {
        {"NUMS",
         [](const std::array<int, 5>& nums) {
             std::vector<TStatKey> keys;
             for (int n : nums) keys.push_back(TStatKey::Of(static_cast<uint16_t>(n)));
             return keys;
         }},
        {"DIGS",
         [](const std::array<int, 5>& nums) {
             std::vector<TStatKey> keys;
             // Each decimal digit of each number is a separate value, so 11 gives two 1s and 50
             // gives 5 and 0.
             for (int n : nums)
                 for (char c : std::to_string(n))
                     keys.push_back(TStatKey::Of(static_cast<uint16_t>(c - '0')));
             return keys;
         }},
        {"EVEN", CountOf([](int n) { return n % 2 == 0; })},
        {"EVNV", PatternOfProperty([](int n) { return n % 2 == 1; })},
        {"SMAL", CountOf([](int n) { return n >= 1 && n <= 25; })},
        {"SMLV", PatternOfProperty([](int n) { return n > 25; })},
        {"PRIM", CountOf(InPrimeSet)},
        {"PRMV", PatternOfProperty(InPrimeSet)},
        {"POS1", [](const std::array<int, 5>& n) { return std::vector<TStatKey>{TStatKey::Of(n[0])}; }},
        {"POS3", [](const std::array<int, 5>& n) { return std::vector<TStatKey>{TStatKey::Of(n[2])}; }},
        {"POS5", [](const std::array<int, 5>& n) { return std::vector<TStatKey>{TStatKey::Of(n[4])}; }},
    };
    return rules;
}

std::array<int, 5> NumbersOf(const TDrawRec& draw, bool sorted) {
    std::array<int, 5> nums;
    for (int i = 0; i < 5; ++i) nums[i] = draw.Nums[i];
    if (sorted) std::sort(nums.begin(), nums.end());
    return nums;
}

// Occurrence count and archive index of the latest occurrence for one value.
struct TNaiveRow {
    int Count = 0;
    int LastIndex = -1;
};

// Counts and most recent occurrence of every value over archive indexes first..last.
std::map<uint64_t, TNaiveRow> NaiveWindow(const TDrawsArray& draws, const TValuesOf& rule, int first,
                                          int last, bool sorted) {
    // Keys are mapped through Ordinal so they come back through FromOrdinal in the checks.
    std::map<uint64_t, TNaiveRow> out;
    for (int i = first; i <= last; ++i)
        for (const TStatKey& key : rule(NumbersOf(draws[i], sorted))) {
            TNaiveRow& r = out[key.Ordinal()];
            ++r.Count;
            r.LastIndex = i;
        }
    return out;
}

// In a 100-draw window there are 50 rows keyed 1..50 in order, and the total is 500, five numbers
// per draw.
TEST(NumberFamily, NumsOverAHundredDrawsOfTheRealArchive) {
    TStatsFixture f(RealDraws());
    const auto stat = f.Create("NUMS");
    const TStatWindow window = StatWindow(static_cast<int>(f.Draws().size()), 0, 100);
    const TWindowPassResult pass = RunWindowPass(*stat, window, false);
    ASSERT_EQ(pass.Rows.size(), 50u);
    EXPECT_EQ(pass.Totals.Total, 500);
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(pass.Rows[n - 1].Key, TStatKey::Of(n));
    // Every number of the window's last draw has depth 1.
    for (uint8_t n : f.Draws().back().Nums) {
        const TStatDraw& row = pass.Rows[pass.Rows.Find(TStatKey::Of(n))];
        EXPECT_EQ(row.Depth, 1);
        EXPECT_EQ(row.LastDraw, f.Draws().back().Number);
    }
}

// Every member against its rule, over the real archive, in both orders of the numbers.
TEST(NumberFamily, WindowRowsFollowTheValueRules) {
    TStatsFixture f(RealDraws());
    const TDrawsArray& draws = f.Draws();
    // Each rule is checked in both number orders and at offsets 0 and 37, with 250-draw windows.
    for (const auto& [code, rule] : Rules())
        for (bool sorted : {false, true})
            for (int offset : {0, 37}) {
                SCOPED_TRACE(code + (sorted ? " sorted" : " drawn") + " offset " + std::to_string(offset));
                const auto stat = f.Create(code);
                const TStatWindow window = StatWindow(static_cast<int>(draws.size()), offset, 250);
                const TWindowPassResult pass = RunWindowPass(*stat, window, sorted);
                const auto naive = NaiveWindow(draws, rule, window.First, window.Last, sorted);
                for (const auto& [ordinal, expected] : naive) {
                    const int pos = pass.Rows.Find(TStatKey::FromOrdinal(ordinal));
                    ASSERT_GE(pos, 0) << stat->ValueText(pass.Rows[0]);
                    const TStatDraw& row = pass.Rows[pos];
                    EXPECT_EQ(row.Count, expected.Count);
                    EXPECT_EQ(row.Depth, window.Last - expected.LastIndex + 1);
                    EXPECT_EQ(row.LastDraw, draws[expected.LastIndex].Number);
                }
                // Values the naive replay never produced must show as empty rows.
                for (const TStatDraw& row : pass.Rows)
                    if (!naive.count(row.Key.Ordinal())) {
                        EXPECT_EQ(row.Count, 0);
                        EXPECT_EQ(row.Depth, 0);
                    }
            }
}

// Counting even numbers does not depend on order, but patterns and positions do, so sorting
// changes the PRMV and POS3 counts over 300 draws.
TEST(NumberFamily, SortedDrawsChangeOnlyTheOrderDependentMembers) {
    TStatsFixture f(RealDraws());
    const TStatWindow window = StatWindow(static_cast<int>(f.Draws().size()), 0, 300);
    auto counts = [&](const std::string& code, bool sorted) {
        const auto stat = f.Create(code);
        std::vector<int> out;
        for (const TStatDraw& row : RunWindowPass(*stat, window, sorted).Rows) out.push_back(row.Count);
        return out;
    };
    EXPECT_EQ(counts("EVEN", false), counts("EVEN", true));
    EXPECT_NE(counts("PRMV", false), counts("PRMV", true));
    EXPECT_NE(counts("POS3", false), counts("POS3", true));
}

// Numbers 1..5 occur only at index 0: depth 2−0+1 = 3. Number 6 is in draws 2 and 3, giving depth
// 1 and gap 1. Number 10 occurs only at index 1, giving depth 2.
TEST(NumberFamily, ValueOnlyInTheFirstDrawHasTheWindowsDepth) {
    TStatsFixture f(
        {MakeDraw(1, {1, 2, 3, 4, 5}), MakeDraw(2, {6, 7, 8, 9, 10}), MakeDraw(3, {6, 7, 8, 9, 11})});
    const auto stat = f.Create("NUMS");
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(3, 0, 3), false);
    EXPECT_EQ(pass.Rows[0].Depth, 3);
    EXPECT_EQ(pass.Rows[5].Depth, 1);
    EXPECT_EQ(pass.Rows[5].PeriodMin, 1);
    EXPECT_EQ(pass.Rows[9].Depth, 2);  // number 10
    EXPECT_EQ(pass.Totals.MaxDepth, 3);
}

// Digits in drawn order are 1,1,2,0,3,4,5,5,0, so 1, 0 and 5 count twice. Rows come out in order
// of first appearance.
TEST(NumberFamily, DigitsOfOneDraw) {
    TStatsFixture f({MakeDraw(5, {11, 20, 3, 45, 50})});
    const auto stat = f.Create("DIGS");
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(1, 0, 1), false);
    std::vector<std::pair<uint16_t, int>> rows;
    for (const TStatDraw& r : pass.Rows) rows.push_back({r.Key.P1, r.Count});
    EXPECT_EQ(rows, (std::vector<std::pair<uint16_t, int>>{{1, 2}, {2, 1}, {0, 2}, {3, 1}, {4, 1}, {5, 2}}));
    EXPECT_EQ(pass.Rows[0].PeriodMin, 0);  // second 1 of the same draw: gap 0
    EXPECT_EQ(stat->ValueText(pass.Rows[0]), "1");
}

// Six rows: counts 1..5 first, then 0 appended. Draw 1 has no even numbers (row 5, "0:5"), and
// draw 2 has four (row 3, "4:1"). {1,25,26,40,50} has two numbers in 1..25.
TEST(NumberFamily, CountMembersListOneToFiveAndAppendZero) {
    TStatsFixture f({MakeDraw(1, {1, 3, 5, 7, 9}), MakeDraw(2, {1, 4, 6, 8, 10})});
    const auto even = f.Create("EVEN");
    const TWindowPassResult pass = RunWindowPass(*even, StatWindow(2, 0, 2), false);
    ASSERT_EQ(pass.Rows.size(), 6u);
    EXPECT_EQ(pass.Rows[5].Key, TStatKey::Of(0));
    EXPECT_EQ(even->ValueText(pass.Rows[5]), "0:5");
    EXPECT_EQ(pass.Rows[3].Count, 1);  // k = 4 from the second draw
    EXPECT_EQ(even->ValueText(pass.Rows[3]), "4:1");

    const auto prime = f.Create("PRIM");
    EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*prime).DrawValue(1, 1, false), 1);  // 1 counts as prime
    const auto small = f.Create("SMAL");
    EXPECT_EQ(
        dynamic_cast<TCustomGraphStat&>(*small).CombinationValue(TCombRec{{1, 25, 26, 40, 50}}, 0, 0, false),
        2);
}

// PRMV lists all 32 five-bit patterns, and {1,4,7,9,10} hits 20. ParseValue accepts the letters
// with or without the number in parentheses, and a single letter fills the top bit, giving 16.
// SMLV lists only the observed pattern here.
TEST(NumberFamily, PatternMembers) {
    TStatsFixture f({MakeDraw(1, {1, 4, 7, 9, 10})});
    const auto prmv = f.Create("PRMV");
    const TWindowPassResult pass = RunWindowPass(*prmv, StatWindow(1, 0, 1), false);
    ASSERT_EQ(pass.Rows.size(), 32u);
    EXPECT_EQ(pass.Rows[20].Count, 1);
    EXPECT_EQ(prmv->ValueText(pass.Rows[20]), "ПСПСС (020)");
    EXPECT_EQ(prmv->ParseValue("ПСПСС (020)"), 20);
    EXPECT_EQ(prmv->TextToValue("ССССП"), 1);
    EXPECT_EQ(prmv->ParseValue("П"), 16);

    const auto evnv = f.Create("EVNV");
    TStatDraw row;
    row.Key = TStatKey::OfHalves(9);
    EXPECT_EQ(evnv->ValueText(row), "ЧнЧЧн (009)");
    EXPECT_EQ(evnv->ParseValue("ЧнЧЧн (009)"), 9);
    EXPECT_EQ(RunWindowPass(*evnv, StatWindow(1, 0, 1), false).Rows.size(), 32u);

    const auto smlv = f.Create("SMLV");
    const TWindowPassResult small = RunWindowPass(*smlv, StatWindow(1, 0, 1), false);
    ASSERT_EQ(small.Rows.size(), 1u);
    EXPECT_EQ(smlv->ValueText(small.Rows[0]), "11111 (000)");
}

// The part before the colon is read, and a non-numeric text parses as 0.
TEST(NumberFamily, ParsingRatioTexts) {
    TStatsFixture f;
    const auto even = f.Create("EVEN");
    EXPECT_EQ(even->ParseValue("2:3"), 2);
    EXPECT_EQ(even->TextToValue("4"), 4);
    EXPECT_EQ(even->ParseValue("x:1"), 0);
    const auto nums = f.Create("NUMS");
    EXPECT_EQ(nums->ParseValue("17"), 17);
    EXPECT_EQ(nums->ParseValue("abc"), 0);
}

// Drawn {30,10,20,50,40}: the third drawn number is 20, and the third sorted one is 30. POE2 reads
// the second extra, 11, and gives 0 past the archive. It adds no combination values, so a filter
// from its rows matches no combination, even one containing 11.
TEST(NumberFamily, PositionsAndExtras) {
    TStatsFixture f({MakeDraw(1, {30, 10, 20, 50, 40}, {3, 11})});
    const auto pos3Stat = f.Create("POS3");
    auto& pos3 = dynamic_cast<TCustomGraphStat&>(*pos3Stat);
    EXPECT_EQ(pos3.DrawValue(0, 0, false), 20);
    EXPECT_EQ(pos3.DrawValue(0, 0, true), 30);
    EXPECT_EQ(pos3.CombinationValue(TCombRec{{1, 2, 3, 4, 5}}, 0, 0, false), 3);

    const auto poe2 = f.Create("POE2");
    auto& poe2Graph = dynamic_cast<TCustomGraphStat&>(*poe2);
    EXPECT_EQ(poe2Graph.CombinationValue(TCombRec{{1, 2, 3, 4, 5}}, 0, 0, false), 11);
    EXPECT_EQ(poe2Graph.CombinationValue(TCombRec{{1, 2, 3, 4, 5}}, 5, 5, false), 0);  // outside the archive
    const TWindowPassResult pass = RunWindowPass(*poe2, StatWindow(1, 0, 1), false);
    ASSERT_EQ(pass.Rows.size(), 1u);
    EXPECT_EQ(pass.Rows[0].Key, TStatKey::Of(11));
    TStatDrawArray rows;
    poe2->AddCombinationValues(TCombRec{{1, 2, 3, 4, 5}}, rows);
    EXPECT_TRUE(rows.empty());
    const TStatFilter filter(*poe2, pass.Rows.Span(), 0, false, false);
    EXPECT_FALSE(filter.Matches(TCombRec{{11, 12, 13, 14, 15}}));
}

// Each number appears in C(49,4) = 211876 combinations. With 25 even and 25 odd numbers, k evens
// occur C(25,k)·C(25,5−k) times, e.g. 300·2300 = 690000 for k=2, and all counts sum to C(50,5) =
// 2118760. The first position runs 1..46, and POE1 yields no rows.
TEST(NumberFamily, FullSetDistributions) {
    TStatsFixture f;
    const TStatDrawArray nums = RunFullSetPass(*f.Create("NUMS"), AllCombinations());
    ASSERT_EQ(nums.size(), 50u);
    for (const TStatDraw& r : nums) EXPECT_EQ(r.Count, 211876);
    const TStatDrawArray even = RunFullSetPass(*f.Create("EVEN"), AllCombinations());
    std::vector<int> counts;
    for (const TStatDraw& r : even) counts.push_back(r.Count);
    EXPECT_EQ(counts, (std::vector<int>{53130, 316250, 690000, 690000, 316250, 53130}));
    EXPECT_EQ(StatRowsTotals(even), (TStatTotals{2118760, 53130, 690000, 0}));
    const TStatDrawArray pos1 = RunFullSetPass(*f.Create("POS1"), AllCombinations());
    ASSERT_EQ(pos1.size(), 46u);
    EXPECT_EQ(pos1[45].Key, TStatKey::Of(46));
    EXPECT_TRUE(RunFullSetPass(*f.Create("POE1"), AllCombinations()).empty());
}

TEST(NumberFamily, NextOccurrence) {
    TStatsFixture f(RealDraws());
    const TDrawsArray& draws = f.Draws();
    const int newest = static_cast<int>(draws.size()) - 1;
    const auto stat = f.Create("NUMS");
    // A window ending at the newest draw has no later draw.
    const TWindowPassResult now = RunWindowPass(*stat, StatWindow(newest + 1, 0, 100), false);
    for (const TStatDraw& row : now.Rows)
        EXPECT_EQ(stat->FindNextOccurrence(row, newest + 1, newest, false), -1);

    const int offset = 40;
    const TStatWindow window = StatWindow(newest + 1, offset, 100);
    const TWindowPassResult pass = RunWindowPass(*stat, window, false);
    std::vector<int> froms;
    for (const TStatDraw& row : pass.Rows) {
        // Inverts Depth = Last − LastIndex + 1 to find the latest occurrence; the search starts
        // just after it, or at 0 for numbers unseen in the window.
        const int lastIndex = window.Last - row.Depth + 1;
        froms.push_back(row.Depth > 0 ? lastIndex + 1 : 0);
    }
    const std::vector<int32_t> batch =
        FindNextOccurrences(*stat, pass.Rows.Span(), froms, window.Last, false);
    // The expected value is the number of the first draw from froms[r] to the newest that holds
    // the row's number, or -1. The single and batch searches must both agree with it.
    for (size_t r = 0; r < pass.Rows.size(); ++r) {
        const TStatDraw& row = pass.Rows[r];
        if (row.Depth == 0) continue;
        int expected = -1;
        for (int i = froms[r]; i <= newest && expected < 0; ++i)
            if (NumberInDraw(row.Key.P1, draws[i])) expected = draws[i].Number;
        EXPECT_EQ(stat->FindNextOccurrence(row, froms[r], window.Last, false), expected) << row.Key.P1;
        EXPECT_EQ(batch[r], expected) << row.Key.P1;
    }
    EXPECT_EQ(stat->FindNextOccurrence(pass.Rows[0], newest + 1, window.Last, false), -1);
}

TEST(NumberFamily, InformationWindowRows) {
    TStatsFixture f({MakeDraw(1, {1, 2, 3, 4, 5}), MakeDraw(2, {48, 2, 17, 9, 30}, {4, 12})});
    // For draw index 1 with sorted order, {2,9,17,30,48} has evens 2, 30 and 48, three numbers up
    // to 25, and primes 2 and 17. The positions follow ascending order, and the extras are 4 and
    // 12.
    const std::vector<TDrawInfoStatRow> rows = DrawInfoStatRows(f.List(), 1, true);
    std::vector<std::pair<std::string, std::string>> got;
    for (const TDrawInfoStatRow& r : rows) got.push_back({r.Caption, r.Value});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Количество четных чисел в тираже (Ч:Н)", "3"},
        {"Количество чисел из первой половины диапазона (1П:2П)", "3"},
        {"Количество простых чисел (П:С)", "2"},
        {"Число в 1 позиции тиража", "2"},
        {"Число в 2 позиции тиража", "9"},
        {"Число в 3 позиции тиража", "17"},
        {"Число в 4 позиции тиража", "30"},
        {"Число в 5 позиции тиража", "48"},
        {"Extra (Bonus, Star...) - число (!без фильтра!)", "4"},
        {"Extra (Bonus, Star...) - число (!без фильтра!)", "12"},
    };
    // Other families' rows may come between them; the number family's keep registry order.
    std::vector<std::pair<std::string, std::string>> numberRows;
    for (const auto& row : got)
        if (std::find(expected.begin(), expected.end(), row) != expected.end()) numberRows.push_back(row);
    EXPECT_EQ(numberRows, expected);
}

}  // namespace
}  // namespace quintela::test
