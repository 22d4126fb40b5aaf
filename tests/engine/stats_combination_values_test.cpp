// The combination-value members (KNM, KNS, KNP): the pairs, triples and quadruples of a
// draw's numbers against their rule written out independently, the examples of single draws
// in both orders, and what their filters keep of the full list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "kernel_test_lists.h"
#include "stats/stat_class_table.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

using TNums = std::array<int, 5>;
using TKeys = std::vector<TStatKey>;

TStatKey K(int p1, int p2 = 0, int p3 = 0, int p4 = 0) {
    return {static_cast<uint16_t>(p1), static_cast<uint16_t>(p2), static_cast<uint16_t>(p3),
            static_cast<uint16_t>(p4)};
}

struct TMemberRule {
    std::string Code;
    std::function<TKeys(const TNums&)> Keys;
};

std::vector<TMemberRule> Rules() {
    std::vector<TMemberRule> rules;
    for (int k = 2; k <= 4; ++k) {
        rules.push_back({"KNM" + std::to_string(k),
                         [k](const TNums& x) { return TupleKeys({x.begin(), x.end()}, k, true); }});
        rules.push_back({"KNS" + std::to_string(k),
                         [k](const TNums& x) { return TupleKeys({x.begin(), x.end()}, k, false); }});
        for (int from = 1; from + k - 1 <= 5; ++from)
            rules.push_back({"KNP" + std::to_string(k) + std::to_string(from), [k, from](const TNums& x) {
                                 return TupleKeys({x.begin() + from - 1, x.begin() + from - 1 + k}, k, false);
                             }});
    }
    return rules;
}

// The keys one draw gives, each as often as it is merged.
TKeys DrawKeys(const std::string& code, const TNums& x, bool sorted) {
    TStatsFixture f({MakeDraw(1, {x[0], x[1], x[2], x[3], x[4]})});
    const auto stat = f.Create(code);
    TStatDrawArray rows;
    TStatWork work;
    TLastValueArray lastValues;
    stat->AddDrawValues(0, 0, sorted, rows, work, lastValues);
    TKeys keys;
    for (const TStatDraw& row : rows)
        for (int c = 0; c < row.Count; ++c) keys.push_back(row.Key);
    return keys;
}

// How many combinations of the full list the filter keeps with these rows selected.
size_t KeptOfAll(TStatsFixture& f, const std::string& code, const TKeys& keys) {
    std::vector<TStatDraw> rows;
    for (const TStatKey& key : keys) rows.push_back(TStatDraw{.Key = key});
    const auto stat = f.Create(code);
    const TStatFilter filter(*stat, rows, static_cast<int>(f.Draws().size()) - 1, false, false);
    const TCombsArray& all = AllCombinations();
    std::vector<uint8_t> flags(all.size());
    filter.MatchBlock(all.data(), all.size(), flags.data());
    return static_cast<size_t>(std::count(flags.begin(), flags.end(), 1));
}

size_t CountOfAll(const std::function<bool(const TCombRec&)>& keep) {
    const TCombsArray& all = AllCombinations();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), keep));
}

// Window rows over the real archive in both orders, and each member's match of every key of
// combinations with numbers of any kind.
TEST(CombinationValues, EveryMemberFollowsItsRule) {
    TStatsFixture f(RealDraws());
    const auto mixed = MixedCombs(3000, 13);
    for (const TMemberRule& rule : Rules()) {
        ASSERT_GE(f.List().FindByCode(rule.Code), 0) << rule.Code;
        for (bool sorted : {false, true})
            ExpectWindowFollowsRule(f, rule.Code, NumbersRule(rule.Keys), 4, 300, sorted);
        const auto stat = f.Create(rule.Code);
        for (size_t i = 0; i < mixed.size(); i += 5) {
            const TNums x = {mixed[i].Nums[0], mixed[i].Nums[1], mixed[i].Nums[2], mixed[i].Nums[3], mixed[i].Nums[4]};
            for (const TStatKey& key : rule.Keys(x)) {
                const std::vector<TStatDraw> rows = RowsOf({key});
                const TStatSelection selection(rows);
                ASSERT_TRUE(stat->MatchesCombination(mixed[i], selection, 0, false, false)) << rule.Code << " " << i;
            }
        }
    }
}

struct TDrawCase {
    std::string Code;
    TNums Draw;
    bool Sorted;
    TKeys Expected;  // in merge order
};

