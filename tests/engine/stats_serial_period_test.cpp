// The serial (series of repeats and pauses) and period families: the window rows against
// rules written out draw by draw over the real archive under two layouts, the examples of
// small archives, and the filters (the period filter keeping and removing).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/text_forms.h"
#include "kernel_test_lists.h"
#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

using TElementOf = std::function<int(int)>;  // 0 = none

// Two layout settings, channel size and segment map; the default has channels of 5 and ten numbers
// to a segment.
struct TLayout {
    int ChannelSize = 5;
    TSegmentMap Segments = [] {
        TSegmentMap m;
        // Number n sits at key n - 1, so 23 gives 22 / 10 + 1 = segment 3 and 50 gives segment 5.
        for (int n = 1; n <= 50; ++n) m[n - 1] = static_cast<uint8_t>((n - 1) / 10 + 1);
        return m;
    }();
};

// Both fields are written before the single Build call, so the list is built once with channel
// size and segments together.
void ApplyLayout(TStatsFixture& f, const TLayout& l) {
    TConfigData& config = f.List().Settings().Config();
    config.ChannelSize = l.ChannelSize;
    config.Segments = l.Segments;
    f.List().Build();
}

// One element kind with its three codes: series of repeats, series of pauses and periods. Of turns
// a layout into the number-to-element function all three rules share.
struct TKind {
    std::string Values, Pauses, Periods;
    std::function<TElementOf(const TLayout&)> Of;
};

// Elements are the numbers themselves, their channels and their segments. A channel is ceil(n /
// s): with s = 5, 11 gives (11 + 4) / 5 = 3. A segment reads the layout's map at n - 1. The
// init-captures copy the size and map into the function.
const std::vector<TKind>& Kinds() {
    static const std::vector<TKind> kinds = {
        {"GRPV", "GRPP", "PRDV", [](const TLayout&) { return TElementOf([](int n) { return n; }); }},
        {"GRCV", "GRCP", "PRDC",
         [](const TLayout& l) { return TElementOf([s = l.ChannelSize](int n) { return (n + s - 1) / s; }); }},
        {"GRSV", "GRSP", "PRDG",
         [](const TLayout& l) { return TElementOf([m = l.Segments](int n) { return int{m[n - 1]}; }); }},
    };
    // The vector is built on first call only; each layout's function is made later, when Of is
    // called.
    return kinds;
}

// A set, so two numbers of one element in a draw count once: with channels of 5, 3 and 4 both give
// channel 1.
std::set<int> ElementsOf(const TDrawRec& draw, const TElementOf& of) {
    std::set<int> elements;
    for (uint8_t n : draw.Nums) elements.insert(of(n));
    return elements;
}

// Count is how many series or periods share the key. LastDraw is the draw number ending the latest
// of them. Depth is last - i + 1, so the window's last draw has depth 1.
struct TExpected {
    int Count = 0;
    int LastDraw = 0;
    int Depth = 0;
};
using TExpectedRows = std::map<std::pair<int, int>, TExpected>;  // (element, length or period)

// Series of draws with (repeats) or without (pauses) each element of the last draw, ended
// inside the window or open at its last draw.
TExpectedRows SeriesRule(const TDrawsArray& draws, int first, int last, const TElementOf& of, bool repeats) {
    // Only elements of the window's last draw get rows, so history of other elements is never
    // counted.
    TExpectedRows rows;
    for (int e : ElementsOf(draws[last], of)) {
        int length = 0, lastDraw = 0, depth = 0;
        // Later series of the same length overwrite LastDraw and Depth, so they describe the most
        // recent one while Count adds up.
        auto record = [&] {
            TExpected& row = rows[{e, length}];
            ++row.Count;
            row.LastDraw = lastDraw;
            row.Depth = depth;
        };
        for (int i = first; i <= last; ++i) {
            // A draw extends the series when it has e (repeats) or lacks it (pauses). For 14 in
            // draws 3, 4, 5 and 10 of ten, repeats give lengths 3 (ending at 5) and 1 (ending at
            // 10). Pauses give 2 (ending at 2) and 4 (ending at 9).
            if (ElementsOf(draws[i], of).count(e) == (repeats ? 1u : 0u)) {
                ++length;
                lastDraw = draws[i].Number;
                depth = last - i + 1;
                // A series still running at the window's last draw is recorded here, since no
                // breaking draw follows it.
                if (i == last) record();
            } else {
                // The break records the series just ended; lastDraw and depth still hold its final
                // draw, not draw i.
                if (length > 0) record();
                length = 0;
            }
        }
    }
    return rows;
}

