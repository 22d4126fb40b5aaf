// The shredding family (SHR1..SHR3): values from the user's formulas over a draw and the
// draws before it, in the window, the full set, the filter and the graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "kernel_test_lists.h"
#include "stats/families/shredding_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

using TNumbers = std::array<int, 5>;

// Formula `index` (1..3) of the registry's settings; the entries' captions follow on Build.
void SetFormula(TStatsFixture& f, int index, const std::string& formula, int places) {
    // Index is 1-based while the settings array is 0-based. Places is narrowed to uint8_t, so
    // tests can pass 0 or 9.
    f.List().Settings().Shredding().Formulas[static_cast<size_t>(index - 1)] = {formula,
                                                                                static_cast<uint8_t>(places)};
    f.List().Build();
}

// Out-of-range indices give all zeros, which is how draws before the first draw, and before index
// 0, are valued.
TNumbers DrawNumbers(const TDrawsArray& draws, int index, bool sorted) {
    if (index < 0 || index >= static_cast<int>(draws.size())) return {};
    return NumbersOf(draws[index], sorted);
}

// floor(num * 10^places / den) mod 10^places for num >= 0, den > 0; 0 for den = 0.
uint32_t Digits(int64_t num, int64_t den, int places) {
    if (den == 0) return 0;
    int64_t scale = 1;
    // places above 9 would not fit a uint32_t result; the tests use 0 to 5 and 9.
    for (int i = 0; i < places; ++i) scale *= 10;
    // The modulo drops the whole part: 76 / 39 at two places is 7600 / 39 = 194, kept as 94.
    return static_cast<uint32_t>(num * scale / den % scale);
}

// The formulas the window and filter tests use, each with its value written out in whole
// numbers: n the numbers valued, p and t those of the draws before.
struct TFormulaRule {
    // Formula is the text set in the settings and Places its digit count. Value computes the same
    // result from n, p and t with Digits.
    std::string Formula;
    int Places;
    uint32_t (*Value)(const TNumbers& n, const TNumbers& p, const TNumbers& t);
};
const std::vector<TFormulaRule>& FormulaRules() {
    static const std::vector<TFormulaRule> rules = {
        {"(n1+n2+n3)/(n4+n5)", 2,
         [](const TNumbers& n, const TNumbers&, const TNumbers&) {
             return Digits(n[0] + n[1] + n[2], n[3] + n[4], 2);
         }},
        {"N2/(P1+t5)", 3,
         [](const TNumbers& n, const TNumbers& p, const TNumbers& t) {
             return Digits(n[1], p[0] + t[4], 3);
         }},
        {"(n2*p3+T4)/(n5+p5+t1)", 5,
         [](const TNumbers& n, const TNumbers& p, const TNumbers& t) {
             return Digits(n[1] * p[2] + t[3], n[4] + p[4] + t[0], 5);
         }},
    };
    return rules;
}

TEST(ShreddingFamily, RegistryEntriesCarryTheirFormulas) {
    TStatsFixture f;
    // The expected texts are the three default formulas, one per entry.
    const TStatList& list = f.List();
    const std::vector<std::string> formulas = {"(n1+n2+n3)/(n4+n5)", "(n4+n5)/(n1+n2+n3)",
                                               "(n1+n2)/(n3+n4+n5)"};
    for (int index = 1; index <= 3; ++index) {
        const std::string code = "SHR" + std::to_string(index);
        const int entry = f.EntryOf(code);
        const TStatClass& cls = list.ClassOf(entry);
        EXPECT_EQ(list.Entry(entry).Index, index);
        // The display name joins the family tag, the caption with the formula and the single-value
        // mark.
        EXPECT_EQ(list.DisplayName(entry, true), "{ shr } Метод шинковки " + std::to_string(index) + ": " +
                                                     formulas[static_cast<size_t>(index - 1)] + " [ SNG ]");
        // The %s is where the formula text goes in the caption.
        EXPECT_EQ(cls.CaptionOf(index), "Метод шинковки " + std::to_string(index) + ": %s");
        EXPECT_EQ(cls.GroupIndex(), 12);
        EXPECT_EQ(cls.MethodFlags(), mfSorted | mfNorm);
        EXPECT_TRUE(cls.IsGraph());
        EXPECT_TRUE(cls.IsSingleValue());
        EXPECT_EQ(cls.IndexRange(list.Config()), (TIndexRange{1, 3}));
        EXPECT_EQ(cls.HelpCodeFormat(), "SHRx");
    }
}