TEST(CombinationValues, ValuesOfOneDraw) {
    const TNums sortedDraw = {27, 3, 44, 8, 15};
    const TDrawCase cases[] = {
        {"KNM2", sortedDraw, true,
         {K(3, 8), K(3, 15), K(3, 27), K(3, 44), K(8, 15), K(8, 27), K(8, 44), K(15, 27), K(15, 44), K(27, 44)}},
        {"KNS2", sortedDraw, true, {K(3, 8), K(8, 15), K(15, 27), K(27, 44)}},
        {"KNP23", sortedDraw, true, {K(15, 27)}},
        {"KNP42", sortedDraw, true, {K(8, 15, 27, 44)}},
        {"KNS4", sortedDraw, true, {K(3, 8, 15, 27), K(8, 15, 27, 44)}},
        {"KNM4", sortedDraw, true,
         {K(3, 8, 15, 27), K(3, 8, 15, 44), K(3, 8, 27, 44), K(3, 15, 27, 44), K(8, 15, 27, 44)}},
        {"KNS2", {30, 5, 17, 44, 2}, false, {K(30, 5), K(5, 17), K(17, 44), K(44, 2)}},
        {"KNP31", {30, 5, 17, 44, 2}, false, {K(30, 5, 17)}},
        {"KNS3", {30, 5, 17, 44, 2}, true, {K(2, 5, 17), K(5, 17, 30), K(17, 30, 44)}},
    };
    for (const TDrawCase& c : cases) {
        TKeys got = DrawKeys(c.Code, c.Draw, c.Sorted);
        TKeys expected = c.Expected;
        // Rows come out merged per key in first-met order; every key here is met once.
        EXPECT_EQ(got, expected) << c.Code << (c.Sorted ? " sorted" : " drawn");
    }
    // Every tuple of a draw is merged with period tracking: a key met twice in one draw has a
    // gap of 0.
    TStatsFixture f({MakeDraw(1, {5, 9, 1, 2, 3}), MakeDraw(4, {5, 9, 5, 9, 20})});
    const TWindowPassResult pass = RunWindowPass(*f.Create("KNS2"), StatWindow(2, 0, 2), false);
    const TStatDraw& pair = pass.Rows[pass.Rows.Find(K(5, 9))];
    EXPECT_EQ(pair.Count, 3);
    EXPECT_EQ(pair.PeriodMin, 0);
    EXPECT_EQ(pair.PeriodMax, 3);
}

// What a filter with one tuple selected keeps of the full list: for KNM the tuple anywhere in
// position order, for KNS only at neighbouring positions, for KNP only at its positions.
TEST(CombinationValues, FiltersKeepTheCombinationsWithTheTuple) {
    TStatsFixture f(RealDraws());
    auto has = [](const TCombRec& c, int a, int b) {
        return std::find(c.Nums, c.Nums + 5, a) != c.Nums + 5 && std::find(c.Nums, c.Nums + 5, b) != c.Nums + 5;
    };
    auto neighbours = [](const TCombRec& c, int a, int b) {
        for (int i = 0; i + 1 < 5; ++i)
            if (c.Nums[i] == a && c.Nums[i + 1] == b) return true;
        return false;
    };
    // 5 and 23 with any three of the other 48 numbers.
    EXPECT_EQ(KeptOfAll(f, "KNM2", {K(5, 23)}), 17296u);
    EXPECT_EQ(KeptOfAll(f, "KNM2", {K(5, 23), K(5, 24)}),
              CountOfAll([&](const TCombRec& c) { return has(c, 5, 23) || has(c, 5, 24); }));
    EXPECT_EQ(KeptOfAll(f, "KNS2", {K(5, 23)}), CountOfAll([&](const TCombRec& c) { return neighbours(c, 5, 23); }));
    EXPECT_LT(KeptOfAll(f, "KNS2", {K(5, 23)}), 17296u);
    // Combinations are ascending: a pair in descending order never matches.
    EXPECT_EQ(KeptOfAll(f, "KNM2", {K(30, 5)}), 0u);
    EXPECT_EQ(KeptOfAll(f, "KNS2", {K(30, 5)}), 0u);
    // Positions 2..5 exactly 8 15 27 44: the first number is one of 1..7.
    EXPECT_EQ(KeptOfAll(f, "KNP42", {K(8, 15, 27, 44)}), 7u);
    // At positions 1..4 instead, the fifth number is one of 45..50.
    EXPECT_EQ(KeptOfAll(f, "KNP41", {K(8, 15, 27, 44)}), 6u);
    EXPECT_EQ(KeptOfAll(f, "KNP41", {K(15, 8, 27, 44)}), 0u);
    EXPECT_EQ(KeptOfAll(f, "KNP23", {K(15, 27)}),
              CountOfAll([](const TCombRec& c) { return c.Nums[2] == 15 && c.Nums[3] == 27; }));
    // A selected key with more parts than the member's tuples matches nothing.
    EXPECT_EQ(KeptOfAll(f, "KNM2", {K(5, 23, 40)}), 0u);
}