// The distance in draw numbers between consecutive occurrences of each element.
TExpectedRows PeriodRule(const TDrawsArray& draws, int first, int last, const TElementOf& of) {
    // previous holds, per element, the draw number of its latest occurrence inside the window. An
    // element's first occurrence in the window therefore gives no period.
    TExpectedRows rows;
    std::map<int, int> previous;
    for (int i = first; i <= last; ++i)
        for (int e : ElementsOf(draws[i], of)) {
            if (previous.count(e)) {
                // The period is a difference of draw numbers, not of indices. Draws 103 and 106
                // give 3 even if indices differ.
                TExpected& row = rows[{e, draws[i].Number - previous[e]}];
                ++row.Count;
                row.LastDraw = draws[i].Number;
                row.Depth = last - i + 1;
            }
            // The set from ElementsOf means an element met twice in one draw updates previous once
            // and yields one period.
            previous[e] = draws[i].Number;
        }
    return rows;
}

// Rows are keyed with the element in P1 and the length or period in P2, with P3 and P4 zero.
// Comparing sizes first makes any extra row from the pass fail, not just missing ones.
void ExpectRows(TStatsFixture& f, const std::string& code, const TStatWindow& window, const TExpectedRows& expected) {
    SCOPED_TRACE(code);
    const TWindowPassResult pass = RunWindowPass(*f.Create(code), window, false);
    ASSERT_EQ(pass.Rows.size(), expected.size());
    for (const auto& [key, row] : expected) {
        const int pos = pass.Rows.Find(TStatKey{static_cast<uint16_t>(key.first), static_cast<uint16_t>(key.second), 0, 0});
        // A failed ASSERT leaves only this helper, so the caller goes on to the next code.
        ASSERT_GE(pos, 0) << key.first << " x " << key.second;
        EXPECT_EQ(pass.Rows[pos].Count, row.Count) << key.first << " x " << key.second;
        EXPECT_EQ(pass.Rows[pos].LastDraw, row.LastDraw) << key.first << " x " << key.second;
        EXPECT_EQ(pass.Rows[pos].Depth, row.Depth) << key.first << " x " << key.second;
    }
}

// The second layout uses channels of 7 and segments n % 4 + 2. Its segments are 2..5 and
// scattered, unlike the default contiguous blocks.
TEST(SerialAndPeriodFamilies, WindowRowsFollowTheirRules) {
    TLayout other;
    other.ChannelSize = 7;
    for (int n = 1; n <= 50; ++n) other.Segments[n - 1] = static_cast<uint8_t>(n % 4 + 2);
    for (const TLayout& layout : {TLayout{}, other}) {
        // A fresh fixture per layout, so the second layout is applied to an unchanged list.
        TStatsFixture f(RealDraws());
        ApplyLayout(f, layout);
        const int count = static_cast<int>(f.Draws().size());
        for (const TKind& kind : Kinds())
            for (int offset : {0, 7}) {
                const TStatWindow window = StatWindow(count, offset, 120);
                // Each layout builds its own element function, so the rules see the same channel
                // size and map as the stats.
                const TElementOf of = kind.Of(layout);
                ExpectRows(f, kind.Values, window, SeriesRule(f.Draws(), window.First, window.Last, of, true));
                ExpectRows(f, kind.Pauses, window, SeriesRule(f.Draws(), window.First, window.Last, of, false));
                ExpectRows(f, kind.Periods, window, PeriodRule(f.Draws(), window.First, window.Last, of));
            }
    }
}