TEST(ShreddingFamily, DefaultFormulasValueTheDescribedDraw) {
    // Drawn in another order; sorted, the draw reads 3 14 22 35 41.
    TStatsFixture f({MakeDraw(1, {5, 6, 7, 8, 9}), MakeDraw(2, {22, 41, 3, 35, 14})});
    const TCombRec comb{{3, 14, 22, 35, 41}};
    // For 3 14 22 35 41: SHR1 39/76 gives 51, SHR2 76/39 gives 194 % 100 = 94, and SHR3 17/98
    // gives 1700 / 98 = 17.
    const std::map<std::string, uint32_t> expected = {{"SHR1", 51}, {"SHR2", 94}, {"SHR3", 17}};
    for (const auto& [code, value] : expected) {
        SCOPED_TRACE(code);
        auto stat = f.Create(code);
        const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(2, 0, 1), true);
        ASSERT_EQ(pass.Rows.size(), 1u);
        EXPECT_EQ(pass.Rows[0].Key, TStatKey::OfHalves(value));
        EXPECT_EQ(stat->ValueText(pass.Rows[0]), std::to_string(value));
        // Shredding stats are graph stats, so the cast holds; a failing cast would throw
        // std::bad_cast.
        auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
        EXPECT_EQ(graph.CombinationValue(comb, 1, 1, true), static_cast<int32_t>(value));
        EXPECT_EQ(graph.DrawValue(1, 1, true), static_cast<int32_t>(value));
    }
}

TEST(ShreddingFamily, WindowRowsFollowTheFormulaOverTheDrawsBefore) {
    TStatsFixture f(RealDraws());
    const int count = static_cast<int>(f.Draws().size());
    for (size_t i = 0; i < FormulaRules().size(); ++i) {
        const TFormulaRule& rule = FormulaRules()[i];
        const int index = static_cast<int>(i) + 1;
        SetFormula(f, index, rule.Formula, rule.Places);
        // A draw at index at takes at - 1 as p and at - 2 as t; indices below 0 read as zeros
        // through DrawNumbers.
        const TDrawRule drawRule = [&rule](const TDrawsArray& draws, int at, int, bool sorted) {
            const uint32_t v = rule.Value(DrawNumbers(draws, at, sorted), DrawNumbers(draws, at - 1, sorted),
                                          DrawNumbers(draws, at - 2, sorted));
            // One value per draw, stored in the key's halves.
            return std::vector<TRuleValue>{{TStatKey::OfHalves(v), true}};
        };
        for (bool sorted : {false, true}) {
            // The whole archive, so that its first two draws see zeros before them.
            ExpectWindowFollowsRule(f, "SHR" + std::to_string(index), drawRule, 0, count, sorted);
            // A window inside the archive, where both draws before always exist.
            ExpectWindowFollowsRule(f, "SHR" + std::to_string(index), drawRule, 41, 300, sorted);
        }
    }
}

TEST(ShreddingFamily, TheFirstDrawSeesZerosBeforeItAndTheSecondOneDraw) {
    TStatsFixture f(
        {MakeDraw(1, {11, 2, 3, 4, 5}), MakeDraw(2, {22, 6, 7, 8, 9}), MakeDraw(3, {33, 12, 13, 14, 15})});
    // p1 in the first two places, t1 in the next two.
    SetFormula(f, 1, "p1/100+t1/10000", 4);
    auto stat = f.Create("SHR1");
    EXPECT_EQ(GraphDrawValues(dynamic_cast<TCustomGraphStat&>(*stat), StatWindow(3, 0, 3), false),
              (std::vector<int32_t>{0, 1100, 2211}));
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(3, 0, 3), false);
    std::set<uint32_t> keys;
    for (const TStatDraw& row : pass.Rows) keys.insert(row.Key.Half1());
    EXPECT_EQ(keys, (std::set<uint32_t>{0, 1100, 2211}));
}

