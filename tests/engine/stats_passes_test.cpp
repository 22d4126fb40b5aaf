#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "kernel_test_lists.h"
#include "stats/stat_bases.h"
#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// A method that carries state from draw to draw in the work block: the value of a draw is
// its first number plus how many draws the pass has seen so far, modulo 3.
class TCountingStat final : public TCustomNumbersStat {
  public:
    static const TStatClass Class;
    TCountingStat(const TStatList& list, int index) : TCustomNumbersStat(list, Class, index) {}
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomNumbersStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        const int seen = work.Load<int>();
        work.Store(seen + 1);
        MergeRow(rows, TStatKey::Of(static_cast<uint16_t>(FCurDraw.Nums[0] + seen % 3)), true);
    }
    bool MatchesCombination(const TCombRec&, const TStatSelection&, int, bool, bool) const override {
        return false;
    }
};
const TStatClass TCountingStat::Class =
    MakeStatClass<TCountingStat>({.CodeFormat = "TEST", .CaptionFormat = "test"});

// A method that reads the reference draw: the first number of the draw minus that of the
// window's last draw.
class TReferenceStat final : public TCustomNumbersStat {
  public:
    static const TStatClass Class;
    TReferenceStat(const TStatList& list, int index) : TCustomNumbersStat(list, Class, index) {}
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return selected.KeyIn(static_cast<uint16_t>(comb.Nums[0] - RefDraw().Nums[0]), 0, 0, 0);
    }
};
const TStatClass TReferenceStat::Class =
    MakeStatClass<TReferenceStat>({.CodeFormat = "TREF", .CaptionFormat = "ref", .MethodFlags = mfRefDraw});

// A method with no block forms of its own: its value is its first number. Not final, and
// the method below shares its descriptor by mistake.
class TFirstNumberStat : public TCustomNumbersStat {
  public:
    static const TStatClass Class;
    TFirstNumberStat(const TStatList& list, int index) : TCustomNumbersStat(list, Class, index) {}
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomNumbersStat::AddCombinationValues(comb, rows);
        MergeRow(rows, TStatKey::Of(comb.Nums[0]), false);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return selected.KeyIn(comb.Nums[0], 0, 0, 0);
    }
};
const TStatClass TFirstNumberStat::Class =
    MakeStatClass<TFirstNumberStat>({.CodeFormat = "TFST", .CaptionFormat = "first"});

// Its value is the last number; it is made with the descriptor of TFirstNumberStat.
class TLastNumberStat final : public TFirstNumberStat {
  public:
    using TFirstNumberStat::TFirstNumberStat;
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomNumbersStat::AddCombinationValues(comb, rows);
        MergeRow(rows, TStatKey::Of(comb.Nums[4]), false);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return selected.KeyIn(comb.Nums[4], 0, 0, 0);
    }
};

TEST(StatWindow, Edges) {
    const TStatWindow w = StatWindow(10, 0, 4);
    EXPECT_EQ(w.First, 6);
    EXPECT_EQ(w.Last, 9);
    EXPECT_EQ(w.Width, 4);
    EXPECT_EQ(StatWindow(10, 2, 1000).First, 0);
    EXPECT_EQ(StatWindow(10, 2, 1000).Width, 8);
    EXPECT_TRUE(StatWindow(10, 10, 5).Empty());
    EXPECT_TRUE(StatWindow(0, 0, 5).Empty());
    EXPECT_EQ(StatWindow(10, 0, 0).Width, 1);
}

TEST(StatPasses, NextOccurrencesOfAStatefulMethodEqualOneSearchPerRow) {
    TDrawsArray draws;
    for (int i = 0; i < 40; ++i) draws.push_back(MakeDraw(i + 1, {1 + i % 4, 10, 20, 30, 40}));
    TStatsFixture f(draws);
    TCountingStat stat(f.List(), 0);
    const TStatWindow window = StatWindow(40, 15, 10);
    const TWindowPassResult pass = RunWindowPass(stat, window, false);
    std::vector<int> froms;
    for (const TStatDraw& row : pass.Rows) froms.push_back(window.Last - row.Depth + 2);
    const std::vector<int32_t> batch = FindNextOccurrences(stat, pass.Rows.Span(), froms, window.Last, false);
    ASSERT_EQ(batch.size(), pass.Rows.size());
    for (size_t i = 0; i < pass.Rows.size(); ++i)
        EXPECT_EQ(batch[i], stat.FindNextOccurrence(pass.Rows[i], froms[i], window.Last, false)) << i;
}