// Ten draws: 14 in draws 3, 4, 5 and 10 (the last).
TDrawsArray FourteenInThreeFourFiveAndTen() {
    // Apart from 14, a draw holds 30 + i, 1 + i, 20 + i, 40 and 45. The last draw is 14, 11, 30,
    // 40 and 45, the only elements allowed rows below.
    TDrawsArray draws;
    for (int i = 1; i <= 10; ++i) {
        const bool with14 = i == 3 || i == 4 || i == 5 || i == 10;
        draws.push_back(MakeDraw(i, {with14 ? 14 : 30 + i, 1 + i, 20 + i, 40, 45}));
    }
    return draws;
}

TEST(SerialAndPeriodFamilies, SeriesOfRepeatsAndPauses) {
    TStatsFixture f(FourteenInThreeFourFiveAndTen());
    // One window over all ten draws, so every series is inside it.
    const TStatWindow window = StatWindow(10, 0, 10);
    // Keeps the rows of one element, keyed by series length.
    auto rowsOf = [&](const std::string& code, int element) {
        std::map<int, std::pair<int, int>> rows;  // length: count, last draw
        for (const TStatDraw& row : RunWindowPass(*f.Create(code), window, false).Rows)
            if (row.Key.P1 == element) rows[row.Key.P2] = {row.Count, row.LastDraw};
        return rows;
    };
    // Repeats of 14: draws 3..5 give length 3 ending at 5; draw 10 alone gives length 1 ending at
    // 10.
    EXPECT_EQ(rowsOf("GRPV", 14), (std::map<int, std::pair<int, int>>{{3, {1, 5}}, {1, {1, 10}}}));
    // Pauses of 14: draws 1..2 give length 2 ending at 2; draws 6..9 give length 4 ending at 9.
    // Draw 10 has 14, so no pause is open.
    EXPECT_EQ(rowsOf("GRPP", 14), (std::map<int, std::pair<int, int>>{{2, {1, 2}}, {4, {1, 9}}}));
    // 40 is in every draw: one open series of ten, no pause.
    EXPECT_EQ(rowsOf("GRPV", 40), (std::map<int, std::pair<int, int>>{{10, {1, 10}}}));
    EXPECT_TRUE(rowsOf("GRPP", 40).empty());
    // Numbers not in the last draw get no row, whatever their history.
    for (const char* code : {"GRPV", "GRPP"})
        for (const TStatDraw& row : RunWindowPass(*f.Create(code), window, false).Rows)
            EXPECT_TRUE(row.Key.P1 == 14 || row.Key.P1 == 11 || row.Key.P1 == 30 || row.Key.P1 == 40 ||
                        row.Key.P1 == 45)
                << code << " " << row.Key.P1;
}