TEST(ShreddingFamily, TheFilterValuesACombinationAsTheDrawAfterTheWindow) {
    TStatsFixture f(RealDraws());
    const std::vector<TCombRec> combs = MixedCombs(4000, 5);
    for (size_t i = 0; i < FormulaRules().size(); ++i) {
        const TFormulaRule& rule = FormulaRules()[i];
        const std::string code = "SHR" + std::to_string(i + 1);
        SetFormula(f, static_cast<int>(i) + 1, rule.Formula, rule.Places);
        // At end 0 the draw before is index -1, all zeros; at 1 and 500 both draws are real.
        for (int last : {0, 1, 500}) {
            for (bool sorted : {false, true}) {
                SCOPED_TRACE(code + " last " + std::to_string(last) + (sorted ? " sorted" : " drawn"));
                // A combination is valued as the draw after the window: p is the window's last
                // draw and t the one before it.
                const TNumbers p = DrawNumbers(f.Draws(), last, sorted),
                               t = DrawNumbers(f.Draws(), last - 1, sorted);
                auto value = [&](const TCombRec& c) {
                    return rule.Value({c.Nums[0], c.Nums[1], c.Nums[2], c.Nums[3], c.Nums[4]}, p, t);
                };
                // Every value the first combinations have, and one no combination has.
                std::set<uint32_t> wanted = {99999};
                for (size_t k = 0; k < 40; ++k) wanted.insert(value(combs[k]));
                std::vector<TStatDraw> selected;
                // Each wanted value becomes a selected row with that key.
                for (uint32_t v : wanted) selected.push_back(RowsOf({TStatKey::OfHalves(v)})[0]);
                auto stat = f.Create(code);
                const TStatFilter filter(*stat, selected, last, sorted, false);
                std::vector<uint8_t> flags(combs.size());
                filter.MatchBlock(combs.data(), combs.size(), flags.data());
                for (size_t k = 0; k < combs.size(); ++k) {
                    const bool expected = wanted.count(value(combs[k])) > 0;
                    // ASSERT stops at the first mismatch rather than flooding the log over 4000
                    // combinations.
                    ASSERT_EQ(flags[k] != 0, expected) << k;
                    ASSERT_EQ(filter.Matches(combs[k]), expected) << k;
                }
                // Prepared for another selection and window's end, it reads the draws of the
                // end it is asked with and tests the selection it is given.
                const TStatFilter other(*stat, RowsOf({TStatKey::OfHalves(1)}), last + 7, sorted, false);
                std::vector<uint8_t> again(combs.size());
                filter.MatchBlock(combs.data(), combs.size(), again.data());
                EXPECT_EQ(again, flags);
                // MatchesCombination, given the first filter's selection and end, must answer as
                // the prepared table did.
                EXPECT_EQ(stat->MatchesCombination(combs[0], filter.Selection(), last, sorted, false),
                          wanted.count(value(combs[0])) > 0);
            }
        }
    }
}

TEST(ShreddingFamily, DrawsBeforeInADivisorLeaveTheFullSetAtZeroButNotTheDrawsOrTheFilter) {
    TStatsFixture f(RealDraws());
    SetFormula(f, 2, "n1/(p1+p2)", 2);
    auto stat = f.Create("SHR2");
    // The full set has no draws before it, so p1 + p2 is 0 and Digits gives 0 for every
    // combination.
    const TStatDrawArray full = RunFullSetPass(*stat, AllCombinations());
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].Key, TStatKey::OfHalves(0));
    EXPECT_EQ(full[0].Count, FullCombsCount);

    const int count = static_cast<int>(f.Draws().size());
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(count, 0, 100), true);
    // Over real draws the divisor is not zero, so the window shows many values.
    EXPECT_GT(pass.Rows.size(), 5u);
    // The filter divides by the two smallest numbers of the window's last draw (3 at least).
    const int last = count - 1;
    const TNumbers p = NumbersOf(f.Draws()[last], true);
    const TCombRec comb{{1, 20, 30, 40, 50}};
    // n1 is 1, so v is 100 / (p1 + p2) at two places. The ASSERT keeps the check from collapsing
    // to the zero row.
    const uint32_t v = Digits(1, p[0] + p[1], 2);
    ASSERT_NE(v, 0u);
    const TStatFilter filter(*stat, RowsOf({TStatKey::OfHalves(v)}), last, true, false);
    EXPECT_TRUE(filter.Matches(comb));
}

TEST(ShreddingFamily, AFormulaThatDoesNotParseGivesZeroEverywhereAndKeepsItsCaption) {
    TStatsFixture f(RealDraws());
    // The missing closing bracket makes the formula fail to parse.
    SetFormula(f, 3, "(n1+n2", 2);
    // The caption still shows the text exactly as written.
    EXPECT_EQ(f.List().DisplayName(f.EntryOf("SHR3"), false), "{ shr } Метод шинковки 3: (n1+n2");
    auto stat = f.Create("SHR3");
    const int count = static_cast<int>(f.Draws().size());
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(count, 0, 50), true);
    ASSERT_EQ(pass.Rows.size(), 1u);
    EXPECT_EQ(pass.Rows[0].Key, TStatKey::OfHalves(0));
    // All 50 draws of the window share the single zero row.
    EXPECT_EQ(pass.Rows[0].Count, 50);
    const TStatDrawArray full = RunFullSetPass(*stat, AllCombinations());
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].Count, FullCombsCount);
    // Selecting 0 keeps a combination, since every value is 0.
    const TStatFilter filter(*stat, RowsOf({TStatKey::OfHalves(0)}), count - 1, true, false);
    EXPECT_TRUE(filter.Matches(TCombRec{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*stat).DrawValue(count - 1, count - 1, true), 0);
}

