/*
 * Checks the repeat family, the methods of registry group 7, against reference rules written here.
 * A one-draw member compares a draw with a single earlier draw, Distance draws back, after moving
 * every number by Shift around the circle 1 to 50. A two-draw member looks at the draw before and
 * the one before that. DrawAt reads any index outside the archive as five zeros, so OneDrawRule
 * and TwoDrawRule also cover the oldest draws. The tests cover registry entries, listed values,
 * window passes on real and tiny archives, filters in single and block form, and allowed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/text_forms.h"
#include "stats/families/repeat_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

// The group's codes in registry order: ten values members, then their ten count counterparts in
// the same order as CountCodes.
const std::vector<std::string> RepeatCodes = {
    "RPV2", "RPV3", "PRL2", "PRV2O1", "PRV2O2", "PRV2O3", "PRV+1", "PRV-1", "PRV+2", "PRV-2",
    "RPC2", "RPC3", "PRB2", "RPO1",   "PRC2O2", "PRC2O3", "PRC+1", "PRC-1", "PRC+2", "PRC-2"};

// Members comparing with one earlier draw: its numbers moved by Shift, Distance draws back.
struct TOneDrawMember {
    std::string Code;
    bool Values;  // values member (else count member)
    // Added to every number of both compared draws before comparing, wrapping within 1 to 50.
    int Shift;
    // How many draws back the earlier draw lies; 1 is the draw just before.
    int Distance;
};
// Unshifted members differ only in Distance, while shifted ones all compare with the draw just
// before; PRV2O1 and RPO1, for instance, reach two draws back.
const std::vector<TOneDrawMember> OneDrawMembers = {
    {"RPV2", true, 0, 1},   {"PRV2O1", true, 0, 2},  {"PRV2O2", true, 0, 3},  {"PRV2O3", true, 0, 4},
    {"PRV+1", true, 1, 1},  {"PRV-1", true, -1, 1},  {"PRV+2", true, 2, 1},   {"PRV-2", true, -2, 1},
    {"RPC2", false, 0, 1},  {"RPO1", false, 0, 2},   {"PRC2O2", false, 0, 3}, {"PRC2O3", false, 0, 4},
    {"PRC+1", false, 1, 1}, {"PRC-1", false, -1, 1}, {"PRC+2", false, 2, 1},  {"PRC-2", false, -2, 1},
};
// Members looking at the two draws before: also in the one two back (or not in it).
struct TTwoDrawMember {
    std::string Code;
    bool Values;
    // True means the number must also be in the draw two back; false means it must be absent
    // there.
    bool AlsoTwoBack;
};
const std::vector<TTwoDrawMember> TwoDrawMembers = {
    {"RPV3", true, true}, {"PRL2", true, false}, {"RPC3", false, true}, {"PRB2", false, false}};

// The count members. Every other code in RepeatCodes lists numbers, which
// ValuesProducedAreTheOnesAllowed relies on.
const std::vector<std::string> CountCodes = {"RPC2",   "RPC3",  "PRB2",  "RPO1",  "PRC2O2",
                                             "PRC2O3", "PRC+1", "PRC-1", "PRC+2", "PRC-2"};

// Numbers 1..50 on a circle: n moved by s, a zero moved to s (s > 0) or 50 + s (s < 0).
int Moved(int n, int s) { return s == 0 ? n : ((n - 1 + s) % 50 + 50) % 50 + 1; }

// Draw `index` of the archive, all zeros outside it.
std::array<int, 5> DrawAt(const TDrawsArray& draws, int index, bool sorted) {
    // Negative indices stand for draws before the archive, as a window or filter at the archive's
    // start reads them.
    if (index < 0 || index >= static_cast<int>(draws.size())) return {0, 0, 0, 0, 0};
    return NumbersOf(draws[index], sorted);
}
bool In(const std::array<int, 5>& nums, int n) {
    return std::find(nums.begin(), nums.end(), n) != nums.end();
}

// Reference for one-draw members: k counts the numbers of the earlier draw that, once moved,
// appear in the current draw, and a count member emits k as its single value. A values member
// emits the moved number only when it also appears among the reference draw's moved numbers. Equal
// numbers in the earlier draw each count, so five zeros moved by +1 all become 1 and give k = 5
// when the current draw holds 1.
TDrawRule OneDrawRule(const TOneDrawMember& m) {
    return [m](const TDrawsArray& draws, int i, int last, bool sorted) {
        const auto cur = DrawAt(draws, i, sorted), ref = DrawAt(draws, last, sorted);
        const auto earlier = DrawAt(draws, i - m.Distance, sorted);
        std::vector<TRuleValue> out;
        int k = 0;
        for (int q : earlier) {
            const int moved = Moved(q, m.Shift);
            // Moved(0, 1) is 1 and Moved(0, -2) is 48, so zeros read before the archive land on
            // real numbers once shifted, while a shift of 0 keeps them at 0.
            const bool inRef =
                std::any_of(ref.begin(), ref.end(), [&](int r) { return Moved(r, m.Shift) == moved; });
            if (In(cur, moved)) ++k;
            if (m.Values && inRef && In(cur, moved)) out.push_back({TStatKey::Of(moved), true});
        }
        if (!m.Values) out.push_back({TStatKey::Of(k), true});
        return out;
    };
}

// Reference for two-draw members: a number of the current draw counts when it is in the draw just
// before and its presence two back equals AlsoTwoBack. Example with ThreeDrawArchive: newest 5 9
// 20 21 44, before it 5 9 11 20 44, and two back 5 8 9 20 30. The numbers 5, 9 and 20 count for
// RPV3 and RPC3, and 44 alone counts for PRL2 and PRB2.
TDrawRule TwoDrawRule(const TTwoDrawMember& m) {
    return [m](const TDrawsArray& draws, int i, int last, bool sorted) {
        const auto cur = DrawAt(draws, i, sorted), ref = DrawAt(draws, last, sorted);
        const auto before = DrawAt(draws, i - 1, sorted), twoBack = DrawAt(draws, i - 2, sorted);
        std::vector<TRuleValue> out;
        int k = 0;
        for (int n : cur)
            if (In(before, n) && In(twoBack, n) == m.AlsoTwoBack) {
                ++k;
                // Only numbers also in the reference draw become rows; the count k still includes
                // the others.
                if (m.Values && In(ref, n)) out.push_back({TStatKey::Of(n), true});
            }
        if (!m.Values) out.push_back({TStatKey::Of(k), true});
        return out;
    };
}

// Draws numbered from 1, main numbers in drawn order.
TDrawsArray Archive(std::initializer_list<std::initializer_list<int>> draws) {
    TDrawsArray out;
    // Each draw's number is its position plus one, read before push_back grows the array.
    for (const auto& nums : draws) out.push_back(MakeDraw(static_cast<int>(out.size()) + 1, nums));
    return out;
}

// Each row's key and count, in row order.
std::vector<std::pair<int, int>> KeysAndCounts(const TStatDrawArray& rows) {
    std::vector<std::pair<int, int>> out;
    // Only P1 of each key is kept.
    for (const TStatDraw& row : rows) out.push_back({row.Key.P1, row.Count});
    return out;
}

TEST(RepeatFamily, RegistryEntriesCaptionsAndClassAnswers) {
    TStatsFixture f;
    const TStatList& list = f.List();
    std::vector<std::string> codes, names;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 7) {
            codes.push_back(list.Code(i));
            names.push_back(list.DisplayName(i, true));
        }
    EXPECT_EQ(codes, RepeatCodes);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "{ rep } Повторяющиеся числа в 2-х тиражах подряд [ D ]",
                         "{ rep } Повторяющиеся числа в 3-х тиражах подряд [ D ]",
                         "{ rep } Повторяющиеся числа не более чем в 2-х тиражах [ D ]",
                         "{ rep } Повторяющиеся числа в 2-х тиражах через 1 тираж(а) [ D ]",
                         "{ rep } Повторяющиеся числа в 2-х тиражах через 2 тираж(а) [ D ]",
                         "{ rep } Повторяющиеся числа в 2-х тиражах через 3 тираж(а) [ D ]",
                         "{ rep } Данные предыдущего тиража + 1 [ D ]",
                         "{ rep } Данные предыдущего тиража - 1 [ D ]",
                         "{ rep } Данные предыдущего тиража + 2 [ D ]",
                         "{ rep } Данные предыдущего тиража - 2 [ D ]",
                         "{ rep } Количество повторов в 2-х тиражах подряд [ D ]",
                         "{ rep } Количество повторов в 3-х тиражах подряд [ D ]",
                         "{ rep } Количество повторов не более чем в 2-х тиражах [ D ]",
                         "{ rep } Количество повторов в 2-х тиражах через 1 тираж(а) [ D ]",
                         "{ rep } Количество повторов в 2-х тиражах через 2 тираж(а) [ D ]",
                         "{ rep } Количество повторов в 2-х тиражах через 3 тираж(а) [ D ]",
                         "{ rep } Количество совпадений \"значений + 1\" [ D ]",
                         "{ rep } Количество совпадений \"значений - 1\" [ D ]",
                         "{ rep } Количество совпадений \"значений + 2\" [ D ]",
                         "{ rep } Количество совпадений \"значений - 2\" [ D ]",
                     }));
    // The family sits after the SGMC entry and before KDS2.
    EXPECT_LT(f.EntryOf("SGMC"), f.EntryOf("RPV2"));
    EXPECT_LT(f.EntryOf("PRC-2"), f.EntryOf("KDS2"));
    for (const std::string& code : RepeatCodes) {
        const TStatClass& c = list.ClassOf(f.EntryOf(code));
        // Each member declares only mfRefDraw, and its effective flags add nothing to that.
        EXPECT_EQ(c.MethodFlags(), mfRefDraw) << code;
        EXPECT_EQ(c.EffectiveFlags(), mfRefDraw) << code;
        EXPECT_FALSE(c.IsIndexed()) << code;
        EXPECT_TRUE(c.IsSingleValue()) << code;
        EXPECT_EQ(c.CodeOf(0), code);
        // No full-set distribution: combinations give no values.
        EXPECT_TRUE(RunFullSetPass(*f.Create(code), AllCombinations()).empty()) << code;
    }
    // The shift and the distance of the one-draw members.
    for (const TOneDrawMember& m : OneDrawMembers) {
        // A dynamic_cast to a reference throws std::bad_cast when the object is of another type,
        // so a member built on the wrong base fails here.
        const auto stat = f.Create(m.Code);
        if (m.Values) {
            const auto& values = dynamic_cast<const TCustomRepValues2Stat&>(*stat);
            EXPECT_EQ(values.Shift(), m.Shift) << m.Code;
            EXPECT_EQ(values.Distance(), m.Distance) << m.Code;
        } else {
            const auto& counts = dynamic_cast<const TCustomRepCount2Stat&>(*stat);
            EXPECT_EQ(counts.Shift(), m.Shift) << m.Code;
            EXPECT_EQ(counts.Distance(), m.Distance) << m.Code;
        }
    }
}

// The last draw is 7, 50, 12, 33, 2 in drawn order; the rows keep that order, moved by the
// member's shift.
TEST(RepeatFamily, ValuesListedInAdvance) {
    // Values members list the five numbers of the last draw moved by their shift, so PRV-2 takes 2
    // to 50; count members list 1 to 5.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"RPV2", {7, 50, 12, 33, 2}},   {"RPV3", {7, 50, 12, 33, 2}},   {"PRL2", {7, 50, 12, 33, 2}},
        {"PRV2O3", {7, 50, 12, 33, 2}}, {"PRV+1", {8, 1, 13, 34, 3}},   {"PRV-1", {6, 49, 11, 32, 1}},
        {"PRV+2", {9, 2, 14, 35, 4}},   {"PRV-2", {5, 48, 10, 31, 50}}, {"RPC2", {1, 2, 3, 4, 5}},
        {"RPC3", {1, 2, 3, 4, 5}},      {"PRB2", {1, 2, 3, 4, 5}},      {"PRC-2", {1, 2, 3, 4, 5}},
    };
    TStatsFixture f(Archive({{1, 3, 5, 8, 9}, {7, 50, 12, 33, 2}}));
    for (const auto& [code, keys] : cases) {
        TStatDrawArray rows;
        // Index 1 is the second and last draw of the archive.
        f.Create(code)->AddAllValues(1, rows);
        std::vector<std::pair<int, int>> expected;
        // Every listed row starts with a count of 0.
        for (int key : keys) expected.push_back({key, 0});
        EXPECT_EQ(KeysAndCounts(rows), expected) << code;
    }
}

TEST(RepeatFamily, WindowRowsFollowTheRepeatRules) {
    TStatsFixture f(RealDraws());
    const int all = static_cast<int>(f.Draws().size());
    std::vector<std::pair<std::string, TDrawRule>> rules;
    for (const TOneDrawMember& m : OneDrawMembers) rules.push_back({m.Code, OneDrawRule(m)});
    for (const TTwoDrawMember& m : TwoDrawMembers) rules.push_back({m.Code, TwoDrawRule(m)});
    // Each rule is checked on windows in drawn order and in sorted order.
    for (const auto& [code, rule] : rules)
        for (bool sorted : {false, true}) {
            ExpectWindowFollowsRule(f, code, rule, 0, 400, sorted);
            // Back to the first draw of the archive, whose earlier draws read as zeros.
            ExpectWindowFollowsRule(f, code, rule, 37, all, sorted);
        }
}

// Window passes over small archives (draws numbered from 1, the window ending `Offset` draws
// before the newest): every row with its count, in row order.
struct TWindowCase {
    // What names the case in the failure message. Rows gives key P1 and count for each row in row
    // order, with the listed rows first.
    std::string What;
    std::string Code;
    TDrawsArray Draws;
    int Offset;
    int Length;
    std::vector<std::pair<int, int>> Rows;
};

// The draw before the last shares 1, 2, 3 and 4 numbers with the draws 1, 2, 3 and 4 back.
const TDrawsArray DistanceArchive = Archive(
    {{10, 20, 30, 40, 1}, {10, 20, 30, 2, 3}, {10, 20, 4, 5, 6}, {10, 7, 8, 9, 11}, {10, 20, 30, 40, 50}});
// The three-draw example: 5 9 20 21 44 after 5 9 11 20 44 after 5 8 9 20 30.
const TDrawsArray ThreeDrawArchive = Archive({{5, 8, 9, 20, 30}, {5, 9, 11, 20, 44}, {5, 9, 20, 21, 44}});

// Rows listed in advance come first, with counts from the window. A count member's key that is not
// listed, such as 0, is appended after them.
TEST(RepeatFamily, WindowEdgeCasesInSmallArchives) {
    // With length 3 the window holds draws 2 to 4. Only draw 2 repeats a number of the draw before
    // it, 14, which is also in the last draw and so has a row; 8, 9 and 10 are never listed.
    const TDrawsArray listedOnly =
        Archive({{14, 22, 8, 9, 10}, {14, 35, 11, 12, 13}, {1, 2, 4, 5, 6}, {3, 14, 22, 35, 41}});
    // First-draw cases read the draw before as zeros. For PRC-2 on 48 2 3 4 5 the five zeros move
    // to 48, each found in the draw, so k = 5. For PRV+1 on 1 50 3 4 5 all five land on 1 and add
    // 5 to row 1. For DistanceArchive, newest 10 20 30 40 50 shares 1 to 4 numbers with the draws
    // 1 to 4 back in turn.
    const std::vector<TWindowCase> cases = {
        {"rows listed though nothing repeated",
         "RPV2",
         listedOnly,
         0,
         1,
         {{3, 0}, {14, 0}, {22, 0}, {35, 0}, {41, 0}}},
        {"14 and 35 after 14 and 22 count for 14 only",
         "RPV2",
         listedOnly,
         0,
         3,
         {{3, 0}, {14, 1}, {22, 0}, {35, 0}, {41, 0}}},
        {"50 before 1 is the row 1",
         "PRV+1",
         Archive({{50, 10, 20, 30, 40}, {1, 50, 11, 21, 31}}),
         0,
         1,
         {{2, 0}, {1, 1}, {12, 0}, {22, 0}, {32, 0}}},
        {"1 before 50 is the row 50",
         "PRV-1",
         Archive({{1, 10, 20, 30, 40}, {50, 1, 11, 21, 31}}),
         0,
         1,
         {{49, 0}, {50, 1}, {10, 0}, {20, 0}, {30, 0}}},
        {"nothing shared adds the value 0",
         "RPC2",
         Archive({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
         0,
         1,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}}},
        {"one draw back", "RPC2", DistanceArchive, 0, 1, {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"two draws back", "RPO1", DistanceArchive, 0, 1, {{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}},
        {"three draws back", "PRC2O2", DistanceArchive, 0, 1, {{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}}},
        {"four draws back", "PRC2O3", DistanceArchive, 0, 1, {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 0}}},
        {"two draws back", "PRV2O1", DistanceArchive, 0, 1, {{10, 1}, {20, 1}, {30, 0}, {40, 0}, {50, 0}}},
        {"four draws back", "PRV2O3", DistanceArchive, 0, 1, {{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 0}}},
        {"first draw: zeros share nothing",
         "RPC2",
         Archive({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
         1,
         1,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}}},
        {"first draw: five zeros moved to 1",
         "PRC+1",
         Archive({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
         1,
         1,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}}},
        {"first draw: five zeros moved to 48",
         "PRC-2",
         Archive({{48, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
         1,
         1,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}}},
        {"first draw: each moved zero counts",
         "PRV+1",
         Archive({{1, 50, 3, 4, 5}}),
         0,
         1,
         {{2, 0}, {1, 5}, {4, 0}, {5, 0}, {6, 0}}},
        {"second draw: one zero draw before it",
         "PRC2O3",
         Archive({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
         0,
         2,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 2}}},
        {"in the three draws", "RPV3", ThreeDrawArchive, 0, 1, {{5, 1}, {9, 1}, {20, 1}, {21, 0}, {44, 0}}},
        {"not two back", "PRL2", ThreeDrawArchive, 0, 1, {{5, 0}, {9, 0}, {20, 0}, {21, 0}, {44, 1}}},
        {"in the three draws", "RPC3", ThreeDrawArchive, 0, 1, {{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}}},
        {"not two back", "PRB2", ThreeDrawArchive, 0, 1, {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"the first two draws have zero draws before",
         "RPC3",
         ThreeDrawArchive,
         0,
         3,
         {{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}, {0, 2}}},
    };
    // Each case expects the same rows in drawn and sorted order, so the order of a draw's numbers
    // must not change the result.
    for (const TWindowCase& c : cases) {
        TStatsFixture f(c.Draws);
        for (bool sorted : {false, true}) {
            // The window ends Offset draws before the newest and spans Length draws; offset 1 on a
            // two-draw archive leaves only the first draw.
            const TStatWindow window = StatWindow(static_cast<int>(c.Draws.size()), c.Offset, c.Length);
            EXPECT_EQ(KeysAndCounts(RunWindowPass(*f.Create(c.Code), window, sorted).Rows), c.Rows)
                << c.Code << ": " << c.What << (sorted ? " (sorted)" : "");
        }
    }
}

// The counts k whose one-row selection keeps the combination; the one-at-a-time and the block
// test must agree on each.
std::vector<int> MatchingCounts(TCustomStat& stat, int last, const TCombRec& comb) {
    // The flag starts at 9 so a MatchBlock that writes nothing is caught. k runs to 6, one past
    // the largest possible count of 5, so a filter that accepted it would show as an extra entry.
    std::vector<int> out;
    for (uint16_t k = 0; k <= 6; ++k) {
        const TStatFilter filter(stat, RowsOf({TStatKey::Of(k)}), last, false, false);
        uint8_t flag = 9;
        filter.MatchBlock(&comb, 1, &flag);
        EXPECT_EQ(filter.Matches(comb), flag == 1) << stat.Class().CodeOf(0) << " k " << k;
        if (flag == 1) out.push_back(k);
    }
    return out;
}

// The filter evaluates the draw after the window: it compares the combination with draw
// last - d + 1 (and, for three-draw members, with draws last and last - 1).
TEST(RepeatFamily, CountFilterComparesWithTheDrawsBeforeTheOneAfterTheWindow) {
    // Last is the window end given to the filter; K is the only count whose selection should keep
    // Comb.
    struct TCase {
        std::string What;
        std::string Code;
        TDrawsArray Draws;
        int Last;
        TCombRec Comb;
        int K;
    };
    const TCombRec newest{{10, 20, 30, 40, 50}};
    // With Last 4, RPC2 compares 10 20 30 40 50 with draw index 4, itself, giving 5; with Last 3
    // it compares with 10 7 8 9 11, giving 1. For PRC+1, 50 10 20 30 40 moves to 1 11 21 31 41,
    // which shares 1, 11 and 21 with 1 2 11 21 22, giving 3. Last −1 reads zeros, so RPC2 finds
    // nothing shared while PRC+1 sees five 1s.
    const std::vector<TCase> cases = {
        {"last draw", "RPC2", DistanceArchive, 4, newest, 5},
        {"one draw before the last", "RPO1", DistanceArchive, 4, newest, 1},
        {"two before the last", "PRC2O2", DistanceArchive, 4, newest, 2},
        {"three before the last", "PRC2O3", DistanceArchive, 4, newest, 3},
        // One draw earlier the combination stands for the newest draw: its window values.
        {"window one draw back", "RPC2", DistanceArchive, 3, newest, 1},
        {"window two back", "RPO1", DistanceArchive, 3, newest, 2},
        {"window three back", "PRC2O2", DistanceArchive, 3, newest, 3},
        {"window four back", "PRC2O3", DistanceArchive, 3, newest, 4},
        {"50 of the last draw moved to 1",
         "PRC+1",
         Archive({{50, 10, 20, 30, 40}}),
         0,
         {{1, 2, 11, 21, 22}},
         3},
        {"1 of the last draw moved to 50",
         "PRC-1",
         Archive({{1, 10, 20, 30, 40}}),
         0,
         {{9, 19, 29, 49, 50}},
         4},
        {"+2 wraps 49 to 1", "PRC+2", Archive({{49, 10, 20, 30, 40}}), 0, {{1, 12, 22, 32, 42}}, 5},
        {"-2 wraps 2 to 50", "PRC-2", Archive({{2, 10, 20, 30, 40}}), 0, {{8, 18, 28, 38, 50}}, 5},
        {"in the last two draws", "RPC3", ThreeDrawArchive, 1, {{5, 9, 20, 21, 22}}, 3},
        {"in the last but not the one before", "PRB2", ThreeDrawArchive, 1, {{5, 9, 20, 21, 22}}, 0},
        {"in the last but not the one before", "PRB2", ThreeDrawArchive, 1, {{1, 2, 3, 11, 44}}, 2},
        {"before the archive: zeros", "RPC2", DistanceArchive, -1, newest, 0},
        {"before the archive: five zeros moved to 1", "PRC+1", DistanceArchive, -1, {{1, 2, 3, 4, 5}}, 5},
        {"first draw: zeros two back", "RPO1", DistanceArchive, 0, newest, 0},
    };
    for (const TCase& c : cases) {
        TStatsFixture f(c.Draws);
        // Exactly one count from 0 to 6 must keep the combination.
        EXPECT_EQ(MatchingCounts(*f.Create(c.Code), c.Last, c.Comb), std::vector<int>{c.K})
            << c.Code << ": " << c.What << ", " << CombToText(c.Comb);
    }
}

// On the real archive, the filter at window end `last` gives the numbers of draw last + 1
// the value the window pass gives that draw.
TEST(RepeatFamily, CountFilterOfTheNextDrawGivesItsWindowValue) {
    TStatsFixture f(RealDraws());
    const int newest = static_cast<int>(f.Draws().size()) - 1;
    for (const std::string& code : CountCodes) {
        const auto stat = f.Create(code);
        // From −1, before the archive, up to the draw just before the newest.
        for (int last : {-1, 0, 1, 2, 3, 500, newest - 1}) {
            const int next = last + 1;
            // Offset newest − next and width 1 give a window holding only draw next, since
            // StatWindow ends a window at size − offset − 1.
            const TWindowPassResult pass =
                RunWindowPass(*stat, StatWindow(newest + 1, newest - next, 1), false);
            std::vector<int> seen;
            for (const TStatDraw& row : pass.Rows)
                if (row.Count > 0) seen.push_back(row.Key.P1);
            // A count member gives each draw one value, so the one-draw window has exactly one row
            // with a nonzero count.
            ASSERT_EQ(seen.size(), 1u) << code;
            // The next draw, read as a combination, must be kept only by the selection of its own
            // value.
            EXPECT_EQ(MatchingCounts(*stat, last, DrawToComb(f.Draws()[next])), seen)
                << code << " last " << last;
        }
    }
}

TEST(RepeatFamily, ValuesFilterKeepsCombinationsWithASelectedNumber) {
    struct TCase {
        std::vector<TStatKey> Selected;
        TCombRec Comb;
        bool Matches;
    };
    // A combination is kept when any selected key's P1 is one of its numbers; an empty selection
    // keeps none.
    const std::vector<TCase> cases = {
        {{TStatKey::Of(1)}, {{1, 12, 23, 34, 45}}, true},
        {{TStatKey::Of(1)}, {{2, 12, 23, 34, 45}}, false},
        {{TStatKey::Of(3), TStatKey::Of(45)}, {{2, 12, 23, 34, 45}}, true},
        {{TStatKey{12, 1, 0, 0}}, {{2, 12, 23, 34, 45}}, true},  // P1 alone decides
        {{}, {{1, 2, 3, 4, 5}}, false},
    };
    // The filter reads no draw: the same answers at any window end.
    TStatsFixture f(DistanceArchive);
    for (const std::string code : {"RPV2", "RPV3", "PRL2", "PRV2O3", "PRV+1", "PRV-2"})
        for (const TCase& c : cases)
            for (int last : {-1, 2, 4}) {
                // A new stat for every check, so no state from an earlier filter carries over.
                const auto stat = f.Create(code);
                std::vector<TStatDraw> rows(c.Selected.size());
                for (size_t i = 0; i < rows.size(); ++i) rows[i].Key = c.Selected[i];
                const TStatFilter filter(*stat, rows, last, false, false);
                // 9 is neither answer, so the block test must overwrite it.
                uint8_t flag = 9;
                filter.MatchBlock(&c.Comb, 1, &flag);
                EXPECT_EQ(filter.Matches(c.Comb), c.Matches) << code << " " << CombToText(c.Comb);
                EXPECT_EQ(flag, c.Matches ? 1 : 0) << code << " " << CombToText(c.Comb);
            }
}

// A count member prepared for one selection and window end answers rightly for others too.
TEST(RepeatFamily, CountFilterAnswersForAnotherSelectionAndWindowEnd) {
    TStatsFixture f(RealDraws());
    const int last = static_cast<int>(f.Draws().size()) - 1;
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string& code : CountCodes) {
        const auto prepared = f.Create(code);
        // Built for counts 0 and 2 at the newest draw; the checks below ask the same object about
        // counts 1 and 3 at two window ends.
        const TStatFilter filter(*prepared, RowsOf({TStatKey::Of(0), TStatKey::Of(2)}), last, false, false);
        const TStatSelection other(RowsOf({TStatKey::Of(1), TStatKey::Of(3)}));
        for (int otherLast : {last, last - 7}) {
            const auto fresh = f.Create(code);
            // A filter on a fresh object, set up for the other selection and end, gives the
            // expected flags.
            const TStatFilter expected(*fresh, other.Rows(), otherLast, false, false);
            std::vector<uint8_t> flags(combs.size(), 9), wanted(combs.size(), 9);
            prepared->MatchCombinationBlock(combs.data(), combs.size(), flags.data(), other, otherLast, false,
                                            false);
            expected.MatchBlock(combs.data(), combs.size(), wanted.data());
            EXPECT_EQ(flags, wanted) << code << " last " << otherLast;
            size_t differ = 0;
            // MatchesCombination is checked on every 97th combination against the same expected
            // flags.
            for (size_t i = 0; i < combs.size(); i += 97)
                differ += prepared->MatchesCombination(combs[i], other, otherLast, false, false) !=
                          (wanted[i] == 1);
            EXPECT_EQ(differ, 0u) << code << " last " << otherLast;
        }
    }
}

// Every value a window pass over the whole real archive gives is one CanHaveValue allows.
TEST(RepeatFamily, ValuesProducedAreTheOnesAllowed) {
    TStatsFixture f(RealDraws());
    const int all = static_cast<int>(f.Draws().size());
    for (const std::string& code : RepeatCodes) {
        const auto stat = f.Create(code);
        // Any code outside CountCodes is a values member.
        const bool values = std::find(CountCodes.begin(), CountCodes.end(), code) == CountCodes.end();
        std::vector<uint16_t> allowed;
        for (uint16_t v = 0; v <= 300; ++v)
            if (stat->CanHaveValue(TStatKey::Of(v))) allowed.push_back(v);
        // Values members allow the numbers 1 to 50 and count members the counts 0 to 5. A key with
        // a nonzero second part is refused by both.
        EXPECT_EQ(allowed.front(), values ? 1 : 0) << code;
        EXPECT_EQ(allowed.back(), values ? 50 : 5) << code;
        EXPECT_EQ(allowed.size(), values ? 50u : 6u) << code;
        EXPECT_FALSE(stat->CanHaveValue(TStatKey{3, 1, 0, 0})) << code;
        for (int offset : {0, 300, all - 3}) {
            // Each window's width equals the archive size, so StatWindow clips it at the first
            // draw whatever the offset.
            const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(all, offset, all), false);
            for (const TStatDraw& row : pass.Rows)
                EXPECT_TRUE(stat->CanHaveValue(row.Key)) << code << " " << row.Key.P1;
        }
    }
}

}  // namespace
}  // namespace quintela::test