TEST(StatPasses, ReferenceDrawIsLoadedOnlyForReferenceMethods) {
    TStatsFixture f({MakeDraw(1, {5, 6, 7, 8, 9}), MakeDraw(2, {3, 6, 7, 8, 9})});
    TReferenceStat ref(f.List(), 0);
    TStatDraw selected;
    selected.Key = TStatKey::Of(2);
    const TStatFilter filter(ref, std::vector<TStatDraw>{selected}, 1, false, true);
    EXPECT_EQ(ref.CurDraw().Number, 0);  // draw -1 reads as zeros
    EXPECT_EQ(ref.RefDraw().Number, 2);
    EXPECT_TRUE(filter.Matches(TCombRec{{5, 6, 7, 8, 9}}));
    EXPECT_FALSE(filter.Matches(TCombRec{{4, 6, 7, 8, 9}}));

    const auto nums = f.Create("NUMS");
    nums->LoadDraws(0, 1, false);
    EXPECT_EQ(nums->CurDraw().Number, 1);
    EXPECT_EQ(nums->RefDraw().Number, 0);
}

// The block forms of the base run the method's own per-combination operations: through
// the class's own loop, or through the virtual operations for an object whose descriptor
// belongs to another class; the reference draw reaches the block test as it reaches the
// single test.
TEST(StatPasses, BaseBlockFormsAnswerAsTheMethodDoesPerCombination) {
    TStatsFixture f({MakeDraw(1, {5, 6, 7, 8, 9}), MakeDraw(2, {3, 6, 7, 8, 9})});
    const auto combs = MixedCombs(3000, 9);
    std::vector<TStatDraw> selected(3);
    selected[0].Key = TStatKey::Of(2);
    selected[1].Key = TStatKey::Of(7);
    selected[2].Key = TStatKey::Of(47);
    TReferenceStat ref(f.List(), 0);
    TFirstNumberStat first(f.List(), 0);
    TLastNumberStat lastNumber(f.List(), 0);
    for (TCustomStat* stat : std::initializer_list<TCustomStat*>{&ref, &first, &lastNumber}) {
        const std::string name = stat->Caption();
        const TStatFilter filter(*stat, selected, 1, false, false);
        std::vector<uint8_t> flags(combs.size());
        filter.MatchBlock(combs.data(), combs.size(), flags.data());
        size_t matched = 0;
        for (size_t i = 0; i < combs.size(); ++i) {
            ASSERT_EQ(flags[i] != 0, filter.Matches(combs[i])) << name << " entry " << i;
            matched += flags[i];
        }
        EXPECT_GT(matched, 0u) << name;

        TStatDrawArray oneByOne;
        for (const TCombRec& comb : combs) stat->AddCombinationValues(comb, oneByOne);
        TStatDrawArray block;
        stat->AddCombinationBlockValues(combs, block);
        SortStatRows(oneByOne);
        SortStatRows(block);
        EXPECT_EQ(block.Records().size(), oneByOne.Records().size()) << name;
        for (size_t i = 0; i < std::min(block.size(), oneByOne.size()); ++i)
            EXPECT_EQ(std::memcmp(&block[i], &oneByOne[i], sizeof(TStatDraw)), 0) << name << " row " << i;
    }
    // The last number decides for the object made with the other descriptor.
    const TStatFilter filter(lastNumber, selected, 1, false, false);
    uint8_t flag = 9;
    const TCombRec lastSeven{{1, 2, 3, 4, 7}};
    filter.MatchBlock(&lastSeven, 1, &flag);
    EXPECT_EQ(flag, 1);
}

TEST(StatPasses, WindowPassOfAnEmptyWindowComputesNothing) {
    TStatsFixture f({MakeDraw(1, {5, 6, 7, 8, 9})});
    const auto nums = f.Create("NUMS");
    const TWindowPassResult pass = RunWindowPass(*nums, StatWindow(1, 1, 10), false);
    EXPECT_TRUE(pass.Rows.empty());
    EXPECT_EQ(pass.Totals, TStatTotals{});
}

TEST(StatPasses, GraphValuesOverAWindow) {
    TStatsFixture f(
        {MakeDraw(1, {2, 4, 6, 7, 9}), MakeDraw(2, {1, 3, 5, 7, 9}), MakeDraw(3, {2, 4, 6, 8, 10})});
    const auto even = f.Create("EVEN");
    const std::vector<int32_t> values =
        GraphDrawValues(dynamic_cast<TCustomGraphStat&>(*even), StatWindow(3, 0, 3), false);
    EXPECT_EQ(values, (std::vector<int32_t>{3, 0, 5}));
}

}  // namespace
}  // namespace quintela::test