TEST(SerialAndPeriodFamilies, ElementsTextsAndClassAnswers) {
    // With channels of 5, the last draw's channels are 3 (11 and 13), 1 (5), 9 (44) and 10 (49).
    TStatsFixture f({MakeDraw(1, {11, 12, 3, 4, 50}), MakeDraw(2, {11, 13, 5, 44, 49})});
    const TStatWindow window = StatWindow(2, 0, 2);
    const TWindowPassResult channels = RunWindowPass(*f.Create("GRCV"), window, false);
    std::vector<std::string> texts;
    for (const TStatDraw& row : channels.Rows) texts.push_back(f.Create("GRCV")->ValueText(row));
    std::sort(texts.begin(), texts.end());
    // Channel 3 is in both draws (11, 12 then 11, 13) and channel 1 too (3, 4 then 5). Channel 10
    // comes from 50 then 49, hence length 2. Channel 9 appears only in draw 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"01 x 2", "03 x 2", "09 x 1", "10 x 2"}));
    EXPECT_EQ(f.Create("GRPV")->ValueText(TStatDraw{.Key = {14, 3, 0, 0}}), "14 x 3");
    EXPECT_EQ(f.Create("PRDC")->ValueText(TStatDraw{.Key = {3, 7, 0, 0}}), "03 x 7");
    // Channels print with two digits, segments with one.
    EXPECT_EQ(f.Create("PRDG")->ValueText(TStatDraw{.Key = {3, 7, 0, 0}}), "3 x 7");

    // The repeat and pause members expect group 8 with mfRefDraw; the period members expect group
    // 9 with mfPeriod.
    const struct {
        const char* Code;
        int Group;
        uint8_t Flags;
    } classes[] = {{"GRPV", 8, mfRefDraw}, {"GRSP", 8, mfRefDraw}, {"PRDV", 9, mfPeriod}, {"PRDG", 9, mfPeriod}};
    for (const auto& c : classes) {
        const auto stat = f.Create(c.Code);
        EXPECT_EQ(stat->Class().GroupIndex(), c.Group) << c.Code;
        EXPECT_EQ(stat->Class().EffectiveFlags(), c.Flags) << c.Code;
        EXPECT_FALSE(stat->Class().IsSingleValue()) << c.Code;
        TStatDrawArray rows;
        // None of the four adds a value for a single combination.
        stat->AddCombinationValues(AllCombinations()[5], rows);
        EXPECT_EQ(rows.size(), 0u) << c.Code << " has no full-set distribution";
    }
}

// With channels of 7 the channel members look at channels 1..8; segments at the map's range.
TEST(SerialAndPeriodFamilies, ElementRangesFollowTheSettings) {
    TDrawsArray draws;
    // With channels of 7: 1 is channel 1, 8 is 2, 15 and 16 are 3, 43 is 7 and 50 is (50 + 6) / 7
    // = 8.
    for (int i = 1; i <= 12; ++i) draws.push_back(MakeDraw(i, {1, 8, 15 + i % 2, 43, 50}));
    TStatsFixture f(draws);
    TLayout l;
    l.ChannelSize = 7;
    ApplyLayout(f, l);
    std::set<int> channels;
    for (const TStatDraw& row : RunWindowPass(*f.Create("GRCV"), StatWindow(12, 0, 12), false).Rows)
        channels.insert(row.Key.P1);
    EXPECT_EQ(channels, (std::set<int>{1, 2, 3, 7, 8}));
}

TEST(SerialAndPeriodFamilies, PeriodExamples) {
    TDrawsArray draws;
    for (int number = 101; number <= 110; ++number) {
        // 14 falls in 103, 106 and 110, giving periods 3 (ending at 106) and 4 (ending at 110).
        // The other places are 1, 2, 12 or 22, 33, 44 and 49.
        const bool with14 = number == 103 || number == 106 || number == 110;
        draws.push_back(MakeDraw(number, {with14 ? 14 : 1, 2 + number % 3 * 10, 33, 44, 49}));
    }
    TStatsFixture f(draws);
    const TWindowPassResult pass = RunWindowPass(*f.Create("PRDV"), StatWindow(10, 0, 10), false);
    const TStatDraw& three = pass.Rows[pass.Rows.Find({14, 3, 0, 0})];
    const TStatDraw& four = pass.Rows[pass.Rows.Find({14, 4, 0, 0})];
    EXPECT_EQ(three.Count, 1);
    EXPECT_EQ(three.LastDraw, 106);
    EXPECT_EQ(four.Count, 1);
    EXPECT_EQ(four.LastDraw, 110);

    // Two numbers of one channel in a draw: the second gives no period.
    TStatsFixture channels({MakeDraw(1, {3, 4, 17, 22, 41}), MakeDraw(2, {3, 4, 17, 22, 41})});
    // With channels of 5, 3 and 4 share channel 1; 17, 22 and 41 are channels 4, 5 and 9.
    const TWindowPassResult prdc = RunWindowPass(*channels.Create("PRDC"), StatWindow(2, 0, 2), false);
    std::vector<std::string> texts;
    for (const TStatDraw& row : prdc.Rows) {
        // Both draws are equal, so each channel recurs after exactly one draw, once.
        EXPECT_EQ(row.Count, 1);
        texts.push_back(channels.Create("PRDC")->ValueText(row));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"01 x 1", "04 x 1", "05 x 1", "09 x 1"}));
}

