/*
 * Checks the characteristic-number routine and the three VRN statistics built on it against a
 * reference written out in this test. Characteristic is that reference: it reduces the numbers by
 * neighbour differences and then applies the mode. Routine runs the library routine on the same
 * input. Fixtures of hand-made or real draws then run window passes, full-set passes and filters
 * over VRN1, VRN2 and VRN3, and compare rows, texts, allowed keys, and block results against
 * one-combination-at-a-time results. VRN3 has no full-set rows; it acts only as a filter whose
 * selected values stand for drawn numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/text_forms.h"
#include "stats/families/characteristic_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

// All three family codes, for checks that apply to every member.
const std::vector<std::string> VarnelCodes = {"VRN1", "VRN2", "VRN3"};
// Indexed by reference mode: mode 0 gives VRN1 and mode 1 gives VRN2, the two members that always
// yield one value.
const std::vector<std::string> VarnelNormCodes = {"VRN1", "VRN2"};

TStatKey Single(int v) { return TStatKey::Of(static_cast<uint16_t>(v)); }
// Differs from TStatKey{9, 1, 0, 0} only in the last field, and CanHaveValue accepts only this
// form for a VRN3 pair.
TStatKey TwoValues(int sum) { return TStatKey{static_cast<uint16_t>(sum), 1, 0, 2}; }

// The characteristic number as written out: differences of neighbours down to two values
// x, y, then what the mode makes of them.
std::vector<int> Characteristic(std::vector<int> v, int mode) {
    // Needs at least two values to start from; each pass shortens the list by one, so five numbers
    // take three passes.
    while (v.size() > 2) {
        std::vector<int> next;
        for (size_t i = 0; i + 1 < v.size(); ++i) next.push_back(std::abs(v[i + 1] - v[i]));
        v = next;
    }
    const int x = v[0], y = v[1], d = std::abs(y - x);
    // Mode 0 always returns d; the other modes return d only when d is 2 or more. Example: 3 14 22
    // 35 41 ends at 2 2, so mode 0 gives 0, while the other modes reach the sum 4.
    if (mode == 0 || d >= 2) return {d};
    if (mode == 1 || d == 0) return {x + y};
    // Only the dynamic mode with x and y one apart gets here, so the pair's sum is always odd; 5 4
    // gives {1, 9}.
    return {1, x + y};
}

std::vector<int> Routine(const std::vector<int>& nums, int count, TVarnelMode mode) {
    // Values are narrowed to bytes, which is why 255 is the largest input any case uses.
    std::vector<uint8_t> bytes(nums.begin(), nums.end());
    const TCharacteristicNumber cn = CharacteristicNumber(bytes.data(), count, mode);
    // Only the first Count entries of Values are meaningful; the rest are dropped so vectors
    // compare exactly.
    return std::vector<int>(cn.Values.begin(), cn.Values.begin() + cn.Count);
}

TEST(CharacteristicNumber, ValuesInEachMode) {
    struct TCase {
        std::vector<int> Nums;
        std::vector<int> Difference, SumWhenClose, Dynamic;
    };
    const std::vector<TCase> cases = {
        {{3, 14, 22, 35, 41}, {0}, {4}, {4}},     // 11 8 13 6, 3 5 7, 2 2
        {{2, 11, 20, 34, 47}, {1}, {9}, {1, 9}},  // 9 9 14 13, 0 5 1, 5 4
        {{7, 19, 23, 31, 44}, {3}, {3}, {3}},     // 12 4 8 13, 8 4 5, 4 1
        {{1, 2, 3, 4, 5}, {0}, {0}, {0}},
        {{41, 3, 22, 14, 35}, {6}, {6}, {6}},      // the first example in another order
        {{37, 2, 43, 38, 27}, {0}, {60}, {60}},    // 35 41 5 11, 6 36 6, 30 30
        {{1, 50, 49, 48, 47}, {48}, {48}, {48}},   // the largest difference of an order
        {{1, 48, 49, 50, 2}, {1}, {93}, {1, 93}},  // the largest close sum of an order
        {{0, 0, 0, 255, 0}, {0}, {510}, {510}},    // the largest of any bytes
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Nums));
        EXPECT_EQ(Routine(c.Nums, 5, TVarnelMode::Difference), c.Difference);
        EXPECT_EQ(Routine(c.Nums, 5, TVarnelMode::SumWhenClose), c.SumWhenClose);
        EXPECT_EQ(Routine(c.Nums, 5, TVarnelMode::Dynamic), c.Dynamic);
        // Casting 0..2 to TVarnelMode ties the enumerator order to the reference's mode numbers,
        // and this loop fails if they diverge.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(Routine(c.Nums, 5, TVarnelMode(mode)), Characteristic(c.Nums, mode)) << mode;
    }
}

TEST(CharacteristicNumber, FewerNumbers) {
    struct TCase {
        std::vector<int> Nums;
        int Count;
        TVarnelMode Mode;
        std::vector<int> Value;
    };
    // With fewer than five numbers only the first Count are read. 10 3 99 with Count 2 gives 7.
    // With one number or none the result is {0}.
    const std::vector<TCase> cases = {
        {{10, 3, 99}, 2, TVarnelMode::Difference, {7}},
        {{1, 5, 2}, 3, TVarnelMode::SumWhenClose, {7}},  // 4 3
        {{1, 5, 2}, 3, TVarnelMode::Dynamic, {1, 7}},
        {{1, 5, 2}, 3, TVarnelMode::Difference, {1}},
        {{9}, 1, TVarnelMode::SumWhenClose, {0}},
        {{}, 0, TVarnelMode::Dynamic, {0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Routine(c.Nums, c.Count, c.Mode), c.Value)
            << ::testing::PrintToString(c.Nums) << " " << c.Count;
}

TEST(VarnelFamily, WindowRowsFollowTheValueRules) {
    TStatsFixture f(RealDraws());
    for (int mode : {0, 1}) {
        // The rule recomputes the value from each draw's numbers with the reference and keeps its
        // only element.
        const TDrawRule rule = NumbersRule([mode](const auto& n) {
            return std::vector{Single(Characteristic(std::vector<int>(n.begin(), n.end()), mode)[0])};
        });
        // Both the drawn order and the ascending order are checked, at two offsets into the real
        // draws.
        for (bool sorted : {false, true})
            for (int offset : {0, 37})
                ExpectWindowFollowsRule(f, VarnelNormCodes[mode], rule, offset, 600, sorted);
    }
}

// The values met in a window of one draw.
std::vector<int> ValuesMet(TCustomStat& stat, bool sorted) {
    std::vector<int> values;
    // A one-draw window yields a row with a nonzero count only for the value that draw actually
    // has.
    for (const TStatDraw& row : RunWindowPass(stat, StatWindow(1, 0, 1), sorted).Rows)
        if (row.Count > 0) values.push_back(row.Key.P1);
    return values;
}

TEST(VarnelFamily, TheOrderOfTheNumbersCounts) {
    struct TCase {
        std::string Code;
        std::array<int, 5> Drawn;
        int InDrawnOrder, Ascending;
    };
    // Order matters. 41 3 22 14 35 reduces to 8 2 and gives 6, while ascending it gives 0 or 4.
    // Reversing the numbers keeps every absolute difference, so the reversed row equals the
    // ascending one.
    const std::vector<TCase> cases = {
        {"VRN1", {41, 3, 22, 14, 35}, 6, 0},   {"VRN2", {41, 3, 22, 14, 35}, 6, 4},
        {"VRN1", {47, 34, 20, 11, 2}, 1, 1},   {"VRN2", {47, 34, 20, 11, 2}, 9, 9},  // reversed: the same
        {"VRN2", {37, 2, 43, 38, 27}, 60, 11},
    };
    for (const TCase& c : cases) {
        const auto& d = c.Drawn;
        TStatsFixture f({MakeDraw(1, {d[0], d[1], d[2], d[3], d[4]})});
        SCOPED_TRACE(c.Code + " " + DrawToText(f.Draws()[0]));
        const auto stat = f.Create(c.Code);
        // VRN1 and VRN2 are graph stats; the cast throws if that ever stops holding.
        auto& graph = dynamic_cast<TCustomGraphStat&>(*stat);
        EXPECT_EQ(ValuesMet(*stat, false), std::vector<int>{c.InDrawnOrder});
        EXPECT_EQ(ValuesMet(*stat, true), std::vector<int>{c.Ascending});
        EXPECT_EQ(graph.DrawValue(0, 0, false), c.InDrawnOrder);
        EXPECT_EQ(graph.DrawValue(0, 0, true), c.Ascending);
        const TCombRec comb{{uint8_t(d[0]), uint8_t(d[1]), uint8_t(d[2]), uint8_t(d[3]), uint8_t(d[4])}};
        // A combination is taken in its given order, so it must match the drawn-order value.
        EXPECT_EQ(graph.CombinationValue(comb, 0, 0, false), c.InDrawnOrder);
    }
}

std::vector<std::pair<std::string, int>> TextsAndCounts(const TCustomStat& stat, const TStatDrawArray& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const TStatDraw& row : rows) out.push_back({stat.ValueText(row), row.Count});
    return out;
}

// The window's last draw proposes its number and multiples; their counts mark the numbers of
// the draw after the window.
TEST(VarnelFamily, Vrn3RowsOfTheWindowsLastDraw) {
    struct TCase {
        std::array<int, 5> Last;
        std::array<int, 5> Next;
        std::vector<std::pair<std::string, int>> Rows;
    };
    // The first row is the last draw's value, with " (1)" for a dynamic pair. Its multiples
    // follow, largest first, down to twice the value. For 3 they stop at 27, and for 4 they stop
    // at 48. A count is 1 when the next draw holds that number. The values 0, 60 and 93 give only
    // their own row, with count 0.
    const std::vector<TCase> cases = {
        {{2, 11, 20, 34, 47},
         {9, 18, 30, 40, 45},
         {{"9 (1)", 1}, {"45", 1}, {"36", 0}, {"27", 0}, {"18", 1}}},
        {{3, 14, 22, 35, 41},
         {4, 8, 12, 13, 50},
         {{"4", 1},
          {"48", 0},
          {"44", 0},
          {"40", 0},
          {"36", 0},
          {"32", 0},
          {"28", 0},
          {"24", 0},
          {"20", 0},
          {"16", 0},
          {"12", 1},
          {"8", 1}}},
        {{7, 19, 23, 31, 44},
         {3, 6, 27, 1, 2},
         {{"3", 1}, {"27", 1}, {"24", 0}, {"21", 0}, {"18", 0}, {"15", 0}, {"12", 0}, {"9", 0}, {"6", 1}}},
        {{1, 2, 3, 4, 7}, {2, 4, 6, 8, 10}, {{"2", 1}, {"8", 1}, {"6", 1}, {"4", 1}}},  // f x f x f = 8
        {{1, 2, 3, 5, 10},
         {3, 6, 9, 12, 15},
         {{"3 (1)", 1},
          {"27", 0},
          {"24", 0},
          {"21", 0},
          {"18", 0},
          {"15", 1},
          {"12", 1},
          {"9", 1},
          {"6", 1}}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {{"0", 0}}},
        {{37, 2, 43, 38, 27}, {10, 20, 30, 40, 50}, {{"60", 0}}},
        {{1, 48, 49, 50, 2}, {1, 2, 3, 4, 5}, {{"93 (1)", 0}}},
    };
    for (const TCase& c : cases) {
        const auto& l = c.Last;
        const auto& n = c.Next;
        // Only the last draw of the window (draw 8) counts, not the one before it.
        TStatsFixture f({MakeDraw(7, {5, 10, 15, 20, 25}), MakeDraw(8, {l[0], l[1], l[2], l[3], l[4]}),
                         MakeDraw(9, {n[0], n[1], n[2], n[3], n[4]})});
        SCOPED_TRACE(DrawToText(f.Draws()[1]));
        const auto vrn3 = f.Create("VRN3");
        // The window ends at draw 8 with draw 9 after it, so every row reports depth 1 and last
        // draw 8.
        const TWindowPassResult pass = RunWindowPass(*vrn3, StatWindow(3, 1, 2), false);
        EXPECT_EQ(TextsAndCounts(*vrn3, pass.Rows), c.Rows);
        for (const TStatDraw& row : pass.Rows) {
            EXPECT_EQ(row.Depth, 1);
            EXPECT_EQ(row.LastDraw, 8);
            EXPECT_TRUE(vrn3->CanHaveValue(row.Key)) << vrn3->ValueText(row);
        }
        // With the newest draw as the window's end no draw follows: every count is 0.
        f.Draws().pop_back();
        // Once draw 9 is removed, draw 8 is the newest, so rows are still proposed but nothing can
        // count them.
        const TWindowPassResult newest = RunWindowPass(*vrn3, StatWindow(2, 0, 2), false);
        for (const TStatDraw& row : newest.Rows) EXPECT_EQ(row.Count, 0) << vrn3->ValueText(row);
        EXPECT_EQ(newest.Rows.size(), c.Rows.size());
    }
}

TEST(VarnelFamily, Vrn3FollowsTheOrderOfTheDraw) {
    TStatsFixture f({MakeDraw(1, {41, 3, 22, 14, 35})});
    const auto vrn3 = f.Create("VRN3");
    EXPECT_EQ(vrn3->ValueText(RunWindowPass(*vrn3, StatWindow(1, 0, 1), false).Rows[0]), "6");
    EXPECT_EQ(vrn3->ValueText(RunWindowPass(*vrn3, StatWindow(1, 0, 1), true).Rows[0]), "4");
}

// Every combination's flag against: some number of the combination is one of `numbers`.
void ExpectFilterByNumbers(TStatsFixture& f, const std::vector<TStatDraw>& selected,
                           const std::set<int>& numbers) {
    const auto vrn3 = f.Create("VRN3");
    // The filter must accept a combination exactly when it holds one of the selected values read
    // as a number.
    const TStatFilter filter(*vrn3, selected, 0, false, false);
    const TCombsArray& combs = AllCombinations();
    std::vector<uint8_t> flags(combs.size());
    // The block call and the per-combination Matches are both checked, so neither path can drift
    // from the other.
    filter.MatchBlock(combs.data(), combs.size(), flags.data());
    for (size_t i = 0; i < combs.size(); ++i) {
        bool has = false;
        for (uint8_t n : combs[i].Nums) has = has || numbers.count(n) > 0;
        ASSERT_EQ(flags[i] != 0, has) << CombToText(combs[i]);
        ASSERT_EQ(filter.Matches(combs[i]), has) << CombToText(combs[i]);
    }
}

TEST(VarnelFamily, Vrn3FilterTakesTheSelectedValuesAsNumbers) {
    TStatsFixture f({MakeDraw(1, {2, 11, 20, 34, 47})});
    // A pair counts by its sum and a single by its value. 0, 60 and 93 fall outside the drawable
    // numbers and select nothing, so an empty set means no combination passes.
    ExpectFilterByNumbers(f, RowsOf({TwoValues(9), Single(45)}), {9, 45});
    ExpectFilterByNumbers(f, RowsOf({Single(0)}), {});
    ExpectFilterByNumbers(f, RowsOf({TwoValues(93), Single(60)}), {});
    ExpectFilterByNumbers(f, RowsOf({Single(0), TwoValues(93), Single(4)}), {4});
}

TEST(VarnelFamily, RegistryEntriesAndTexts) {
    TStatsFixture f;
    const TStatList& list = f.List();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 11) names.push_back(list.Code(i) + " " + list.DisplayName(i, true));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "VRN1 { vrn } Число Варнела 1 (только разность) [ SNG ]",
                         "VRN2 { vrn } Число Варнела 2 (разность + сложение, если {0,1}) [ SNG ]",
                         "VRN3 { vrn } Числа Варнела 3 (динамический, только фильтр) [ SD ]",
                     }));
    // The VRN entries are registered after LENS.
    EXPECT_LT(f.EntryOf("LENS"), f.EntryOf("VRN1"));

    struct TCase {
        std::string Code;
        TStatKey Key;
        std::string Text;
        int32_t Typed;  // TextToValue(Text): only single-value members read a value
    };
    const std::vector<TCase> cases = {
        {"VRN1", Single(7), "7", 7},
        {"VRN2", Single(93), "93", 93},
        {"VRN3", TwoValues(9), "9 (1)", 0},
        {"VRN3", Single(45), "45", 0},
        {"VRN3", TStatKey{9, 1, 0, 0}, "9", 0},
    };
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        TStatDraw row;
        row.Key = c.Key;
        EXPECT_EQ(stat->ValueText(row), c.Text) << c.Code;
        EXPECT_EQ(stat->TextToValue(c.Text), c.Typed) << c.Code;
    }
    // No member lists its values up front; rows appear only from passes.
    for (const std::string& code : VarnelCodes) {
        TStatDrawArray rows;
        f.Create(code)->AddAllValues(0, rows);
        EXPECT_TRUE(rows.empty()) << code;
    }
    EXPECT_EQ(dynamic_cast<TCustomGraphStat*>(f.Create("VRN3").get()), nullptr);
    // VRN3 yields no full-set rows; it is only a filter.
    EXPECT_TRUE(RunFullSetPass(*f.Create("VRN3"), AllCombinations()).empty());
}

TEST(VarnelFamily, ValuesTheMembersCanHave) {
    struct TCase {
        std::string Code;
        TStatKey Key;
        bool Can;
    };
    // VRN1 tops out at 48, from 1 50 49 48 47, and VRN2 at 93, from 1 48 49 50 2. A VRN3 pair must
    // be odd, as a sum of neighbours one apart, and no more than 93, so 8 and 95 are rejected.
    const std::vector<TCase> cases = {
        {"VRN1", Single(0), true},     {"VRN1", Single(48), true},
        {"VRN1", Single(49), false},   {"VRN1", TStatKey{3, 1, 0, 0}, false},
        {"VRN2", Single(93), true},    {"VRN2", Single(94), false},
        {"VRN2", Single(60), true},    {"VRN3", Single(0), true},
        {"VRN3", Single(50), true},    {"VRN3", Single(51), false},
        {"VRN3", Single(60), true},    {"VRN3", Single(92), true},
        {"VRN3", Single(94), false},   {"VRN3", TwoValues(9), true},
        {"VRN3", TwoValues(93), true}, {"VRN3", TwoValues(95), false},
        {"VRN3", TwoValues(8), false}, {"VRN3", TStatKey{9, 1, 0, 0}, false},
    };
    TStatsFixture f;
    for (const TCase& c : cases)
        EXPECT_EQ(f.Create(c.Code)->CanHaveValue(c.Key), c.Can)
            << c.Code << " " << c.Key.P1 << "," << c.Key.P2;
}

// Combinations with the largest values of any bytes, enough for whole vector groups.
std::vector<TCombRec> ExtremeCombinations() {
    std::vector<TCombRec> combs;
    // Sixteen repeats of four combinations give 64 entries. They include out-of-range bytes that
    // only the raw routine can meet.
    for (int i = 0; i < 16; ++i)
        for (const TCombRec& c : {TCombRec{{0, 0, 0, 255, 0}}, TCombRec{{1, 48, 49, 50, 2}},
                                  TCombRec{{255, 0, 255, 0, 255}}, TCombRec{{1, 50, 49, 48, 47}}})
            combs.push_back(c);
    return combs;
}

TEST(VarnelFamily, FullSetDistributions) {
    TStatsFixture f;
    for (const std::string& code : VarnelNormCodes) {
        ExpectFullSetBlocksEqualOneByOne(f, code, AllCombinations());
        ExpectFullSetBlocksEqualOneByOne(f, code, ExtremeCombinations());
        const auto stat = f.Create(code);
        const TStatDrawArray rows = RunFullSetPass(*stat, AllCombinations());
        // Each combination lands in exactly one row, so the counts add up to the full set.
        EXPECT_EQ(StatRowsTotals(rows).Total, FullCombsCount) << code;
        // Ascending numbers give every value 0..45 (1, 2, 3, 4, 50 gives 45) and no other.
        ASSERT_EQ(rows.size(), 46u) << code;
        for (size_t v = 0; v < rows.size(); ++v) {
            EXPECT_EQ(rows[v].Key, Single(static_cast<int>(v))) << code;
            EXPECT_TRUE(stat->CanHaveValue(rows[v].Key)) << code;
        }
    }
}

TEST(VarnelFamily, BlockFilterEqualsOneCombinationAtATime) {
    TStatsFixture f(RealDraws());
    std::vector<TCombRec> combs = AllAndMixedCombinations();
    const std::vector<TCombRec> extremes = ExtremeCombinations();
    // The extremes are inserted after the fifth combination, so they sit among ordinary ones
    // rather than at the start.
    combs.insert(combs.begin() + 5, extremes.begin(), extremes.end());
    for (const std::string& code : VarnelCodes) {
        auto selections = TypicalSelections(f, code);
        // These selections add values that no real window proposes, among them 510 and 255,
        // alongside an odd pair.
        selections.push_back(RowsOf({Single(0), Single(48), Single(93), Single(510), Single(255)}));
        selections.push_back(RowsOf({TwoValues(9), Single(1)}));
        ExpectBlockFilterEqualsOneByOne(f, code, combs, selections);
    }
}

}  // namespace
}  // namespace quintela::test