TEST(ShreddingFamily, FivePlacesKeepValuesAboveSixteenBitsWholeAndApart) {
    TStatsFixture f({MakeDraw(1, {5, 10, 20, 30, 40}), MakeDraw(2, {6, 10, 20, 30, 40})});
    // n1 = 1..7 gives 14285, 28571, 42857, 57142, 71428 and 85714. n1 = 7 gives 100000 % 100000 =
    // 0.
    SetFormula(f, 1, "n1/7", 5);
    auto stat = f.Create("SHR1");
    std::vector<TCombRec> combs;
    for (uint8_t n1 = 1; n1 <= 7; ++n1) combs.push_back({{n1, 10, 20, 30, 40}});
    std::map<uint32_t, int32_t> counts;
    for (const TStatDraw& row : RunFullSetPass(*stat, combs)) {
        // All values stay below 100000 and fit in Half1 without spilling into Half2.
        EXPECT_EQ(row.Key.Half2(), 0u);
        counts[row.Key.Half1()] = row.Count;
    }
    EXPECT_EQ(counts, (std::map<uint32_t, int32_t>{
                          {0, 1}, {14285, 1}, {28571, 1}, {42857, 1}, {57142, 1}, {71428, 1}, {85714, 1}}));

    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(2, 0, 2), false);
    ASSERT_EQ(pass.Rows.size(), 2u);
    // Draw 1 (n1 = 5) gives 71428 and draw 2 (n1 = 6) gives 85714.
    EXPECT_EQ(stat->ValueText(pass.Rows[0]), "71428");
    EXPECT_EQ(stat->ValueText(pass.Rows[1]), "85714");
    EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*stat).DrawValue(0, 1, false), 71428);

    // 71428 is not its low 16 bits (5892), in either direction.
    const TStatFilter whole(*stat, RowsOf({TStatKey::OfHalves(71428)}), 1, false, false);
    // 71428 - 65536 = 5892, the value a 16-bit key would have kept.
    const TStatFilter low(*stat, RowsOf({TStatKey::Of(5892)}), 1, false, false);
    for (const TCombRec& comb : combs) {
        // The formula reads only n, so the draws do not matter and only n1 = 5 matches.
        EXPECT_EQ(whole.Matches(comb), comb.Nums[0] == 5);
        EXPECT_FALSE(low.Matches(comb));
    }
    // 99999 is the largest five-place value; a key with P3 set is not a shredding value.
    EXPECT_TRUE(stat->CanHaveValue(TStatKey::OfHalves(99999)));
    EXPECT_FALSE(stat->CanHaveValue(TStatKey::OfHalves(100000)));
    EXPECT_FALSE(stat->CanHaveValue(TStatKey{5, 0, 1, 0}));
}

TEST(ShreddingFamily, PlacesReadFromTheSettingsFileOutsideTheDialogsRange) {
    TStatsFixture f({MakeDraw(1, {3, 14, 22, 35, 41})});
    // Zero places make scale 1, and x % 1 is 0.
    SetFormula(f, 1, "n1/n5", 0);  // every value 0
    SetFormula(f, 2, "n1/n5", 9);  // counts as 5
    auto none = f.Create("SHR1");
    auto many = f.Create("SHR2");
    EXPECT_TRUE(none->CanHaveValue(TStatKey::OfHalves(0)));
    EXPECT_FALSE(none->CanHaveValue(TStatKey::OfHalves(1)));
    EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*none).DrawValue(0, 0, true), 0);
    // Nine places are read as five, so 99999 is reachable and 100000 is not.
    EXPECT_TRUE(many->CanHaveValue(TStatKey::OfHalves(99999)));
    EXPECT_FALSE(many->CanHaveValue(TStatKey::OfHalves(100000)));
    EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*many).DrawValue(0, 0, true), 7317);  // 3/41 = 0.07317...
}

}  // namespace
}  // namespace quintela::test