// Keeping with 14 x 4 keeps the combinations with 14 when draw L - 3 has 14; removing removes
// them when it has not.
TEST(SerialAndPeriodFamilies, PeriodFilterDependsOnKeepingOrRemoving) {
    const TCombsArray& all = AllCombinations();
    // The number of combinations that contain 14; the filter should flag exactly these or none.
    const size_t with14 = static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [](const TCombRec& c) { return std::find(c.Nums, c.Nums + 5, 14) != c.Nums + 5; }));
    for (bool backDrawHas14 : {true, false}) {
        TDrawsArray draws;
        for (int i = 1; i <= 8; ++i)
            draws.push_back(MakeDraw(i, {i == 5 && backDrawHas14 ? 14 : 1, 2, 3, 4, 5}));
        TStatsFixture f(draws);
        const int last = 7;  // draw L - 3 is index 4, draw number 5
        const std::vector<TStatDraw> rows = {TStatDraw{.Key = {14, 4, 0, 0}}};
        for (bool exclude : {false, true}) {
            const auto stat = f.Create("PRDV");
            // The selection is 14 x 4 at window end index 7. The last argument chooses removing
            // over keeping.
            const TStatFilter filter(*stat, rows, last, false, exclude);
            std::vector<uint8_t> flags(all.size());
            filter.MatchBlock(all.data(), all.size(), flags.data());
            const size_t matched = static_cast<size_t>(std::count(flags.begin(), flags.end(), 1));
            // Keeping passes when draw L - 3 has 14; removing passes when it lacks 14.
            const bool passes = exclude ? !backDrawHas14 : backDrawHas14;
            EXPECT_EQ(matched, passes ? with14 : 0u) << (backDrawHas14 ? "with 14" : "without") << (exclude ? " removing" : " keeping");
            // Another window end is answered without the prepared table.
            const TStatSelection selection(rows);
            const TCombRec comb = {{1, 2, 3, 4, 14}};
            // With window end 6, draw L - 3 is index 3 (draw 4), which never has 14. The answer is
            // false when keeping and true when removing.
            const bool moved = stat->MatchesCombination(comb, selection, last - 1, false, exclude);
            EXPECT_EQ(moved, exclude) << "draw index 3 has no 14";
        }
    }
}

// A serial filter keeps a combination with a number of the selected element, whatever the
// length: 03 x 2 of GRCV is a number in 11..15.
TEST(SerialAndPeriodFamilies, SerialFilterReadsTheElementOnly) {
    TStatsFixture f(RealDraws());
    const TCombsArray& all = AllCombinations();
    // With the default channels of 5, channel 3 is numbers 11..15; the length 2 is not checked.
    const std::vector<TStatDraw> rows = {TStatDraw{.Key = {3, 2, 0, 0}}};
    const auto stat = f.Create("GRCV");
    // The window ends at the archive's last draw.
    const TStatFilter filter(*stat, rows, static_cast<int>(f.Draws().size()) - 1, false, false);
    std::vector<uint8_t> flags(all.size());
    filter.MatchBlock(all.data(), all.size(), flags.data());
    const size_t expected = static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const TCombRec& c) {
        return std::any_of(c.Nums, c.Nums + 5, [](uint8_t n) { return n >= 11 && n <= 15; });
    }));
    EXPECT_EQ(static_cast<size_t>(std::count(flags.begin(), flags.end(), 1)), expected);
    // C(50, 5) less C(45, 5): every combination with at least one number from 11..15.
    EXPECT_EQ(expected, 2118760u - 1221759u);  // all but the combinations of the other 45 numbers
}

}  // namespace
}  // namespace quintela::test
