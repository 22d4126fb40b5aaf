/*
 * Checks the sequence statistics SEQL, SEQS and LENS against rules written out in the tests
 * themselves. A run is a stretch of neighbouring numbers in which each step is +1. SEQL yields one
 * value per run length, SEQS the number of runs of two or more, and LENS the longest run. The
 * graph values of SEQS and LENS instead join steps of 1 either way, and LENS there gives 0 when no
 * two neighbours join. Window passes, graph values, step bit patterns, registry texts, filters and
 * full-set counts are compared with these rules, in the drawn order and in ascending order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/text_forms.h"
#include "stats/families/sequence_family.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"

namespace quintela::test {
namespace {

// These are the codes the loops below cover; each is created through the fixture's list.
const std::vector<std::string> SequenceCodes = {"SEQL", "SEQS", "LENS"};

TStatKey Single(int v) { return TStatKey::Of(static_cast<uint16_t>(v)); }

// The runs of five numbers, walked as written out for the members: a pair of neighbours
// joins a run when joins(previous, next); the lengths in the order the runs end.
std::vector<int> Runs(const std::array<int, 5>& n, bool (*joins)(int, int)) {
    std::vector<int> lengths;
    int length = 1;
    // For 1 2 4 5 7 with Rising, the steps 1-2 and 4-5 join and the others break, giving 2, 2, 1.
    for (int j = 1; j < 5; ++j) {
        if (joins(n[j - 1], n[j])) {
            ++length;
        } else {
            lengths.push_back(length);
            length = 1;
        }
    }
    // The last run is closed after the loop, so the lengths always sum to 5 and the list is never
    // empty, which Longest relies on.
    lengths.push_back(length);
    return lengths;
}
bool Rising(int a, int b) { return b - a == 1; }
bool EitherWay(int a, int b) { return std::abs(b - a) == 1; }

// Counts the runs of two or more numbers, which is what SEQS gives; lone numbers are not runs for
// it.
int LongRuns(const std::vector<int>& runs) {
    return static_cast<int>(std::count_if(runs.begin(), runs.end(), [](int l) { return l >= 2; }));
}
int Longest(const std::vector<int>& runs) { return *std::max_element(runs.begin(), runs.end()); }

const std::vector<std::pair<std::string, TDrawRule>>& Rules() {
    // SEQL yields every run length with repeats, so one draw can add a key twice, while SEQS and
    // LENS yield one key each.
    static const std::vector<std::pair<std::string, TDrawRule>> rules = {
        {"SEQL", NumbersRule([](const auto& n) {
             std::vector<TStatKey> keys;
             for (int length : Runs(n, Rising)) keys.push_back(Single(length));
             return keys;
         })},
        {"SEQS", NumbersRule([](const auto& n) { return std::vector{Single(LongRuns(Runs(n, Rising)))}; })},
        {"LENS", NumbersRule([](const auto& n) { return std::vector{Single(Longest(Runs(n, Rising)))}; })},
    };
    return rules;
}

TEST(SequenceFamily, WindowRowsFollowTheValueRules) {
    TStatsFixture f(RealDraws());
    // Each rule is checked with sorted false and true and with two offsets.
    for (const auto& [code, rule] : Rules())
        for (bool sorted : {false, true})
            for (int offset : {0, 37}) ExpectWindowFollowsRule(f, code, rule, offset, 600, sorted);
}

// The graph joins neighbours that differ by one either way; LENS gives 0 where no two do.
TEST(SequenceFamily, GraphValuesFollowTheTwoWayRule) {
    TStatsFixture f(RealDraws());
    const TStatWindow window = StatWindow(static_cast<int>(f.Draws().size()), 0, 400);
    for (bool sorted : {false, true}) {
        std::vector<int32_t> counts, longest;
        for (int i = window.First; i <= window.Last; ++i) {
            // EitherWay is used here, not Rising, because the graph also joins descending steps.
            const std::vector<int> runs = Runs(NumbersOf(f.Draws()[i], sorted), EitherWay);
            counts.push_back(LongRuns(runs));
            // A longest run of 1 means no two neighbours join, which the graph reports as 0.
            longest.push_back(Longest(runs) > 1 ? Longest(runs) : 0);
        }
        EXPECT_EQ(GraphDrawValues(dynamic_cast<TCustomGraphStat&>(*f.Create("SEQS")), window, sorted),
                  counts);
        EXPECT_EQ(GraphDrawValues(dynamic_cast<TCustomGraphStat&>(*f.Create("LENS")), window, sorted),
                  longest);
    }
}

// What one draw gives in one order of its numbers.
struct TOrderValues {
    std::vector<std::pair<std::string, int>> Lengths;  // SEQL rows met (all listed in advance: by length)
    int Count;                                         // SEQS
    int Longest;                                       // LENS
    int GraphCount;                                    // SEQS graph
    int GraphLongest;                                  // LENS graph
};

// Keeps only rows with a count, in row order, so values listed in advance but never met drop out.
std::vector<std::pair<std::string, int>> RowsMet(const TCustomStat& stat, const TStatDrawArray& rows) {
    std::vector<std::pair<std::string, int>> out;
    for (const TStatDraw& row : rows)
        if (row.Count > 0) out.push_back({stat.ValueText(row), row.Count});
    return out;
}

int OnlyValueMet(TCustomStat& stat, const TStatWindow& window, bool sorted) {
    const TStatDrawArray rows = RunWindowPass(stat, window, sorted).Rows;
    const auto met = RowsMet(stat, rows);
    EXPECT_EQ(met.size(), 1u);
    // The value text is parsed back to an int; -1 is returned when no row was met, and the size
    // check above has already failed in that case.
    return met.empty() ? -1 : std::stoi(met[0].first);
}

TEST(SequenceFamily, ValuesOfOneDrawInBothOrders) {
    struct TCase {
        std::array<int, 5> Drawn;
        TOrderValues InDrawnOrder;
        TOrderValues Ascending;
    };
    // For 12 11 30 31 5 as drawn, the rising runs are 1, 1, 2, 1 (SEQS 1, LENS 2), but the graph
    // also joins 12-11, giving 2, 2, 1. For 9 8 7 6 5 nothing rises, while the graph makes one run
    // of 5.
    const std::vector<TCase> cases = {
        {{5, 6, 7, 8, 9}, {{{"5", 1}}, 1, 5, 1, 5}, {{{"5", 1}}, 1, 5, 1, 5}},
        {{1, 2, 4, 5, 7}, {{{"1", 1}, {"2", 2}}, 2, 2, 2, 2}, {{{"1", 1}, {"2", 2}}, 2, 2, 2, 2}},
        {{3, 10, 20, 30, 40}, {{{"1", 5}}, 0, 1, 0, 0}, {{{"1", 5}}, 0, 1, 0, 0}},
        {{1, 2, 3, 20, 30}, {{{"1", 2}, {"3", 1}}, 1, 3, 1, 3}, {{{"1", 2}, {"3", 1}}, 1, 3, 1, 3}},
        {{1, 2, 10, 11, 12}, {{{"2", 1}, {"3", 1}}, 2, 3, 2, 3}, {{{"2", 1}, {"3", 1}}, 2, 3, 2, 3}},
        // A descending step joins for the graph only.
        {{12, 11, 30, 31, 5}, {{{"1", 3}, {"2", 1}}, 1, 2, 2, 2}, {{{"1", 1}, {"2", 2}}, 2, 2, 2, 2}},
        {{9, 8, 7, 6, 5}, {{{"1", 5}}, 0, 1, 1, 5}, {{{"5", 1}}, 1, 5, 1, 5}},
        {{31, 30, 29, 40, 41}, {{{"1", 3}, {"2", 1}}, 1, 2, 2, 3}, {{{"2", 1}, {"3", 1}}, 2, 3, 2, 3}},
    };
    for (const TCase& c : cases) {
        const auto& d = c.Drawn;
        // The fixture holds only this one draw, so each pass sees exactly it.
        TStatsFixture f({MakeDraw(1, {d[0], d[1], d[2], d[3], d[4]})});
        const TStatWindow window = StatWindow(1, 0, 1);
        for (bool sorted : {false, true}) {
            const TOrderValues& e = sorted ? c.Ascending : c.InDrawnOrder;
            SCOPED_TRACE(DrawToText(f.Draws()[0]) + (sorted ? " ascending" : " drawn"));
            const auto seql = f.Create("SEQL");
            EXPECT_EQ(RowsMet(*seql, RunWindowPass(*seql, window, sorted).Rows), e.Lengths);
            const auto seqs = f.Create("SEQS");
            EXPECT_EQ(OnlyValueMet(*seqs, window, sorted), e.Count);
            const auto lens = f.Create("LENS");
            EXPECT_EQ(OnlyValueMet(*lens, window, sorted), e.Longest);
            EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*seqs).DrawValue(0, 0, sorted), e.GraphCount);
            EXPECT_EQ(dynamic_cast<TCustomGraphStat&>(*lens).DrawValue(0, 0, sorted), e.GraphLongest);
        }
    }
}

TEST(SequenceFamily, StatisticAndGraphJoinNeighboursByTheirOwnTests) {
    struct TCase {
        TCombRec Comb;
        uint32_t Rising;              // bit j - 1: numbers j and j + 1 are a rising step
        uint32_t Unit;                // the same, differing by one either way
        std::vector<int> RisingRuns;  // in the order they end
    };
    const std::vector<TCase> cases = {
        {{{1, 2, 3, 4, 5}}, 0b1111, 0b1111, {5}},
        {{{5, 4, 3, 2, 1}}, 0b0000, 0b1111, {1, 1, 1, 1, 1}},
        {{{12, 11, 30, 31, 5}}, 0b0100, 0b0101, {1, 1, 2, 1}},
        {{{1, 2, 3, 20, 30}}, 0b0011, 0b0011, {3, 1, 1}},
        {{{7, 7, 8, 8, 9}}, 0b1010, 0b1010, {1, 2, 2}},
        {{{255, 0, 1, 254, 255}}, 0b1010, 0b1010, {1, 2, 2}},  // no step across 255 and 0
        {{{0, 0, 0, 0, 0}}, 0b0000, 0b0000, {1, 1, 1, 1, 1}},
    };
    // In 12 11 30 31 5 only 30-31 rises, which is bit 2; the unit pattern adds 12-11 as bit 0,
    // giving 0b0101.
    for (const TCase& c : cases) {
        SCOPED_TRACE(CombToText(c.Comb));
        EXPECT_EQ(RisingStepPattern(c.Comb.Nums), c.Rising);
        EXPECT_EQ(UnitStepPattern(c.Comb.Nums), c.Unit);
        // Run lengths come from the rising mask alone: 0b0100 gives runs of 1 ending at numbers 1
        // and 2, a run of 2 ending at number 4, and a 1 at number 5.
        const TRunLengths runs = RunLengths(c.Rising);
        EXPECT_EQ(std::vector<int>(runs.Lengths.begin(), runs.Lengths.begin() + runs.Count), c.RisingRuns);
    }
}

TEST(SequenceFamily, TwoRunsOfOneLengthMergeTwiceWithAPeriodOfZero) {
    // Both draws split as 2, 2, 1 in drawn order, so length 2 is met twice in draw 10 and twice in
    // draw 13.
    TStatsFixture f({MakeDraw(10, {1, 2, 4, 5, 7}), MakeDraw(13, {20, 21, 30, 31, 45})});
    const TWindowPassResult pass = RunWindowPass(*f.Create("SEQL"), StatWindow(2, 0, 2), false);
    const TStatDraw& two = pass.Rows[pass.Rows.Find(Single(2))];
    // There are four merges. The second one within each draw has a gap of 0, giving PeriodMin 0,
    // and the gap 13 - 10 = 3 between the draws gives PeriodMax. Depth 1 belongs to the later
    // draw.
    EXPECT_EQ(two.Count, 4);
    EXPECT_EQ(two.LastDraw, 13);
    EXPECT_EQ(two.Depth, 1);
    EXPECT_EQ(two.PeriodMin, 0);
    EXPECT_EQ(two.PeriodMax, 3);
}

TEST(SequenceFamily, RegistryEntriesTextsAndListedValues) {
    TStatsFixture f;
    const TStatList& list = f.List();
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GroupIndex(i) == 6) names.push_back(list.Code(i) + " " + list.DisplayName(i, true));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "SEQL { seq } Длина последовательности в тираже [ SN ]",
                         "SEQS { seq } Количество последовательностей в тираже [ SNG ]",
                         "LENS { seq } Макс. длина последовательности в тираже [ SNG ]",
                     }));
    // SEQL's entry comes directly after SGMC's in the list.
    EXPECT_EQ(f.EntryOf("SGMC") + 1, f.EntryOf("SEQL"));

    const std::vector<std::pair<std::string, std::vector<TStatKey>>> listed = {
        {"SEQL", {Single(1), Single(2), Single(3), Single(4), Single(5)}},
        {"SEQS", {Single(0), Single(1), Single(2)}},
        {"LENS", {Single(1), Single(2), Single(3), Single(4), Single(5)}},
    };
    for (const auto& [code, keys] : listed) {
        const auto stat = f.Create(code);
        EXPECT_TRUE(list.ClassOf(f.EntryOf(code)).IsSingleValue()) << code;
        TStatDrawArray rows;
        // AddAllValues lists every value the statistic can take, each with Count 0 and in
        // ascending order.
        stat->AddAllValues(0, rows);
        std::vector<TStatKey> got;
        for (const TStatDraw& row : rows) {
            got.push_back(row.Key);
            EXPECT_EQ(row.Count, 0) << code;
            // The value text is just the decimal first part.
            EXPECT_EQ(stat->ValueText(row), std::to_string(row.Key.P1)) << code;
        }
        EXPECT_EQ(got, keys) << code;
        EXPECT_EQ(stat->TextToValue("3"), 3) << code;
    }
}

TEST(SequenceFamily, FilterTestsTheRunsOfTheCombination) {
    struct TCase {
        std::string Code;
        std::vector<TStatDraw> Selected;
        TCombRec Comb;
        bool Matches;
    };
    const TCombRec threeOneOne{{1, 2, 3, 20, 30}};
    const TCombRec twoThree{{1, 2, 10, 11, 12}};
    const TCombRec twoTwoOne{{1, 2, 4, 5, 7}};
    const TCombRec apart{{3, 10, 20, 30, 40}};
    const TCombRec drawnOrder{{12, 11, 30, 31, 5}};
    // A SEQL selection matches when any run length of the combination is selected, while SEQS and
    // LENS compare their single value. Numbers are taken in the order given, so 12 11 30 31 5 has
    // one rising run of 2.
    const std::vector<TCase> cases = {
        {"SEQL", RowsOf({Single(3)}), threeOneOne, true},
        {"SEQL", RowsOf({Single(1)}), threeOneOne, true},
        {"SEQL", RowsOf({Single(2), Single(4)}), threeOneOne, false},
        {"SEQL", RowsOf({Single(2)}), twoThree, true},
        {"SEQL", RowsOf({Single(1)}), twoThree, false},
        {"SEQL", RowsOf({TStatKey{2, 1, 0, 0}}), twoThree, true},  // only P1 is asked
        {"LENS", RowsOf({Single(3)}), twoThree, true},
        {"LENS", RowsOf({Single(2)}), twoThree, false},
        {"LENS", RowsOf({Single(1)}), apart, true},
        {"LENS", RowsOf({Single(2)}), drawnOrder, true},
        {"SEQS", RowsOf({Single(2)}), twoTwoOne, true},
        {"SEQS", RowsOf({Single(1)}), twoTwoOne, false},
        {"SEQS", RowsOf({Single(0)}), apart, true},
        {"SEQS", RowsOf({Single(1)}), drawnOrder, true},
        {"SEQS", RowsOf({Single(2)}), drawnOrder, false},
        {"SEQS", {}, apart, false},
    };
    TStatsFixture f;
    for (const TCase& c : cases) {
        const auto stat = f.Create(c.Code);
        const TStatFilter filter(*stat, c.Selected, 0, false, false);
        // The flag starts at 9, neither 0 nor 1, so the check proves that MatchBlock wrote it.
        uint8_t flag = 9;
        filter.MatchBlock(&c.Comb, 1, &flag);
        EXPECT_EQ(filter.Matches(c.Comb), c.Matches) << c.Code << " " << CombToText(c.Comb);
        EXPECT_EQ(flag, c.Matches ? 1 : 0) << c.Code << " " << CombToText(c.Comb);
    }
}

// After step i, c is C(n - k + i, i), so each division is exact. For C(46, 5) the steps give 42,
// 903, 13244, 148995 and 1370754.
int64_t Choose(int n, int k) {
    int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

TEST(SequenceFamily, FullSetDistributions) {
    TStatsFixture f;
    for (const std::string& code : SequenceCodes) {
        // Block passes over the full set must match one-combination passes.
        ExpectFullSetBlocksEqualOneByOne(f, code, AllCombinations());
        const auto stat = f.Create(code);
        const TStatDrawArray rows = RunFullSetPass(*stat, AllCombinations());
        size_t allowed = 0;
        // Counts the values in 0..299 that the statistic accepts; the pass must give exactly one
        // row per accepted value.
        for (uint16_t v = 0; v < 300; ++v) allowed += stat->CanHaveValue(Single(v));
        EXPECT_EQ(rows.size(), allowed) << code;
        for (const TStatDraw& row : rows)
            EXPECT_TRUE(stat->CanHaveValue(row.Key)) << code << " " << row.Key.P1;
        // A key with a nonzero second part is never accepted.
        EXPECT_FALSE(stat->CanHaveValue(TStatKey{rows[0].Key.P1, 1, 0, 0})) << code;
    }
    auto countOf = [&](const std::string& code, int value) {
        const TStatDrawArray rows = RunFullSetPass(*f.Create(code), AllCombinations());
        return rows[rows.Find(Single(value))].Count;
    };
    // Five numbers with no two neighbours: choose 5 of 46 and spread them.
    EXPECT_EQ(countOf("SEQS", 0), Choose(46, 5));
    EXPECT_EQ(countOf("LENS", 1), Choose(46, 5));
    // 46 combinations are five consecutive numbers, those starting at 1 through 46.
    EXPECT_EQ(countOf("LENS", 5), 46);
    EXPECT_EQ(countOf("SEQL", 5), 46);
    // Every combination has 5 - (its pairs of neighbours) runs; each of the 49 pairs is in
    // C(48, 3) combinations.
    const int64_t runs = int64_t{5} * FullCombsCount - 49 * Choose(48, 3);
    EXPECT_EQ(StatRowsTotals(RunFullSetPass(*f.Create("SEQL"), AllCombinations())).Total, runs);
    // SEQS gives exactly one value per combination, so its rows total the number of combinations.
    EXPECT_EQ(StatRowsTotals(RunFullSetPass(*f.Create("SEQS"), AllCombinations())).Total, FullCombsCount);
}

TEST(SequenceFamily, BlockFilterEqualsOneCombinationAtATime) {
    TStatsFixture f(RealDraws());
    const std::vector<TCombRec> combs = AllAndMixedCombinations();
    for (const std::string& code : SequenceCodes) {
        auto selections = TypicalSelections(f, code);
        // Single-value selections from 0 to 5 are added, which includes 0, a value SEQL and LENS
        // never list.
        for (int v = 0; v <= 5; ++v) selections.push_back(RowsOf({Single(v)}));
        ExpectBlockFilterEqualsOneByOne(f, code, combs, selections);
    }
}

}  // namespace
}  // namespace quintela::test
