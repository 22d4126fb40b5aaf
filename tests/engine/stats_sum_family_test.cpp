/*
 * Tests the sum-family statistics (the ten codes in SumCodes) against expectations built
 * independently in this file. Rules() recomputes each member's per-draw key from plain sums, and
 * ExpectWindowFollowsRule compares it with the engine's window rows over the real archive. Small
 * fabricated archives (DrawsWithSums, three-draw archives) pin exact counts, periods and change
 * texts. ExpectFilterBySum checks filter flags for every combination against a predicate on the
 * combination's sum. Full-set passes over AllCombinations cover the distributions and
 * CanHaveValue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/text_forms.h"
#include "stats/families/sum_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

// SumCodes is in registry order, which the registry test compares against. SumNormCodes leaves out
// SUMC, SUMV and SUMT, whose full-set pass is expected to give no rows.
const std::vector<std::string> SumCodes = {"SUMS", "SUM1", "SUM2", "SUM3", "SUMC",
                                           "SUMV", "SUMT", "SUME", "SUMP", "S2T3"};
const std::vector<std::string> SumNormCodes = {"SUMS", "SUM1", "SUM2", "SUM3", "SUME", "SUMP", "S2T3"};

// 1 is in the set, so SUMP counts it: {1, 4, 6, 8, 10} gives 1. 49 is not in it, so {2, 3, 5, 47,
// 49} gives 2 + 3 + 5 + 47 = 57.
bool InPrimeSet(int n) {
    static const std::set<int> primes = {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return primes.count(n) > 0;
}

// Each position is tested on its own, so a repeated number adds twice. For SUME, {2, 3, 4, 5, 250}
// gives 2 + 4 + 250 = 256.
int SumWhere(const std::array<int, 5>& nums, bool (*property)(int)) {
    int sum = 0;
    for (int n : nums)
        if (property(n)) sum += n;
    return sum;
}

// Triples of different positions i, {j, k} with nums[j] + nums[k] = nums[i].
int Triples(const std::array<int, 5>& nums) {
    // It counts positions, not distinct values. The pair has j < k, and the sum position i must
    // differ from both. {1, 2, 3, 4, 5} gives 1+2=3, 1+3=4, 1+4=5 and 2+3=5, so 4. Five zeros give
    // 5 choices of i times 6 pairs from the other four, so 30.
    int count = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = j + 1; k < 5; ++k)
                if (i != j && i != k && nums[j] + nums[k] == nums[i]) ++count;
    return count;
}

// The signed difference goes into the first half as its modular uint32_t pattern, so -1 is stored
// as 4294967295. This is how SUMV and SUMT keys are built here.
TStatKey Signed(int32_t v) { return TStatKey::OfHalves(static_cast<uint32_t>(v)); }

// The sums a draw is judged by: its predecessor's, the window's last draw's, its own.
struct TRuleSums {
    // Prev is 0 for the archive's first draw, because it has no predecessor. Ref is the sum of the
    // window's last draw, and Sum is the judged draw's own sum.
    int Prev, Ref, Sum;
};
TRuleSums RuleSums(const TDrawsArray& draws, int index, int last) {
    return {index > 0 ? SumOf(NumbersOf(draws[index - 1], false)) : 0, SumOf(NumbersOf(draws[last], false)),
            SumOf(NumbersOf(draws[index], false))};
}

// Built once and kept for the process. Each entry gives the keys expected for one draw. An empty
// vector means the draw adds no row.
const std::vector<std::pair<std::string, TDrawRule>>& Rules() {
    static const std::vector<std::pair<std::string, TDrawRule>> rules = {
        {"SUMS", NumbersRule([](const auto& n) { return std::vector{TStatKey::OfHalves(SumOf(n))}; })},
        {"SUM1", NumbersRule([](const auto& n) {
             // Both band ends count: 80 and 175 give 1, while 79 and 176 give 0.
             return std::vector{TStatKey::Of(SumOf(n) >= 80 && SumOf(n) <= 175)};
         })},
        {"SUM3", NumbersRule([](const auto& n) {
             return std::vector{TStatKey::Of(SumOf(n) >= 99 && SumOf(n) <= 156)};
         })},
        {"SUME", NumbersRule([](const auto& n) {
             return std::vector{TStatKey::OfHalves(SumWhere(n, [](int x) { return x % 2 == 0; }))};
         })},
        {"SUMP",
         NumbersRule([](const auto& n) { return std::vector{TStatKey::OfHalves(SumWhere(n, InPrimeSet))}; })},
        {"S2T3", NumbersRule([](const auto& n) { return std::vector{TStatKey::Of(Triples(n))}; })},
        {"SUMC",
         [](const TDrawsArray& draws, int index, int last, bool) {
             // SUMC counts a draw only when its predecessor's sum equals the reference sum. The
             // key holds that sum in the first half and the draw's own sum in the second.
             const TRuleSums s = RuleSums(draws, index, last);
             if (s.Prev != s.Ref) return std::vector<TRuleValue>{};
             return std::vector<TRuleValue>{{TStatKey::OfHalves(s.Prev, s.Sum), true}};
         }},
        {"SUMV",
         [](const TDrawsArray& draws, int index, int last, bool) {
             const TRuleSums s = RuleSums(draws, index, last);
             // SUMV accepts a reference within 22 of the predecessor's sum, both ends included.
             // With a reference of 120, predecessors summing to 98..142 count. The key is the
             // change from the predecessor.
             if (s.Ref < s.Prev - 22 || s.Ref > s.Prev + 22) return std::vector<TRuleValue>{};
             return std::vector<TRuleValue>{{Signed(s.Sum - s.Prev), true}};
         }},
        {"SUMT",
         [](const TDrawsArray& draws, int index, int last, bool) {
             const TRuleSums s = RuleSums(draws, index, last);
             if (s.Prev != s.Ref) return std::vector<TRuleValue>{};
             // SUMT uses the same condition as SUMC. The key is only the direction: 1 up, -1 down,
             // 0 unchanged.
             return std::vector<TRuleValue>{{Signed(s.Sum > s.Prev ? 1 : s.Sum < s.Prev ? -1 : 0), true}};
         }},
    };
    return rules;
}

// Each rule is checked over a 600-draw window at offsets 0 and 37, with the numbers in drawn order
// and sorted.
TEST(SumFamily, WindowRowsFollowTheValueRules) {
    TStatsFixture f(RealDraws());
    for (const auto& [code, rule] : Rules())
        for (bool sorted : {false, true})
            for (int offset : {0, 37}) ExpectWindowFollowsRule(f, code, rule, offset, 600, sorted);
}

// The reference-sum members have values in a long window of the real archive, so the rule
// check above is not empty for them.
TEST(SumFamily, ReferenceSumMembersMeetTheirDrawsInTheRealArchive) {
    TStatsFixture f(RealDraws());
    // Offset 37 and length 600 are the window also used by the rule check.
    const TStatWindow window = StatWindow(static_cast<int>(f.Draws().size()), 37, 600);
    for (const std::string code : {"SUMC", "SUMV", "SUMT"}) {
        const TWindowPassResult pass = RunWindowPass(*f.Create(code), window, false);
        // Total counts only draws whose predecessor met the reference condition. More than two
        // rows means the change members really took part in the rule check.
        EXPECT_GT(pass.Totals.Total, 2) << code;
    }
}

// The change texts put the sign before a zero-padded two-digit difference: "+" directly, minus as
// "- ". Wider differences keep all digits ("- 140"). For range members, key 1 gives the band text
// and key 0 the text for the rest.
TEST(SumFamily, ValueTexts) {
    struct TCase {
        std::string Code;
        TStatKey Key;
        std::string Text;
    };
    const std::vector<TCase> cases = {
        {"SUMS", TStatKey::OfHalves(120), "120"},
        {"SUM1", TStatKey::Of(1), "80-175"},
        {"SUM2", TStatKey::Of(1), "90-165"},
        {"SUM3", TStatKey::Of(1), "99-156"},
        {"SUM2", TStatKey::Of(0), "Остальные"},
        {"SUMC", TStatKey::OfHalves(125, 120), "- 05 : 125 - 05 = 120"},
        {"SUMC", TStatKey::OfHalves(118, 125), "+07 : 118 + 07 = 125"},
        {"SUMC", TStatKey::OfHalves(100, 100), "+00 : 100 + 00 = 100"},
        {"SUMC", TStatKey::OfHalves(200, 60), "- 140 : 200 - 140 = 60"},
        {"SUMV", Signed(-5), "- 05"},
        {"SUMV", Signed(5), "+05"},
        {"SUMV", Signed(0), "+00"},
        {"SUMV", Signed(-123), "- 123"},
        {"SUMT", Signed(0), "="},
        {"SUMT", Signed(1), "+"},
        {"SUMT", Signed(-1), "-"},
        {"SUME", TStatKey::OfHalves(0), "0"},
        {"SUMP", TStatKey::OfHalves(41), "41"},
        {"S2T3", TStatKey::Of(4), "4"},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        TStatDraw row;
        row.Key = c.Key;
        EXPECT_EQ(f.Create(c.Code)->ValueText(row), c.Text) << c.Code;
    }
}

TEST(SumFamily, ParsingValues) {
    struct TCase {
        std::string Code;
        std::string Text;
        int32_t Parsed;
        // Parsed is expected to read a plain signed integer: "abc" gives 0, "+05" gives 5, and "-
        // 05" gives 0 because of the space after the minus.
        int32_t Typed;  // TextToValue: only single-value members read a value
    };
    const std::vector<TCase> cases = {
        {"SUMS", "120", 120, 120}, {"SUMS", "abc", 0, 0}, {"SUME", "36", 36, 36}, {"SUMP", "-4", -4, -4},
        {"S2T3", "2", 2, 2},       {"SUM1", "1", 1, 0},   {"SUMC", "17", 17, 0},  {"SUMV", "+05", 5, 0},
        {"SUMV", "- 05", 0, 0},    {"SUMT", "+", 0, 0},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        EXPECT_EQ(stat->ParseValue(c.Text), c.Parsed) << c.Code << " " << c.Text;
        EXPECT_EQ(stat->TextToValue(c.Text), c.Typed) << c.Code << " " << c.Text;
    }
}

TEST(SumFamily, RegistryEntriesCaptionsAndClassAnswers) {
    TStatsFixture f;
    // Group 1 is the sum family. Its display names and codes come out in registry order, matching
    // SumCodes.
    const TStatList& list = f.List();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 1) names.push_back(list.DisplayName(i, true));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "{ sum } Сумма тиража: все значения [ NG ]",
                         "{ sum } Сумма тиража: диапазон 1 (1/3) [ NG ]",
                         "{ sum } Сумма тиража: диапазон 2 (1/2) [ NG ]",
                         "{ sum } Сумма тиража: диапазон 3 (2/3) [ NG ]",
                         "{ sum } Сумма тиража: изменения (точно) [ DG ]",
                         "{ sum } Сумма тиража: изменения (диапазон) [ D ]",
                         "{ sum } Сумма тиража: направление изменения [ DG ]",
                         "{ sum } Сумма тиража: только четные [ NG ]",
                         "{ sum } Сумма тиража: только простые [ NG ]",
                         "{ sum } Сумма двух чисел тиража равна третьему числу [ NG ]",
                     }));
    std::vector<std::string> codes;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 1) codes.push_back(list.Code(i));
    EXPECT_EQ(codes, SumCodes);
    // PRMV's entry must come before SUMS in the list.
    EXPECT_LT(f.EntryOf("PRMV"), f.EntryOf("SUMS"));

    const TStatClass& ranges = TstSumRanges::Class;
    EXPECT_EQ(ranges.CaptionOf(2), "Сумма тиража: диапазон 2 (1/2)");
    // CaptionOf for the range class is expected to answer only for 1..3, with 0 and 4 giving an
    // empty caption.
    EXPECT_EQ(ranges.CaptionOf(0), "");
    EXPECT_EQ(ranges.CaptionOf(4), "");
    EXPECT_EQ(ranges.HelpCodeFormat(), "SUMx");
    EXPECT_EQ(f.Create("SUM3")->Caption(), "Сумма тиража: диапазон 3 (2/3)");
    for (const std::string& code : SumCodes) {
        const TStatClass& c = list.ClassOf(f.EntryOf(code));
        // Only these four have one value per draw, which matches the Typed column of the parsing
        // test. No member is flagged mfSorted.
        const bool single = code == "SUMS" || code == "SUME" || code == "SUMP" || code == "S2T3";
        EXPECT_EQ(c.IsSingleValue(), single) << code;
        EXPECT_EQ(c.MethodFlags() & mfSorted, 0) << code;
    }
}

TEST(SumFamily, ValuesListedInAdvance) {
    std::vector<TStatKey> allSums;
    // 15 is 1+2+3+4+5 and 240 is 46+47+48+49+50, so SUMS lists 226 keys in advance.
    for (uint32_t s = 15; s <= 240; ++s) allSums.push_back(TStatKey::OfHalves(s));
    // SUMT lists its directions in the order 0, 1, -1. The members with an empty list add rows
    // only for values that occur.
    const std::vector<std::pair<std::string, std::vector<TStatKey>>> cases = {
        {"SUMS", allSums},
        {"SUM2", {TStatKey::Of(0), TStatKey::Of(1)}},
        {"SUMT", {Signed(0), Signed(1), Signed(-1)}},
        {"SUMC", {}},
        {"SUMV", {}},
        {"SUME", {}},
        {"SUMP", {}},
        {"S2T3", {}},
    };
    TStatsFixture f;
    for (const auto& [code, keys] : cases) {
        TStatDrawArray rows;
        f.Create(code)->AddAllValues(0, rows);
        std::vector<TStatKey> listed;
        for (const TStatDraw& row : rows) {
            listed.push_back(row.Key);
            // Values listed in advance start with no occurrences.
            EXPECT_EQ(row.Count, 0);
        }
        EXPECT_EQ(listed, keys) << code;
    }
}

TEST(SumFamily, ValuesOfFiveNumbers) {
    struct TCase {
        std::string Code;
        TCombRec Comb;
        int32_t Value;
    };
    // CombinationValue does not clamp to the 1..50 range: five 255s give 1275. S2T3 does not
    // depend on order. {0, 7, 7, 14, 200} gives 0+7 for each 7 and 7+7=14, so 3. {128, 128, 0,
    // 255, 1} gives 128+0 for each 128, so 2.
    const std::vector<TCase> cases = {
        {"SUMS", {{1, 2, 3, 4, 5}}, 15},
        {"SUMS", {{46, 47, 48, 49, 50}}, 240},
        {"SUMS", {{255, 255, 255, 255, 255}}, 1275},
        {"SUM1", {{10, 15, 16, 19, 20}}, 1},  // 80
        {"SUM1", {{10, 15, 16, 19, 19}}, 0},  // 79
        {"SUM1", {{30, 31, 34, 40, 40}}, 1},  // 175
        {"SUM1", {{30, 31, 34, 40, 41}}, 0},  // 176
        {"SUM2", {{10, 15, 16, 19, 30}}, 1},  // 90
        {"SUM3", {{10, 15, 16, 19, 38}}, 0},  // 98
        {"SUM3", {{10, 15, 16, 19, 39}}, 1},  // 99
        {"SUME", {{1, 3, 5, 7, 9}}, 0},
        {"SUME", {{2, 3, 4, 5, 250}}, 256},
        {"SUMP", {{1, 4, 6, 8, 10}}, 1},
        {"SUMP", {{2, 3, 5, 47, 49}}, 57},
        {"S2T3", {{1, 2, 3, 4, 5}}, 4},
        {"S2T3", {{1, 3, 9, 27, 50}}, 0},
        {"S2T3", {{5, 4, 3, 2, 1}}, 4},
        {"S2T3", {{0, 0, 0, 0, 0}}, 30},
        {"S2T3", {{0, 7, 7, 14, 200}}, 3},
        {"S2T3", {{128, 128, 0, 255, 1}}, 2},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        // Every member tested here is expected to be a TCustomGraphStat, or the reference cast
        // throws.
        EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*stat).CombinationValue(c.Comb, 0, 0, false), c.Value)
            << c.Code << " " << CombToText(c.Comb);
    }
}

TEST(SumFamily, PeriodsOfARepeatedSum) {
    // Sum 20 in the draws numbered 100, 107 and 110.
    TDrawsArray draws;
    // The other draws sum to 40, so only draws 100, 107 and 110 have sum 20.
    for (int number = 100; number <= 110; ++number)
        draws.push_back(number == 100 || number == 107 || number == 110 ? MakeDraw(number, {1, 2, 3, 4, 10})
                                                                        : MakeDraw(number, {1, 2, 3, 4, 30}));
    TStatsFixture f(draws);
    const auto stat = f.Create("SUMS");
    // Eleven draws with offset 3 from the newest end the window at index 7, which is draw 107. The
    // assertion guards that reading.
    const TStatWindow to107 = StatWindow(11, 3, 11);
    ASSERT_EQ(f.Draws()[to107.Last].Number, 107);
    const TWindowPassResult first = RunWindowPass(*stat, to107, false);
    const TStatDraw& twice = first.Rows[first.Rows.Find(TStatKey::OfHalves(20))];
    EXPECT_EQ(twice.Count, 2);
    EXPECT_EQ(twice.LastDraw, 107);
    // Depth 1 because the window's last draw itself had the value. The single period is 107 - 100
    // = 7.
    EXPECT_EQ(twice.Depth, 1);
    EXPECT_EQ(twice.PeriodMin, 7);
    EXPECT_EQ(twice.PeriodMax, 7);

    const TWindowPassResult all = RunWindowPass(*stat, StatWindow(11, 0, 11), false);
    const TStatDraw& thrice = all.Rows[all.Rows.Find(TStatKey::OfHalves(20))];
    EXPECT_EQ(thrice.Count, 3);
    // Over the whole archive the periods are 107 - 100 = 7 and 110 - 107 = 3.
    EXPECT_EQ(thrice.PeriodMin, 3);
    EXPECT_EQ(thrice.PeriodMax, 7);
    // Sum 15 never occurs but still has a row, because SUMS lists every sum in advance. Its count,
    // depth and last draw all stay 0.
    const TStatDraw& never = all.Rows[all.Rows.Find(TStatKey::OfHalves(15))];
    EXPECT_EQ(never.Count, 0);
    EXPECT_EQ(never.Depth, 0);
    EXPECT_EQ(never.LastDraw, 0);
}

// Draws numbered from 1 whose main numbers give the sums wanted (each sum 15..240).
TDrawsArray DrawsWithSums(std::initializer_list<int> sums) {
    TDrawsArray draws;
    for (int sum : sums) {
        // 1, 2, 3, 4 and the rest, or larger numbers spread over the five.
        std::array<int, 5> nums = {1, 2, 3, 4, sum - 10};
        if (nums[4] > 50) {
            // Larger sums are spread over five consecutive-ish numbers. For 120: base = 22, giving
            // 22, 23, 24, 25 and 120 - 88 - 6 = 26, whose total is 120 again, since 4·base + 6
            // cancels.
            const int base = (sum - 10) / 5;
            nums = {base, base + 1, base + 2, base + 3, sum - 4 * base - 6};
        }
        draws.push_back(
            MakeDraw(static_cast<int>(draws.size()) + 1, {nums[0], nums[1], nums[2], nums[3], nums[4]}));
        // This verifies each constructed draw really has the wanted sum.
        EXPECT_EQ(SumOf(NumbersOf(draws.back(), false)), sum);
    }
    return draws;
}

std::vector<std::pair<std::string, int>> TextsAndCounts(const TCustomStat& stat, const TStatDrawArray& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const TStatDraw& row : rows) out.push_back({stat.ValueText(row), row.Count});
    return out;
}

// First block: sums 100, 120, 100, 95, 100 with the last draw as reference, sum 100. Draws 2 and 4
// follow a 100 and change by +20 and -5. Draw 1 has Prev 0 and does not count.
TEST(SumFamily, ChangeMembersInAFabricatedArchive) {
    {
        // Reference sum 100: draws 2 and 4 follow a draw with that sum.
        TStatsFixture f(DrawsWithSums({100, 120, 100, 95, 100}));
        const auto sumc = f.Create("SUMC");
        const TWindowPassResult pass = RunWindowPass(*sumc, StatWindow(5, 0, 5), false);
        EXPECT_EQ(TextsAndCounts(*sumc, pass.Rows),
                  (std::vector<std::pair<std::string, int>>{{"+20 : 100 + 20 = 120", 1},
                                                            {"- 05 : 100 - 05 = 95", 1}}));
        const auto sumt = f.Create("SUMT");
        // "=" has count 0 but is still listed, because SUMT lists its three directions in advance.
        EXPECT_EQ(TextsAndCounts(*sumt, RunWindowPass(*sumt, StatWindow(5, 0, 5), false).Rows),
                  (std::vector<std::pair<std::string, int>>{{"=", 0}, {"+", 1}, {"-", 1}}));
        // A reference sum (95, one draw back) that no earlier draw had: no rows, the three
        // directions still listed.
        EXPECT_TRUE(RunWindowPass(*sumc, StatWindow(5, 1, 5), false).Rows.empty());
        EXPECT_EQ(TextsAndCounts(*sumt, RunWindowPass(*sumt, StatWindow(5, 1, 5), false).Rows),
                  (std::vector<std::pair<std::string, int>>{{"=", 0}, {"+", 0}, {"-", 0}}));
    }
    {
        // Reference sum 120: a draw counts when its predecessor's sum is 98..142.
        TStatsFixture f(DrawsWithSums({97, 110, 98, 103, 142, 150, 143, 160, 120}));
        const auto sumv = f.Create("SUMV");
        TWindowPassResult pass = RunWindowPass(*sumv, StatWindow(9, 0, 9), false);
        // Sorting gives a fixed order to compare with.
        SortStatRows(pass.Rows);
        EXPECT_EQ(TextsAndCounts(*sumv, pass.Rows), (std::vector<std::pair<std::string, int>>{
                                                        {"+05", 1}, {"+08", 1}, {"+39", 1}, {"- 12", 1}}));
    }
}

// Every combination's flag against a rule on its sum.
void ExpectFilterBySum(const TStatFilter& filter, const std::function<bool(int)>& matches,
                       const std::string& what) {
    const TCombsArray& combs = AllCombinations();
    std::vector<uint8_t> flags(combs.size());
    // MatchBlock writes one flag per combination in a single call.
    filter.MatchBlock(combs.data(), combs.size(), flags.data());
    size_t matched = 0;
    for (size_t i = 0; i < combs.size(); ++i) {
        const int sum = NumbersSum(combs[i].Nums);
        ASSERT_EQ(flags[i] != 0, matches(sum)) << what << " " << CombToText(combs[i]);
        matched += flags[i];
    }
    // At least one combination must match, so a filter that matches nothing cannot pass unnoticed.
    EXPECT_GT(matched, 0u) << what;
}

TEST(SumFamily, SumRangeFilterTakesTheBandOrTheRest) {
    TStatsFixture f;
    const auto sum2 = f.Create("SUM2");
    const auto band = [](int s) { return s >= 90 && s <= 165; };
    const auto rest = [&](int s) { return !band(s); };
    // Key 0 of SUM2 stands for sums outside 90..165, and key 1 for the band. The test expects both
    // keys selected to give the band alone, and no selection to give the rest.
    ExpectFilterBySum(TStatFilter(*sum2, RowsOf({TStatKey::Of(0)}), 0, false, false), rest, "rest");
    ExpectFilterBySum(TStatFilter(*sum2, RowsOf({TStatKey::Of(1)}), 0, false, false), band, "band");
    ExpectFilterBySum(TStatFilter(*sum2, RowsOf({TStatKey::Of(0), TStatKey::Of(1)}), 0, false, false), band,
                      "both");
    ExpectFilterBySum(TStatFilter(*sum2, {}, 0, false, false), rest, "none");
}

// The window's last draw has the sum 120 (30, 10, 20, 50, 10 in drawn order).
TEST(SumFamily, ChangeFiltersAgainstTheReferenceDraw) {
    TStatsFixture f(
        {MakeDraw(1, {1, 2, 3, 4, 5}), MakeDraw(2, {30, 10, 20, 50, 10}), MakeDraw(3, {6, 7, 8, 9, 11})});
    // Index 1 is the draw with sum 120.
    const int last = 1;
    const auto sumv = f.Create("SUMV");
    // The true argument is given here and not for the others. Differences of ±5 from 120 are
    // expected to pass 125 and 115.
    const TStatFilter aroundRef(*sumv, RowsOf({Signed(5), Signed(-5)}), last, true, false);
    const auto sumt = f.Create("SUMT");
    const TStatFilter up(*sumt, RowsOf({Signed(1)}), last, false, false);
    // With the last flag true, "same" is expected to pass only sum 120.
    const TStatFilter same(*sumt, RowsOf({Signed(0)}), last, false, true);
    const auto sumc = f.Create("SUMC");
    // The expected matches are 130 and 127, the second halves of both keys, even though the second
    // key's first half is 90 and not the reference sum 120.
    const TStatFilter nextSums(*sumc, RowsOf({TStatKey::OfHalves(120, 130), TStatKey::OfHalves(90, 127)}),
                               last, false, false);
    // The filters read the reference draw once, when they were made: a later change of the
    // archive does not reach them.
    f.Draws()[last] = MakeDraw(2, {1, 2, 3, 4, 5});
    ExpectFilterBySum(
        aroundRef, [](int s) { return s == 125 || s == 115; }, "SUMV");
    ExpectFilterBySum(
        up, [](int s) { return s > 120; }, "SUMT up");
    ExpectFilterBySum(
        same, [](int s) { return s == 120; }, "SUMT same");
    ExpectFilterBySum(
        nextSums, [](int s) { return s == 130 || s == 127; }, "SUMC");
}

TEST(SumFamily, GraphValues) {
    TStatsFixture f(
        {MakeDraw(1, {1, 2, 3, 4, 5}), MakeDraw(2, {30, 10, 20, 50, 10}), MakeDraw(3, {6, 7, 8, 9, 11})});
    // The three draws sum to 15, 120 and 41.
    const TCombRec comb{{10, 20, 30, 40, 50}};  // sum 150
    struct TCase {
        std::string Code;
        int Index;
        int32_t CombValue;
        std::vector<int32_t> DrawValues;  // draws 0..2
    };
    // SUMC uses the predecessor of the index: at index 1 it is 150 - 15, and at index 0 there is
    // none, so 150 - 0. The draw values are 15 - 0, 120 - 15 and 41 - 120. For SUMT at index 2,
    // 150 is above 120. For SUME, draw 1 is all even (120), while draw 2 has only 6 and 8 even
    // (14).
    const std::vector<TCase> cases = {
        {"SUMS", 1, 150, {15, 120, 41}},  {"SUM1", 1, 1, {0, 1, 0}},  {"SUMC", 1, 150 - 15, {15, 105, -79}},
        {"SUMC", 0, 150, {15, 105, -79}}, {"SUMT", 2, 1, {1, 1, -1}}, {"SUME", 1, 150, {6, 120, 14}},
        {"S2T3", 1, 4, {4, 4, 0}},
    };
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
        EXPECT_EQ(graph.CombinationValue(comb, c.Index, 2, false), c.CombValue) << c.Code;
        EXPECT_EQ(GraphDrawValues(graph, StatWindow(3, 0, 3), true), c.DrawValues) << c.Code;
    }
    // SUMV is not a graph statistic, so the pointer cast yields null.
    EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("SUMV").get()), nullptr);
}

TEST(SumFamily, FullSetDistributions) {
    TStatsFixture f;
    // For each member, a full-set pass over blocks must equal the one-combination-at-a-time
    // result.
    for (const std::string& code : SumNormCodes) ExpectFullSetBlocksEqualOneByOne(f, code, AllCombinations());

    const TStatDrawArray sums = RunFullSetPass(*f.Create("SUMS"), AllCombinations());
    ASSERT_EQ(sums.size(), 226u);
    EXPECT_EQ(StatRowsTotals(sums).Total, FullCombsCount);
    EXPECT_EQ(sums[0].Count, 1);
    EXPECT_EQ(sums[225].Count, 1);
    // The map n → 51 - n turns a combination with sum s into one with sum 255 - s. Row i is sum 15
    // + i and row 225 - i is sum 240 - i, so their counts match.
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(sums[i].Count, sums[225 - i].Count);  // s and 255 - s
    int64_t inBand1 = 0;
    for (const TStatDraw& row : sums)
        if (row.Key.Half1() >= 80 && row.Key.Half1() <= 175) inBand1 += row.Count;
    const TStatDrawArray band1 = RunFullSetPass(*f.Create("SUM1"), AllCombinations());
    ASSERT_EQ(band1.size(), 2u);
    // SUM1's row for key 1 must hold exactly the combinations whose sum lies in 80..175.
    EXPECT_EQ(band1[1].Count, inBand1);

    // Exactly the values CanHaveValue allows occur, each key only once.
    for (const std::string& code : SumNormCodes) {
        const auto stat = f.Create(code);
        const TStatDrawArray rows = RunFullSetPass(*stat, AllCombinations());
        EXPECT_EQ(StatRowsTotals(rows).Total, FullCombsCount) << code;
        size_t allowed = 0;
        // The keys allowed among 0..1999 must be exactly the keys that occur, and each of them
        // only once.
        for (uint32_t v = 0; v < 2000; ++v) allowed += stat->CanHaveValue(TStatKey::OfHalves(v));
        EXPECT_EQ(rows.size(), allowed) << code;
        for (const TStatDraw& row : rows)
            EXPECT_TRUE(stat->CanHaveValue(row.Key)) << code << " " << row.Key.P1;
        // A key that copies the first row's P1 but sets another field is expected to be refused.
        EXPECT_FALSE(stat->CanHaveValue(TStatKey{rows[0].Key.P1, 0, 1, 0})) << code;
    }
    for (const std::string code : {"SUMC", "SUMV", "SUMT"})
        EXPECT_TRUE(RunFullSetPass(*f.Create(code), AllCombinations()).empty()) << code;
}

TEST(SumFamily, BlockFilterEqualsOneCombinationAtATime) {
    TStatsFixture f(RealDraws());
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string& code : SumCodes) {
        // Out-of-range and foreign keys are added, such as -1, 7, 300 and 1275, besides key 0.
        auto selections = TypicalSelections(f, code);
        selections.push_back(RowsOf({TStatKey::Of(0)}));
        selections.push_back(
            RowsOf({Signed(-1), Signed(7), TStatKey::OfHalves(300), TStatKey::OfHalves(1275)}));
        ExpectBlockFilterEqualsOneByOne(f, code, combs, selections);
    }
}

}  // namespace
}  // namespace quintela::test