TEST(CombinationValues, DescriptionsTextsAndRegistry) {
    TStatsFixture f;
    const auto knm3 = f.Create("KNM3");
    EXPECT_EQ(knm3->ValueText(TStatDraw{.Key = K(5, 23, 41)}), "5:23:41");
    EXPECT_EQ(f.Create("KNP42")->ValueText(TStatDraw{.Key = K(5, 23, 41, 48)}), "5:23:41:48");
    EXPECT_EQ(f.Create("KNS2")->ValueText(TStatDraw{.Key = K(5, 23)}), "5:23");
    EXPECT_EQ(knm3->TextToValue("5:23:41"), 0);
    EXPECT_FALSE(knm3->Class().IsSingleValue());
    EXPECT_FALSE(knm3->Class().HasNorm());
    EXPECT_FALSE(knm3->Class().IsGraph());
    EXPECT_EQ(knm3->Class().MethodFlags(), mfSorted);
    EXPECT_EQ(knm3->Class().GroupIndex(), 0);

    const struct {
        const char* Code;
        const char* Caption;
    } captions[] = {
        {"KNM2", "Сочетания из 2 чисел по всем числам тиража"},
        {"KNS4", "Сочетания из 4 соседних чисел тиража"},
        {"KNP21", "Сочетания из 2-х чисел тиража начиная с 1 позиции"},
        {"KNP33", "Сочетания из 3-х чисел тиража начиная с 3 позиции"},
        {"KNP42", "Сочетания из 4-х чисел тиража начиная с 2 позиции"},
    };
    for (const auto& c : captions) EXPECT_EQ(f.Create(c.Code)->Caption(), c.Caption) << c.Code;
    EXPECT_EQ(f.Create("KNP33")->Class().HelpCodeFormat(), "KNP3");

    // Registry order: KNM, KNS, then the positions; no KNP beyond its last position, no KNO.
    std::vector<std::string> codes;
    for (int i = 0; i < f.List().Count(); ++i) {
        const std::string code = f.List().Code(i);
        if (code.rfind("KN", 0) == 0) codes.push_back(code);
    }
    const std::vector<std::string> expected = {"KNM2",  "KNM3",  "KNM4",  "KNS2",  "KNS3",  "KNS4",
                                               "KNP21", "KNP22", "KNP23", "KNP24", "KNP31", "KNP32",
                                               "KNP33", "KNP41", "KNP42"};
    EXPECT_EQ(codes, expected);
    bool ascendingClassesKnown = false;
    for (const TRegisteredClass& registered : RegisteredClasses())
        if (std::string(registered.CodeFormat).rfind("KNO", 0) == 0) {
            ASSERT_NE(registered.Class, nullptr);
            EXPECT_FALSE(registered.Class->IsAvailable());
            ascendingClassesKnown = true;
        }
    EXPECT_TRUE(ascendingClassesKnown);
}

// The member never offered still answers by its rule: tuples of the numbers in ascending
// order, through the block filter as well.
TEST(CombinationValues, AscendingTuplesOfTheClassNotOffered) {
    TStatsFixture f;
    const TStatClass* kno2 = nullptr;
    for (const TRegisteredClass& registered : RegisteredClasses())
        if (std::string(registered.CodeFormat) == "KNO2") kno2 = registered.Class;
    ASSERT_NE(kno2, nullptr);
    const auto stat = kno2->Create(f.List(), 0);
    TCombRec comb{};
    const uint8_t nums[5] = {30, 5, 17, 44, 2};
    std::copy(nums, nums + 5, comb.Nums);
    const std::vector<TStatDraw> rows = RowsOf({K(2, 30)});
    const TStatSelection selection(rows);
    EXPECT_TRUE(stat->MatchesCombination(comb, selection, 0, false, false));
    const std::vector<TStatDraw> descending = RowsOf({K(30, 5)});
    EXPECT_FALSE(stat->MatchesCombination(comb, TStatSelection(descending), 0, false, false));
    stat->PrepareFilter(selection);
    const std::vector<TCombRec> combs = MixedCombs(500, 3);
    std::vector<uint8_t> flags(combs.size());
    stat->MatchCombinationBlock(combs.data(), combs.size(), flags.data(), selection, 0, false, false);
    for (size_t i = 0; i < combs.size(); ++i)
        ASSERT_EQ(flags[i] != 0, stat->MatchesCombination(combs[i], TStatSelection(rows), 0, false, false)) << i;
}

}  // namespace
}  // namespace quintela::test
