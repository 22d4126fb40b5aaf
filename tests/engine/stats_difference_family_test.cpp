/*
 * Tests the five difference members, which read the gaps between neighbouring numbers of a draw,
 * in drawn or ascending order, and turn them into values: every gap, the largest gap, the spread,
 * each distinct gap with its count, or the highest such count. Rules restates each value rule
 * independently, so window passes over the real archive can be checked against it. Single draws
 * and combinations are then traced by hand, and texts, registry entries and listed values are
 * compared to fixed expectations. The full list gives closed-form distributions, and the block
 * forms of the pass and of the filter are compared with one combination at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/text_forms.h"
#include "stats/families/difference_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

// The members every full-set and block-filter check runs over.
const std::vector<std::string> DiffCodes = {"DIFA", "DIFM", "DIFD", "DIFO", "DIFK"};

// Absolute differences of the four neighbouring pairs in the order given. Drawn order 3 48 10 20
// 30 gives 45 38 10 10, while its ascending form 3 10 20 30 48 gives 7 10 10 18.
std::vector<int> Gaps(const std::array<int, 5>& n) {
    std::vector<int> gaps;
    for (int i = 0; i + 1 < 5; ++i) gaps.push_back(std::abs(n[i + 1] - n[i]));
    return gaps;
}

// Each distinct gap with how often it occurs, in the order the gaps are first met.
std::vector<std::pair<int, int>> GapPairs(const std::array<int, 5>& n) {
    // With at most four gaps, a linear search is enough. Gaps 1 2 1 2 become (1,2) then (2,2),
    // since 1 is met first.
    std::vector<std::pair<int, int>> pairs;
    for (int gap : Gaps(n)) {
        auto it = std::find_if(pairs.begin(), pairs.end(), [gap](const auto& p) { return p.first == gap; });
        if (it == pairs.end())
            pairs.push_back({gap, 1});
        else
            ++it->second;
    }
    return pairs;
}

TStatKey Single(int v) { return TStatKey::Of(static_cast<uint16_t>(v)); }

// Built once and kept for every test; each entry pairs a member code with its value rule.
const std::vector<std::pair<std::string, TDrawRule>>& Rules() {
    static const std::vector<std::pair<std::string, TDrawRule>> rules = {
        {"DIFA",
         [](const TDrawsArray& draws, int index, int, bool sorted) {
             std::vector<TRuleValue> values;
             for (int gap : Gaps(NumbersOf(draws[index], sorted)))
                 values.push_back({Single(gap), values.empty()});
             return values;
         }},
        {"DIFM", NumbersRule([](const auto& n) {
             const std::vector<int> gaps = Gaps(n);
             // Taken in the order given, so it changes with sorting, unlike DIFD below.
             return std::vector{Single(*std::max_element(gaps.begin(), gaps.end()))};
         })},
        {"DIFD", NumbersRule([](const auto& n) {
             // Spread of the five numbers, the same in either order.
             return std::vector{
                 Single(*std::max_element(n.begin(), n.end()) - *std::min_element(n.begin(), n.end()))};
         })},
        {"DIFO", NumbersRule([](const auto& n) {
             std::vector<TStatKey> keys;
             for (const auto& [gap, count] : GapPairs(n))
                 keys.push_back(TStatKey{static_cast<uint16_t>(gap), static_cast<uint16_t>(count), 0, 0});
             return keys;
         })},
        {"DIFK", NumbersRule([](const auto& n) {
             // Ranges over 1..4, and is 4 only when all four gaps are equal.
             int most = 0;
             for (const auto& pair : GapPairs(n)) most = std::max(most, pair.second);
             return std::vector{Single(most)};
         })},
    };
    return rules;
}

// Offsets 0 and 37 check windows that end at different draws, in both orders.
TEST(DifferenceFamily, WindowRowsFollowTheValueRules) {
    TStatsFixture f(RealDraws());
    for (const auto& [code, rule] : Rules())
        for (bool sorted : {false, true})
            for (int offset : {0, 37}) ExpectWindowFollowsRule(f, code, rule, offset, 400, sorted);
}

TEST(DifferenceFamily, SortedDrawsChangeOnlyTheOrderDependentMembers) {
    TStatsFixture f(RealDraws());
    const TStatWindow window = StatWindow(static_cast<int>(f.Draws().size()), 0, 300);
    // Rows are sorted so the two passes compare by key and count, whatever order they merged in.
    auto counts = [&](const std::string& code, bool sorted) {
        std::vector<std::pair<uint64_t, int>> out;
        TStatDrawArray rows = RunWindowPass(*f.Create(code), window, sorted).Rows;
        SortStatRows(rows);
        for (const TStatDraw& row : rows) out.push_back({row.Key.Ordinal(), row.Count});
        return out;
    };
    // The spread ignores order; DIFK is asserted neither way.
    EXPECT_EQ(counts("DIFD", false), counts("DIFD", true));
    for (const std::string code : {"DIFA", "DIFM", "DIFO"})
        EXPECT_NE(counts(code, false), counts(code, true)) << code;
}

TEST(DifferenceFamily, ValuesOfFiveNumbers) {
    struct TCase {
        std::string Code;
        TCombRec Comb;
        int32_t Value;
    };
    // The numbers are read as given, not sorted. Values 0 and 255 cover the byte range: 255 0 255
    // 0 255 has four gaps of 255, so DIFM is 255 and DIFK is 4.
    const std::vector<TCase> cases = {
        {"DIFM", {{1, 2, 3, 4, 5}}, 1},         {"DIFM", {{3, 48, 10, 20, 30}}, 45},  // drawn order: 48 - 3
        {"DIFM", {{255, 0, 255, 0, 255}}, 255}, {"DIFD", {{3, 48, 10, 20, 30}}, 45},
        {"DIFD", {{1, 2, 3, 4, 5}}, 4},         {"DIFD", {{7, 7, 7, 7, 7}}, 0},
        {"DIFD", {{0, 255, 9, 9, 9}}, 255},     {"DIFK", {{3, 7, 11, 15, 30}}, 3},
        {"DIFK", {{1, 3, 7, 15, 31}}, 1},       {"DIFK", {{1, 2, 3, 4, 5}}, 4},
        {"DIFK", {{1, 2, 4, 5, 7}}, 2},      // 1, 2, 1, 2
        {"DIFK", {{10, 12, 10, 12, 9}}, 3},  // 2, 2, 2, 3
        {"DIFK", {{255, 0, 255, 0, 255}}, 4},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*stat).CombinationValue(c.Comb, 0, 0, false), c.Value)
            << c.Code << " " << CombToText(c.Comb);
    }
}

// Keeps only rows met at least once, in the row order of the pass.
std::vector<std::pair<std::string, int>> TextsAndCounts(const TCustomStat& stat, const TStatDrawArray& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const TStatDraw& row : rows)
        if (row.Count > 0) out.push_back({stat.ValueText(row), row.Count});
    return out;
}

TEST(DifferenceFamily, RowsOfOneDraw) {
    struct TCase {
        std::string Code;
        std::vector<int> Nums;
        std::vector<std::pair<std::string, int>> Rows;  // rows met, in list order
    };
    // For DIFA, 3 48 10 20 30 has gaps 45 38 10 10, so 10 counts twice and rows come out ascending
    // by value.
    const std::vector<TCase> cases = {
        {"DIFO", {3, 7, 11, 15, 30}, {{"4 x 3", 1}, {"15 x 1", 1}}},
        {"DIFO", {1, 3, 7, 15, 31}, {{"2 x 1", 1}, {"4 x 1", 1}, {"8 x 1", 1}, {"16 x 1", 1}}},
        {"DIFO", {1, 2, 4, 5, 7}, {{"1 x 2", 1}, {"2 x 2", 1}}},
        {"DIFA", {1, 2, 3, 4, 5}, {{"1", 4}}},
        {"DIFA", {3, 48, 10, 20, 30}, {{"10", 2}, {"38", 1}, {"45", 1}}},
        {"DIFM", {3, 48, 10, 20, 30}, {{"45", 1}}},
        {"DIFK", {3, 7, 11, 15, 30}, {{"3", 1}}},
    };
    for (const TCase& c : cases) {
        TStatsFixture f({MakeDraw(1, {c.Nums[0], c.Nums[1], c.Nums[2], c.Nums[3], c.Nums[4]})});
        const auto stat = f.Create(c.Code);
        EXPECT_EQ(TextsAndCounts(*stat, RunWindowPass(*stat, StatWindow(1, 0, 1), false).Rows), c.Rows)
            << c.Code;
    }
}

TEST(DifferenceFamily, OnlyTheFirstDifferenceTracksPeriods) {
    // Draws numbered 10 and 13, so the only period between them is 3.
    TStatsFixture f({MakeDraw(10, {1, 2, 3, 4, 5}), MakeDraw(13, {1, 2, 3, 4, 5})});
    const TWindowPassResult difa = RunWindowPass(*f.Create("DIFA"), StatWindow(2, 0, 2), false);
    const TStatDraw& one = difa.Rows[difa.Rows.Find(Single(1))];
    // Four gaps of 1 in each of the two draws.
    EXPECT_EQ(one.Count, 8);
    EXPECT_EQ(one.LastDraw, 13);
    EXPECT_EQ(one.Depth, 1);
    EXPECT_EQ(one.PeriodMin, 3);  // a gap of 0 within a draw would have been taken if tracked
    EXPECT_EQ(one.PeriodMax, 3);
    // Both draws give the single key (1,4), so it is met twice with the period 3 between them.
    const TWindowPassResult difo = RunWindowPass(*f.Create("DIFO"), StatWindow(2, 0, 2), false);
    ASSERT_EQ(difo.Rows.size(), 1u);
    EXPECT_EQ(difo.Rows[0].Count, 2);
    EXPECT_EQ(difo.Rows[0].PeriodMin, 3);
}

TEST(DifferenceFamily, ValueTextsAndParsing) {
    struct TCase {
        std::string Code;
        TStatKey Key;
        std::string Text;
        int32_t Parsed;  // ParseValue(Text)
        int32_t Typed;   // TextToValue(Text): only single-value members read a value
    };
    const std::vector<TCase> cases = {
        {"DIFA", Single(7), "7", 7, 7}, {"DIFM", Single(49), "49", 49, 49},
        {"DIFD", Single(4), "4", 4, 4}, {"DIFO", TStatKey{4, 3, 0, 0}, "4 x 3", 0, 0},
        {"DIFK", Single(3), "3", 3, 3},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        TStatDraw row;
        row.Key = c.Key;
        EXPECT_EQ(stat->ValueText(row), c.Text) << c.Code;
        EXPECT_EQ(stat->ParseValue(c.Text), c.Parsed) << c.Code;
        EXPECT_EQ(stat->TextToValue(c.Text), c.Typed) << c.Code;
    }
    // ParseValue reads a plain number for DIFO, though its own text "4 x 3" parses to 0.
    EXPECT_EQ(f.Create("DIFO")->ParseValue("12"), 12);
}

TEST(DifferenceFamily, RegistryEntriesAndListedValues) {
    TStatsFixture f;
    const TStatList& list = f.List();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Code(i).rfind("DIF", 0) == 0) {
            names.push_back(list.DisplayName(i, true));
            EXPECT_EQ(list.GroupIndex(i), 2);
        }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "{ dif } Все разности между соседними позициями [ SN ]",
                         "{ dif } Максимальная разность между соседними позициями [ SNG ]",
                         "{ dif } Разность между минимальным и максимальным числом [ NG ]",
                         "{ dif } Одинаковые разности между соседними позициями [ SN ]",
                         "{ dif } Количество одинаковых разностей между соседними позициями [ SNG ]",
                     }));
    // DIFA is registered directly after S2T3.
    EXPECT_EQ(f.EntryOf("S2T3") + 1, f.EntryOf("DIFA"));

    std::vector<TStatKey> toFortyNine;
    for (int d = 1; d <= 49; ++d) toFortyNine.push_back(Single(d));
    // AddAllValues lists 1..49 for the three single-gap members, nothing for DIFO, and the four
    // possible counts for DIFK.
    const std::vector<std::pair<std::string, std::vector<TStatKey>>> listed = {
        {"DIFA", toFortyNine},
        {"DIFM", toFortyNine},
        {"DIFD", toFortyNine},
        {"DIFO", {}},
        {"DIFK", {Single(1), Single(2), Single(3), Single(4)}},
    };
    for (const auto& [code, keys] : listed) {
        TStatDrawArray rows;
        f.Create(code)->AddAllValues(0, rows);
        std::vector<TStatKey> got;
        for (const TStatDraw& row : rows) got.push_back(row.Key);
        EXPECT_EQ(got, keys) << code;
    }
}

TEST(DifferenceFamily, GraphValuesFollowTheOrderOfTheDraw) {
    // The second draw is already ascending and gives 1, 4, 4 in either order.
    TStatsFixture f({MakeDraw(1, {3, 48, 10, 20, 30}), MakeDraw(2, {1, 2, 3, 4, 5})});
    const TStatWindow window = StatWindow(2, 0, 2);
    auto values = [&](const std::string& code, bool sorted) {
        return GraphDrawValues(dynamic_cast<TCustomGraphStat&>(*f.Create(code)), window, sorted);
    };
    EXPECT_EQ(values("DIFM", false), (std::vector<int32_t>{45, 1}));
    // Sorted, the first draw has gaps 7 10 10 18, so its largest gap drops from 45 to 18.
    EXPECT_EQ(values("DIFM", true), (std::vector<int32_t>{18, 1}));
    EXPECT_EQ(values("DIFD", false), (std::vector<int32_t>{45, 4}));
    EXPECT_EQ(values("DIFD", true), (std::vector<int32_t>{45, 4}));
    // Both 45 38 10 10 and 7 10 10 18 have one gap met twice, so the value stays 2.
    EXPECT_EQ(values("DIFK", false), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(values("DIFK", true), (std::vector<int32_t>{2, 4}));
}

TEST(DifferenceFamily, FilterMatchesOnlyWholeValues) {
    struct TCase {
        std::string Code;
        std::vector<TStatDraw> Selected;
        TCombRec Comb;
        bool Matches;
    };
    // DIFO must match gap and count together: 2 occurs three times, so (2,3) matches and (2,2)
    // does not. DIFD here is 12 - 1 = 11.
    const TCombRec twosAndFive{{1, 3, 5, 10, 12}};  // gaps 2, 2, 5, 2
    const std::vector<TCase> cases = {
        {"DIFO", RowsOf({TStatKey{2, 3, 0, 0}}), twosAndFive, true},
        {"DIFO", RowsOf({TStatKey{2, 2, 0, 0}}), twosAndFive, false},
        {"DIFO", RowsOf({TStatKey{5, 1, 0, 0}}), twosAndFive, true},
        {"DIFO", RowsOf({Single(5)}), twosAndFive, false},
        {"DIFA", RowsOf({Single(5)}), twosAndFive, true},
        {"DIFA", RowsOf({TStatKey{5, 1, 0, 0}}), twosAndFive, true},  // only P1 is asked
        {"DIFA", RowsOf({Single(3)}), twosAndFive, false},
        {"DIFM", RowsOf({Single(2)}), twosAndFive, false},
        {"DIFM", RowsOf({Single(5)}), twosAndFive, true},
        {"DIFD", RowsOf({Single(11)}), twosAndFive, true},
        {"DIFK", RowsOf({Single(3)}), twosAndFive, true},
        {"DIFK", RowsOf({Single(2)}), twosAndFive, false},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        const TStatFilter filter(*stat, c.Selected, 0, false, false);
        // Starts at 9 so a block call that leaves the flag unwritten fails against both 1 and 0.
        uint8_t flag = 9;
        filter.MatchBlock(&c.Comb, 1, &flag);
        EXPECT_EQ(filter.Matches(c.Comb), c.Matches) << c.Code;
        EXPECT_EQ(flag, c.Matches ? 1 : 0) << c.Code;
    }
}

int64_t Choose(int n, int k) {
    // Out-of-range k gives 0, so formulas may pass any k.
    if (k < 0 || k > n) return 0;
    int64_t c = 1;
    // The running product after step i is C(n-k+i, i), so each division is exact. For Choose(5,2):
    // 1*4/1 = 4, then 4*5/2 = 10.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

TEST(DifferenceFamily, FullSetDistributions) {
    TStatsFixture f;
    // The block pass forms must agree with the one-by-one pass on the whole list.
    for (const std::string& code : DiffCodes) ExpectFullSetBlocksEqualOneByOne(f, code, AllCombinations());

    auto countsOf = [&](const std::string& code) {
        std::map<uint64_t, int64_t> counts;
        const auto stat = f.Create(code);
        for (const TStatDraw& row : RunFullSetPass(*stat, AllCombinations())) {
            // Every value the full list produces must be one the member says it can have.
            EXPECT_TRUE(stat->CanHaveValue(row.Key)) << code << " " << stat->ValueText(row);
            counts[row.Key.Ordinal()] = row.Count;
        }
        return counts;
    };
    // A gap d at a given position: the other numbers are any 4 of 50 - d once the gap is closed.
    const auto difa = countsOf("DIFA");
    // The largest neighbouring gap in an ascending combination of 50 numbers is 50 - 1 - 3 = 46.
    // For d = 46 the formula gives 4*C(4,4) = 4, for example 1 47 48 49 50.
    ASSERT_EQ(difa.size(), 46u);
    for (int d = 1; d <= 46; ++d) EXPECT_EQ(difa.at(Single(d).Ordinal()), 4 * Choose(50 - d, 4)) << d;
    // Spread s: 50 - s places for the smallest number, the three middle ones among s - 1.
    const auto difd = countsOf("DIFD");
    // Spreads run from 4, five consecutive numbers with 46 starts, up to 49.
    ASSERT_EQ(difd.size(), 46u);
    for (int s = 4; s <= 49; ++s) EXPECT_EQ(difd.at(Single(s).Ordinal()), (50 - s) * Choose(s - 1, 3)) << s;

    const auto difm = countsOf("DIFM");
    const auto difk = countsOf("DIFK");
    const auto difo = countsOf("DIFO");
    int64_t total = 0, multiplied = 0, largestThree = 0;
    for (const auto& [ordinal, count] : difm) total += count;
    // DIFM gives exactly one row per combination, so its counts sum to the size of the list.
    EXPECT_EQ(total, FullCombsCount);
    for (const auto& [ordinal, count] : difo) {
        const TStatKey key = TStatKey::FromOrdinal(ordinal);
        multiplied += key.P2 * count;
        if (key.P2 == 3) largestThree += count;
    }
    EXPECT_EQ(multiplied, 4 * int64_t{FullCombsCount});  // every gap in exactly one pair
    ASSERT_EQ(difk.size(), 4u);
    EXPECT_EQ(difk.at(Single(3).Ordinal()), largestThree);  // three equal gaps and a fourth other one
    int64_t progressions = 0;  // four equal gaps d: 50 - 4d numbers to start from
    // d stops at 12 because 4*12 = 48 < 50; d = 12 leaves 2 starts, 1 and 2.
    for (int d = 1; 4 * d < 50; ++d) progressions += 50 - 4 * d;
    EXPECT_EQ(difk.at(Single(4).Ordinal()), progressions);
}

TEST(DifferenceFamily, BlockFilterEqualsOneCombinationAtATime) {
    TStatsFixture f(RealDraws());
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string& code : DiffCodes) {
        auto selections = TypicalSelections(f, code);
        // Added keys at the edges: values 0 and 255, a zero first part, and two-part keys offered
        // to single-value members. The combinations also hold zero, large and repeated numbers.
        selections.push_back(RowsOf({TStatKey{2, 2, 0, 0}, TStatKey{0, 4, 0, 0}, TStatKey{255, 1, 0, 0},
                                     Single(0), Single(255), Single(4)}));
        ExpectBlockFilterEqualsOneByOne(f, code, combs, selections);
    }
}

}  // namespace
}  // namespace quintela::test
