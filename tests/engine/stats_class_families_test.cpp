// The channel, matrix and segment families and the tuple members (with the difference
// tuples): every member against its rule written out independently, over the real archive
// and under other settings, and the edge cases of each family.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/draw_routines.h"
#include "core/text_forms.h"
#include "kernel_test_lists.h"
#include "stats/stat_passes.h"
#include "stats_family_checks.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

using TNums = std::array<int, 5>;
using TKeys = std::vector<TStatKey>;

// ---- the rules, written out from the descriptions -----------------------------------------
struct TLayout {
    int ChannelSize = 5;
    int Cols = 5;
    TSegmentMap Segments = [] {
        TSegmentMap m;
        m.fill(1);
        return m;
    }();
    int Rows() const { return (50 + Cols - 1) / Cols; }
    int Channels() const { return (50 + ChannelSize - 1) / ChannelSize; }
};

using TClassOf = std::function<int(int)>;  // 0 = no class

// Maps a number to its channel by rounding n / ChannelSize up, so 11 with channels of 5 gives (11
// + 4) / 5 = 3. Any number outside 1..50 gets 0. The layout is captured by value, so the returned
// function stays valid after l goes away.
TClassOf ChannelOf(const TLayout& l) {
    return [l](int n) { return n >= 1 && n <= 50 ? (n + l.ChannelSize - 1) / l.ChannelSize : 0; };
}
// Maps a number to its column, 1..Cols, counting along rows of Cols numbers. With 5 columns, 6
// gives 5 % 5 + 1 = 1 and 30 gives 29 % 5 + 1 = 5.
TClassOf ColumnOf(const TLayout& l) {
    return [l](int n) { return n >= 1 && n <= 50 ? (n - 1) % l.Cols + 1 : 0; };
}
// Maps a number to its row of Cols numbers. With 5 columns, 31 gives 30 / 5 + 1 = 7.
TClassOf RowOf(const TLayout& l) {
    return [l](int n) { return n >= 1 && n <= 50 ? (n - 1) / l.Cols + 1 : 0; };
}
// Reads the number's segment from the map at index n - 1. An entry above 9 is treated as no class,
// and an entry of 0 already means no class, so only segments 1..9 count.
TClassOf SegmentOf(const TLayout& l) {
    return [l](int n) { return n >= 1 && n <= 50 && l.Segments[n - 1] <= 9 ? l.Segments[n - 1] : 0; };
}

// Walks the numbers 1..50 upward, so each class appears once, in the order of its lowest number.
// Under OtherLayout the segments come out as 2, 5, 7. This order is the order of the ClassValues
// keys.
std::vector<int> ClassesInFirstUse(const TClassOf& of) {
    std::vector<int> out;
    for (int n = 1; n <= 50; ++n)
        if (of(n) != 0 && std::find(out.begin(), out.end(), of(n)) == out.end()) out.push_back(of(n));
    return out;
}

// Gives one key per drawn number in draw order and keeps repeats, so {1, 6, 11, 12, 50} in
// channels of 5 gives 1, 2, 3, 3, 10. Numbers without a class add nothing.
TKeys EachClass(const TClassOf& of, const TNums& x) {
    TKeys keys;
    for (int n : x)
        if (of(n)) keys.push_back(TStatKey::Of(static_cast<uint16_t>(of(n))));
    return keys;
}
// Gives one (class, count) key for every class the layout has, including classes the draw misses,
// which get a count of 0.
TKeys ClassValues(const TClassOf& of, const TNums& x) {
    TKeys keys;
    for (int c : ClassesInFirstUse(of))
        keys.push_back({static_cast<uint16_t>(c),
                        static_cast<uint16_t>(std::count_if(x.begin(), x.end(), [&](int n) { return of(n) == c; })), 0, 0});
    return keys;
}
// Counts the distinct classes among the drawn numbers and always returns exactly one key. That key
// is 0 when no number has a class.
TKeys ClassCount(const TClassOf& of, const TNums& x) {
    std::vector<int> seen;
    for (int n : x)
        if (of(n) && std::find(seen.begin(), seen.end(), of(n)) == seen.end()) seen.push_back(of(n));
    return {TStatKey::Of(static_cast<uint16_t>(seen.size()))};
}
// Always returns one key, the number of drawn numbers in class cls, even when that number is 0.
TKeys MemberCount(const TClassOf& of, int cls, const TNums& x) {
    return {TStatKey::Of(static_cast<uint16_t>(std::count_if(x.begin(), x.end(), [&](int n) { return of(n) == cls; })))};
}
// Builds a bit string with class 1 as the most significant of width bits. Columns 1 and 5 out of 5
// give 10001 = 17. With more than 32 classes the early bits are shifted out of the 32 bits: 50
// rows with rows 1, 2, 19, 40 and 50 hit keep only rows 19..50, setting bits 31, 10 and 0.
TKeys Pattern(const TClassOf& of, int width, const TNums& x) {
    uint32_t p = 0;
    for (int c = 1; c <= width; ++c)
        p = p * 2 + (std::any_of(x.begin(), x.end(), [&](int n) { return of(n) == c; }) ? 1 : 0);
    return {TStatKey::OfHalves(p)};
}
// (class, pairs + 1) for classes with pairs of one class whose numbers differ by step.
std::vector<std::pair<int, int>> Neighbours(const TClassOf& of, int step, const TNums& x) {
    // Checks every pair of positions, not only neighbouring ones, and uses abs, so draw order does
    // not matter. A class's entry starts at 1 with its first pair. For example, column 1 holding
    // 1, 6, 16 and 21 with step 5 has the pairs (1,6) and (16,21), so the entry is 2. Classes are
    // listed in the order their first pair is found.
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (of(x[i]) && of(x[i]) == of(x[j]) && std::abs(x[i] - x[j]) == step) {
                auto it = std::find_if(found.begin(), found.end(), [&](auto& f) { return f.first == of(x[i]); });
                if (it == found.end())
                    found.push_back({of(x[i]), 1});
                else
                    ++it->second;
            }
    return found;
}
// Emits (class, pairs + 1), so the two stacked pairs of the example above give K(1, 3).
TKeys NeighbourValues(const TClassOf& of, int step, const TNums& x) {
    TKeys keys;
    for (auto [c, pairs] : Neighbours(of, step, x))
        keys.push_back({static_cast<uint16_t>(c), static_cast<uint16_t>(pairs + 1), 0, 0});
    return keys;
}
// Counts the classes that have at least one pair, not the pairs themselves.
TKeys NeighbourCount(const TClassOf& of, int step, const TNums& x) {
    return {TStatKey::Of(static_cast<uint16_t>(Neighbours(of, step, x).size()))};
}
// Keeps all five positions and writes -1 where a number has no class, so the tuple windows stay
// aligned with the draw.
std::vector<int> ClassElements(const TClassOf& of, const TNums& x) {
    std::vector<int> e;
    for (int n : x) e.push_back(of(n) ? of(n) : -1);
    return e;
}
// Takes gaps between neighbouring positions in draw order, without sorting: {3, 48, 2, 17, 9}
// gives 45, 46, 15, 8.
std::vector<int> Differences(const TNums& x) {
    return {std::abs(x[1] - x[0]), std::abs(x[2] - x[1]), std::abs(x[3] - x[2]), std::abs(x[4] - x[3])};
}

using TRule = std::function<TKeys(const TNums&)>;

// Builds a reference rule for every member code that this layout can have. Segment-indexed codes
// always run up to 9, so the caller skips codes the real list lacks.
std::map<std::string, TRule> Rules(const TLayout& l) {
    std::map<std::string, TRule> rules;
    const std::pair<std::string, TClassOf> axes[] = {
        {"C", ChannelOf(l)}, {"F", ColumnOf(l)}, {"R", RowOf(l)}, {"G", SegmentOf(l)}};
    for (const auto& [letter, of] : axes)
        for (int k = 2; k <= 4; ++k) {
            // The letters C, F, R and G pick channel, column, row and segment. The M form is the
            // one whose test case below yields all ten pairs of five numbers, and the S form is
            // the one that yields the four neighbouring windows.
            rules["K" + letter + "M" + std::to_string(k)] = [of, k](const TNums& x) {
                return TupleKeys(ClassElements(of, x), k, true);
            };
            rules["K" + letter + "S" + std::to_string(k)] = [of, k](const TNums& x) {
                return TupleKeys(ClassElements(of, x), k, false);
            };
        }
    // The differences have only the S form; there is no KDM code.
    for (int k = 2; k <= 4; ++k)
        rules["KDS" + std::to_string(k)] = [k](const TNums& x) { return TupleKeys(Differences(x), k, false); };
    // Each entry holds the per-number code, the class function, the values code, the count code,
    // the prefix of the indexed codes, and the highest index. Count codes differ by family, for
    // example CHNC against COLN.
    const std::tuple<std::string, TClassOf, std::string, std::string, std::string, int> families[] = {
        {"CHAN", ChannelOf(l), "CHNV", "CHNC", "CHN", l.Channels()},
        {"COLS", ColumnOf(l), "COLV", "COLN", "COL", l.Cols},
        {"ROWS", RowOf(l), "ROWV", "ROWN", "ROW", l.Rows()},
        {"SGMS", SegmentOf(l), "SGMV", "SGMC", "SGM", 9},
    };
    for (const auto& [each, of, values, count, indexed, highest] : families) {
        rules[each] = [of](const TNums& x) { return EachClass(of, x); };
        rules[values] = [of](const TNums& x) { return ClassValues(of, x); };
        rules[count] = [of](const TNums& x) { return ClassCount(of, x); };
        // Indexed codes run from 1 to the family's highest class. With default settings that gives
        // 10 channels, 5 columns, 10 rows and 9 segment codes.
        for (int i = 1; i <= highest; ++i)
            rules[indexed + std::to_string(i)] = [of, i](const TNums& x) { return MemberCount(of, i, x); };
    }
    // Stacked numbers in one column differ by Cols, while neighbours in a row differ by 1. That is
    // why COLA and COLC use step Cols and ROWA and ROWC use step 1.
    rules["COLM"] = [l](const TNums& x) { return Pattern(ColumnOf(l), l.Cols, x); };
    rules["ROWM"] = [l](const TNums& x) { return Pattern(RowOf(l), l.Rows(), x); };
    rules["COLA"] = [l](const TNums& x) { return NeighbourValues(ColumnOf(l), l.Cols, x); };
    rules["ROWA"] = [l](const TNums& x) { return NeighbourValues(RowOf(l), 1, x); };
    rules["COLC"] = [l](const TNums& x) { return NeighbourCount(ColumnOf(l), l.Cols, x); };
    rules["ROWC"] = [l](const TNums& x) { return NeighbourCount(RowOf(l), 1, x); };
    return rules;
}

TNums NumbersOf(const TCombRec& comb) {
    TNums x;
    for (int i = 0; i < 5; ++i) x[i] = comb.Nums[i];
    return x;
}

// The three settings must be written before Build. Members whose index range depends on them, such
// as CHN8 or SGM2, appear only after the list is rebuilt.
void ApplyLayout(TStatsFixture& f, const TLayout& l) {
    TConfigData& config = f.List().Settings().Config();
    config.ChannelSize = l.ChannelSize;
    config.MatrixCols = l.Cols;
    config.Segments = l.Segments;
    f.List().Build();
}

// The keys of one draw's values, in merge order.
TKeys DrawKeys(TStatsFixture& f, const std::string& code, const TNums& x, bool sorted = false) {
    // The draws are replaced before Create, so the new member sees only this one draw, numbered 1.
    f.Draws() = {MakeDraw(1, {x[0], x[1], x[2], x[3], x[4]})};
    const auto stat = f.Create(code);
    TStatDrawArray rows;
    TStatWork work;
    TLastValueArray lastValues;
    stat->AddDrawValues(0, 0, sorted, rows, work, lastValues);
    TKeys keys;
    // Repeats each merged key Count times, so a key that occurs twice in the draw appears twice,
    // as TDrawCase expects.
    for (const TStatDraw& row : rows)
        for (int c = 0; c < row.Count; ++c) keys.push_back(row.Key);
    return keys;
}

// Channels and rows of 7 give (50 + 6) / 7 = 8 of each, and there are 7 columns. Segment 2 covers
// 1..10 and 46..50, segment 5 covers 11..30, and segment 7 covers 31..45, so one segment is split
// in two parts.
TLayout OtherLayout() {
    TLayout l;
    l.ChannelSize = 7;
    l.Cols = 7;
    for (int n = 1; n <= 50; ++n) l.Segments[n - 1] = static_cast<uint8_t>(n <= 10 ? 2 : n <= 30 ? 5 : n <= 45 ? 7 : 2);
    return l;
}

// ---- every member against its rule --------------------------------------------------------

// Window rows over the real archive (counts, last occurrence) and the values of combinations
// with numbers of any kind, under the default layout and another.
TEST(ClassFamilies, EveryMemberFollowsItsRule) {
    // Only every seventh combination is checked further down.
    const auto mixed = MixedCombs(3000, 11);
    // A new fixture is made for each layout, so members built under one layout do not carry over
    // to the other.
    for (const TLayout& layout : {TLayout{}, OtherLayout()}) {
        TStatsFixture f(RealDraws());
        ApplyLayout(f, layout);
        const TDrawsArray& draws = f.Draws();
        int checked = 0;
        for (const auto& [code, rule] : Rules(layout)) {
            // Under the default layout only SGM1 of SGM1..SGM9 exists. The present rules then
            // number 71: 24 class tuples, 3 difference tuples, 38 family members and 6 pattern and
            // neighbour members. OtherLayout gives 74.
            if (f.List().FindByCode(code) < 0) continue;
            ++checked;
            SCOPED_TRACE(code + " channel size " + std::to_string(layout.ChannelSize));
            const auto stat = f.Create(code);
            for (bool sorted : {false, true}) {
                const TStatWindow window = StatWindow(static_cast<int>(draws.size()), 5, 150);
                const TWindowPassResult pass = RunWindowPass(*stat, window, sorted);
                // Later indices overwrite earlier ones, so the second field ends as the last draw
                // holding the key.
                std::map<uint64_t, std::pair<int, int>> naive;  // key: count, last index
                for (int i = window.First; i <= window.Last; ++i) {
                    TDrawRec draw = draws[i];
                    // Sorting changes the keys of order-dependent rules such as the S tuples and
                    // the differences, so both orders are compared.
                    if (sorted) std::sort(draw.Nums, draw.Nums + 5);
                    for (const TStatKey& key : rule(NumbersOf(DrawToComb(draw)))) {
                        ++naive[key.Ordinal()].first;
                        naive[key.Ordinal()].second = i;
                    }
                }
                // Last occurrence is compared through the draw's Number, not through its index in
                // the array.
                for (const auto& [ordinal, expected] : naive) {
                    const int pos = pass.Rows.Find(TStatKey::FromOrdinal(ordinal));
                    ASSERT_GE(pos, 0) << ordinal;
                    EXPECT_EQ(pass.Rows[pos].Count, expected.first);
                    EXPECT_EQ(pass.Rows[pos].LastDraw, draws[expected.second].Number);
                }
                // The pass may hold keys that never occur in the window, as long as their count is
                // 0.
                for (const TStatDraw& row : pass.Rows)
                    if (!naive.count(row.Key.Ordinal())) {
                        EXPECT_EQ(row.Count, 0) << stat->ValueText(row);
                    }
            }
            // A combination's own values (the N members) and its matches against each single key.
            const bool norm = f.List().HasNorm(f.EntryOf(code));
            for (size_t i = 0; i < mixed.size(); i += 7) {
                const TKeys expected = rule(NumbersOf(mixed[i]));
                if (norm) {
                    TStatDrawArray own;
                    stat->AddCombinationValues(mixed[i], own);
                    int total = 0;
                    for (const TStatDraw& row : own) total += row.Count;
                    // The counts must add up to the number of rule keys, so repeated keys must be
                    // merged with their multiplicity.
                    ASSERT_EQ(total, static_cast<int>(expected.size())) << i;
                    for (const TStatKey& key : expected) ASSERT_GE(own.Find(key), 0) << i;
                }
                for (const TStatKey& key : expected) {
                    TStatDraw row;
                    row.Key = key;
                    const TStatSelection selection(std::span<const TStatDraw>(&row, 1));
                    ASSERT_TRUE(stat->MatchesCombination(mixed[i], selection, 0, false, false))
                        << i << " " << stat->ValueText(row);
                }
            }
        }
        EXPECT_GT(checked, 60);
    }
}

// ---- edge cases -----------------------------------------------------------------------------

TStatKey K(int p1, int p2 = 0, int p3 = 0, int p4 = 0) {
    // Parts that are not given are 0, so K(4) is a key with one part.
    return {static_cast<uint16_t>(p1), static_cast<uint16_t>(p2), static_cast<uint16_t>(p3), static_cast<uint16_t>(p4)};
}

struct TDrawCase {
    std::string Code;
    TNums Draw;
    TKeys Expected;  // in merge order, repeated keys repeated
};

// Values of single draws under the default layout (5 columns, channels of 5, one segment).
TEST(ClassFamilies, ValuesOfOneDraw) {
    // Worked cases in channels of 5: 11 and 12 fall in channel 3 (11..15), so CHN3 gives 2, and
    // the channels 1, 2, 3 and 10 give CHNC 4. In the ROWC case, 12 and 13 share row 3 and 44 and
    // 45 share row 9, which gives 2. ROWA on {1, 6, 11, 30, 31} is empty because 30 is in row 6
    // and 31 in row 7.
    const TDrawCase cases[] = {
        {"CHAN", {1, 6, 11, 12, 50}, {K(1), K(2), K(3), K(3), K(10)}},
        {"CHNC", {1, 6, 11, 12, 50}, {K(4)}},
        {"CHN3", {1, 6, 11, 12, 50}, {K(2)}},
        {"COLS", {1, 6, 11, 30, 31}, {K(1), K(1), K(1), K(5), K(1)}},
        {"COLN", {1, 6, 11, 30, 31}, {K(2)}},
        {"ROWN", {1, 6, 11, 30, 31}, {K(5)}},
        {"COLA", {1, 6, 11, 30, 31}, {K(1, 3)}},
        {"ROWA", {1, 6, 11, 30, 31}, {}},
        {"COLC", {1, 6, 11, 30, 31}, {K(1)}},
        {"COLM", {1, 6, 11, 30, 31}, {K(17)}},
        {"ROWA", {12, 13, 14, 40, 41}, {K(3, 3)}},
        {"ROWC", {12, 13, 40, 44, 45}, {K(2)}},
        {"COLA", {1, 6, 16, 21, 50}, {K(1, 3)}},  // two separate stacked pairs in column 1
        {"SGMS", {3, 17, 22, 41, 50}, {K(1), K(1), K(1), K(1), K(1)}},
        {"SGMV", {3, 17, 22, 41, 50}, {K(1, 5)}},
        {"SGMC", {3, 17, 22, 41, 50}, {K(1)}},
        {"SGM1", {3, 17, 22, 41, 50}, {K(5)}},
        {"KDS4", {1, 2, 4, 8, 16}, {K(1, 2, 4, 8)}},
        {"KDS2", {3, 48, 2, 17, 9}, {K(45, 46), K(46, 15), K(15, 8)}},
        {"KCS2", {6, 11, 20, 30, 40}, {K(2, 3), K(3, 4), K(4, 6), K(6, 8)}},
        {"KCM2", {1, 2, 3, 11, 50}, {K(1, 1), K(1, 1), K(1, 3), K(1, 10), K(1, 1), K(1, 3), K(1, 10), K(1, 3), K(1, 10), K(3, 10)}},
    };
    for (const TDrawCase& c : cases) {
        // Each case gets a fresh fixture with the default layout.
        TStatsFixture f;
        TKeys got = DrawKeys(f, c.Code, c.Draw);
        // Rows are merged per key, so compare as sorted lists.
        TKeys expected = c.Expected;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << c.Code;
    }
}

// The graph value of a draw is its single value; members of several values have no graph.
TEST(ClassFamilies, GraphValues) {
    // Draw 0 is the earlier {1, 6, 11, 12, 50} out of order. CHN10 counts only 50, giving 1, and
    // SGM1 counts all five numbers, giving 5.
    TStatsFixture f({MakeDraw(1, {50, 6, 11, 12, 1}), MakeDraw(2, {1, 6, 11, 30, 31})});
    const struct {
        const char* Code;
        int Draw;
        int Value;
    } cases[] = {{"CHNC", 0, 4}, {"CHN3", 0, 2}, {"CHN10", 0, 1}, {"COLN", 1, 2}, {"ROWN", 1, 5},
                 {"COLC", 1, 1}, {"ROWC", 1, 0}, {"COL1", 1, 4}, {"ROW7", 1, 1}, {"SGMC", 1, 1}, {"SGM1", 0, 5}};
    for (const auto& c : cases) {
        const auto stat = f.Create(c.Code);
        auto* graph = dynamic_cast<TCustomGraphStat*>(stat.get());
        ASSERT_NE(graph, nullptr) << c.Code;
        // These members count numbers, so both settings of the last argument must give the same
        // value.
        EXPECT_EQ(graph->DrawValue(c.Draw, 1, false), c.Value) << c.Code;
        EXPECT_EQ(graph->DrawValue(c.Draw, 1, true), c.Value) << c.Code;
    }
    // These codes are not registered as graphs.
    for (const char* code : {"CHAN", "CHNV", "COLS", "COLV", "COLM", "COLA", "SGMV", "KCM2", "KDS3"})
        EXPECT_FALSE(f.List().IsGraph(f.EntryOf(code))) << code;
}

TEST(ClassFamilies, ValueTextsAndParsing) {
    TStatsFixture f;
    // A new member is created on every call, so texts follow whatever layout is applied at that
    // moment.
    auto text = [&](const std::string& code, const TStatKey& key) {
        TStatDraw row;
        row.Key = key;
        return f.Create(code)->ValueText(row);
    };
    EXPECT_EQ(text("CHAN", K(3)), "03 [11-15]");
    EXPECT_EQ(text("CHNV", K(3, 2)), "03 [11-15] x 2");
    EXPECT_EQ(text("COLV", K(3, 0)), "3 x 0");
    EXPECT_EQ(text("COLA", K(2, 2)), "2 x 2");
    // With 5 columns, 20 is written as the five bits 10100. With 10 rows, 513 is written as
    // 1000000001.
    EXPECT_EQ(text("COLM", TStatKey::OfHalves(20)), "10100 (020)");
    EXPECT_EQ(text("ROWM", TStatKey::OfHalves(513)), "1000000001 (513)");
    EXPECT_EQ(text("KCM3", K(1, 3, 10)), "1:3:10");
    EXPECT_EQ(text("KDS4", K(1, 2, 4, 8)), "1:2:4:8");
    EXPECT_EQ(f.Create("CHAN")->TextToValue("03 [11-15]"), 3);
    EXPECT_EQ(f.Create("COLM")->TextToValue("10100 (020)"), 20);
    // A shorter bit string is read from the first class, so "101" becomes 10100 = 20.
    EXPECT_EQ(f.Create("COLM")->TextToValue("101"), 20);
    EXPECT_EQ(f.Create("CHNC")->TextToValue("4"), 4);
    // Values of several parts cannot be typed.
    EXPECT_EQ(f.Create("CHNV")->TextToValue("3"), 0);
    EXPECT_EQ(f.Create("KCM2")->TextToValue("3"), 0);

    ApplyLayout(f, OtherLayout());
    // Channel 8 of size 7 starts at 50, and the text shows the full range up to 8 x 7 = 56.
    EXPECT_EQ(text("CHAN", K(8)), "08 [50-56]");
}

TEST(ClassFamilies, ListedInAdvance) {
    TStatsFixture f;
    auto listed = [&](const std::string& code) {
        TStatDrawArray rows;
        // Lists the values a member offers before any draw is counted.
        f.Create(code)->AddAllValues(0, rows);
        TKeys keys;
        for (const TStatDraw& r : rows) keys.push_back(r.Key);
        return keys;
    };
    EXPECT_EQ(listed("CHAN").size(), 10u);
    EXPECT_EQ(listed("CHNV").size(), 60u);  // 10 channels x k = 0..5
    // Channel 1 takes the indices 0..5 for k = 0..5, so index 7 is channel 2 with k = 1.
    EXPECT_EQ(listed("CHNV")[7], K(2, 1));
    // Five numbers can touch at most five channels, so the listed values stop at 5.
    EXPECT_EQ(listed("CHNC"), (TKeys{K(1), K(2), K(3), K(4), K(5)}));
    EXPECT_EQ(listed("CHN2"), (TKeys{K(1), K(2), K(3), K(4), K(5)}));
    EXPECT_EQ(listed("COLV").size(), 30u);   // 5 columns x k = 0..5
    EXPECT_EQ(listed("ROWV").size(), 60u);   // 10 rows x k = 0..5
    EXPECT_EQ(listed("COL1").size(), 10u);   // 1..rows
    EXPECT_EQ(listed("ROW1").size(), 5u);    // 1..cols
    for (const char* code : {"COLM", "COLA", "COLC", "SGMV", "SGMC", "SGM1", "KCM2", "KDS2"})
        EXPECT_TRUE(listed(code).empty()) << code;
    // Only segments that some number uses are listed, in ascending order.
    EXPECT_EQ(listed("SGMS"), (TKeys{K(1)}));

    ApplyLayout(f, OtherLayout());
    EXPECT_EQ(listed("SGMS"), (TKeys{K(2), K(5), K(7)}));
    EXPECT_EQ(listed("ROWV").size(), 48u);  // 8 rows x k = 0..5
}

// One draw with one layout: one channel, one column, the whole map in one segment.
TEST(ClassFamilies, DegenerateLayouts) {
    // Channels of 50 and a single column give one channel, one column and 50 rows, while the
    // segments stay at the default of one.
    TStatsFixture f;
    TLayout wide;
    wide.ChannelSize = 50;
    wide.Cols = 1;
    ApplyLayout(f, wide);
    for (const TNums& x : {TNums{1, 2, 3, 4, 5}, TNums{7, 19, 23, 38, 50}}) {
        EXPECT_EQ(DrawKeys(f, "CHAN", x), (TKeys(5, K(1))));
        EXPECT_EQ(DrawKeys(f, "CHNC", x), (TKeys{K(1)}));
        EXPECT_EQ(DrawKeys(f, "CHNV", x), (TKeys{K(1, 5)}));
        EXPECT_EQ(DrawKeys(f, "CHN1", x), (TKeys{K(5)}));
        EXPECT_EQ(DrawKeys(f, "COLS", x), (TKeys(5, K(1))));
        EXPECT_EQ(DrawKeys(f, "COLN", x), (TKeys{K(1)}));
        EXPECT_EQ(DrawKeys(f, "COLM", x), (TKeys{TStatKey::OfHalves(1)}));
    }
    // 50 rows of one number: the pattern keeps the last 32 rows.
    EXPECT_EQ(DrawKeys(f, "ROWM", TNums{1, 2, 19, 40, 50}),
              (TKeys{TStatKey::OfHalves((1u << 31) | (1u << 10) | 1u)}));
}

// A hand-edited settings file: sizes of 0 or less and a map without segments give empty
// ranges, and the members give no values instead of dividing by zero.
TEST(ClassFamilies, UnusableSettingsGiveNoMembersAndNoValues) {
    // Both a zero size and a negative size are tried, and the map is cleared so that no number has
    // a segment.
    for (int size : {0, -3}) {
        TStatsFixture f;
        TLayout l;
        l.ChannelSize = size;
        l.Cols = size;
        l.Segments.fill(0);
        ApplyLayout(f, l);
        for (const char* code : {"CHN1", "COL1", "ROW1", "SGM1"}) EXPECT_LT(f.List().FindByCode(code), 0) << code;
        for (const char* code : {"CHAN", "CHNV", "COLS", "COLV", "ROWV", "COLA", "ROWA", "SGMS", "SGMV", "KCM2", "KFS3"})
            EXPECT_TRUE(DrawKeys(f, code, TNums{1, 6, 11, 12, 50}).empty()) << code;
        // Count and pattern members still give one key, holding 0, when no number has a class.
        EXPECT_EQ(DrawKeys(f, "CHNC", TNums{1, 6, 11, 12, 50}), (TKeys{K(0)}));
        EXPECT_EQ(DrawKeys(f, "COLM", TNums{1, 6, 11, 12, 50}), (TKeys{TStatKey::OfHalves(0)}));
    }
}

TEST(ClassFamilies, IndexRangesFollowTheSettings) {
    TStatsFixture f;
    // Keeps only codes where the prefix is followed by a digit, so CHNC, COLS and similar codes
    // are not counted.
    auto codes = [&](const std::string& prefix) {
        std::vector<std::string> out;
        for (int i = 0; i < f.List().Count(); ++i) {
            const std::string code = f.List().Code(i);
            if (code.rfind(prefix, 0) == 0 && code.size() > prefix.size() && std::isdigit(static_cast<unsigned char>(code[prefix.size()])))
                out.push_back(code);
        }
        return out;
    };
    EXPECT_EQ(codes("CHN").size(), 10u);
    EXPECT_EQ(codes("COL").size(), 5u);
    EXPECT_EQ(codes("ROW").size(), 10u);
    EXPECT_EQ(codes("SGM"), (std::vector<std::string>{"SGM1"}));
    ApplyLayout(f, OtherLayout());
    EXPECT_EQ(codes("CHN").back(), "CHN8");
    EXPECT_EQ(codes("COL"), (std::vector<std::string>{"COL1", "COL2", "COL3", "COL4", "COL5", "COL6", "COL7"}));
    EXPECT_EQ(codes("ROW").back(), "ROW8");
    // The indexed segment codes run from the lowest to the highest segment in use. That includes
    // SGM3, SGM4 and SGM6, which hold no number.
    EXPECT_EQ(codes("SGM"), (std::vector<std::string>{"SGM2", "SGM3", "SGM4", "SGM5", "SGM6", "SGM7"}));
    EXPECT_EQ(DrawKeys(f, "SGM3", TNums{1, 11, 31, 46, 50}), (TKeys{K(0)}));
    // The numbers 1, 46 and 50 fall in segment 2, 11 in segment 5 and 31 in segment 7. Unused
    // segments get no 0 entry here.
    EXPECT_EQ(DrawKeys(f, "SGMV", TNums{1, 11, 31, 46, 50}), (TKeys{K(2, 3), K(5, 1), K(7, 1)}));
}

// Numbers outside 1..50 have no class: they add nothing, and a tuple holding one is no key.
TEST(ClassFamilies, NumbersOutsideTheGameHaveNoClass) {
    TStatsFixture f;
    // 0, 51 and 255 have no class. 3 and 4 are in channel 1 and in columns 3 and 4.
    const TNums x{0, 3, 51, 255, 4};
    EXPECT_EQ(DrawKeys(f, "CHAN", x), (TKeys{K(1), K(1)}));
    EXPECT_EQ(DrawKeys(f, "CHNC", x), (TKeys{K(1)}));
    EXPECT_EQ(DrawKeys(f, "ROWV", x).front(), K(1, 2));
    // The only pair with two classed numbers is (3, 4). Every neighbouring window of KCS2 includes
    // a number without a class.
    EXPECT_EQ(DrawKeys(f, "KCM2", x), (TKeys{K(1, 1)}));
    EXPECT_TRUE(DrawKeys(f, "KCS2", x).empty());
    EXPECT_EQ(DrawKeys(f, "COLM", x), (TKeys{TStatKey::OfHalves(0b00110)}));
}

// Every merge of a draw tracks periods, so a key repeated inside one draw has a gap of 0;
// the difference tuples track only the first window.
TEST(ClassFamilies, PeriodTracking) {
    // The draws are numbered 1 and 3, so a key found in both has a gap of 2. Channel 1 holds 1, 2
    // and 4 in each draw, so it counts 6 with gaps of 0 and 2.
    TStatsFixture f({MakeDraw(1, {1, 2, 4, 8, 16}), MakeDraw(3, {1, 2, 4, 8, 16})});
    const TWindowPassResult kds = RunWindowPass(*f.Create("KDS2"), StatWindow(2, 0, 2), false);
    ASSERT_EQ(kds.Rows.size(), 3u);
    EXPECT_EQ(kds.Rows[kds.Rows.Find(K(1, 2))].PeriodMin, 2);
    EXPECT_EQ(kds.Rows[kds.Rows.Find(K(2, 4))].PeriodMin, 0);
    EXPECT_EQ(kds.Rows[kds.Rows.Find(K(4, 8))].Count, 2);
    const TWindowPassResult chan = RunWindowPass(*f.Create("CHAN"), StatWindow(2, 0, 2), false);
    const TStatDraw& first = chan.Rows[chan.Rows.Find(K(1))];
    EXPECT_EQ(first.Count, 6);
    EXPECT_EQ(first.PeriodMin, 0);
    EXPECT_EQ(first.PeriodMax, 2);
}

// Filters: keeping a count of 0 keeps the combinations without a number in the class; the
// sequence tuples keep order; a combination without neighbours never matches COLA.
TEST(ClassFamilies, FilterRules) {
    TStatsFixture f;
    // The flag starts nonzero, so if the block pass leaves it untouched it reads as a match. It
    // must then agree with Matches.
    auto matches = [&](const std::string& code, const TKeys& keys, const TNums& x) {
        std::vector<TStatDraw> rows;
        for (const TStatKey& key : keys) rows.push_back(TStatDraw{.Key = key});
        const auto stat = f.Create(code);
        const TStatFilter filter(*stat, rows, 0, false, false);
        TCombRec comb;
        for (int i = 0; i < 5; ++i) comb.Nums[i] = static_cast<uint8_t>(x[i]);
        uint8_t flag = 9;
        filter.MatchBlock(&comb, 1, &flag);
        EXPECT_EQ(flag != 0, filter.Matches(comb)) << code;
        return filter.Matches(comb);
    };
    // Column 3 holds 3, 8, 13 and so on. {1, 2, 4, 5, 6} misses it, but {1, 2, 3, 4, 5} does not.
    EXPECT_TRUE(matches("COLV", {K(3, 0)}, {1, 2, 4, 5, 6}));
    EXPECT_FALSE(matches("COLV", {K(3, 0)}, {1, 2, 3, 4, 5}));
    EXPECT_TRUE(matches("CHNV", {K(3, 0)}, {1, 2, 4, 5, 6}));
    // In the second combination the channels are 3, 6, 8, 9 and 10, so no window reads (2, 3).
    EXPECT_TRUE(matches("KCS2", {K(2, 3)}, {6, 11, 20, 30, 40}));
    EXPECT_FALSE(matches("KCS2", {K(2, 3)}, {11, 30, 40, 45, 50}));
    EXPECT_FALSE(matches("KDS2", {K(2, 5)}, {1, 6, 8, 20, 30}));  // windows 5:2, 2:12, 12:10
    EXPECT_TRUE(matches("KDS2", {K(5, 2)}, {1, 6, 8, 20, 30}));
    // The numbers 1..5 lie in five different columns, so there is no pair and none of the keys can
    // match.
    EXPECT_FALSE(matches("COLA", {K(1, 2), K(2, 2), K(3, 2), K(4, 2), K(5, 2), K(1, 3)}, {1, 2, 3, 4, 5}));
    // With one default segment, every window is (1, 1).
    EXPECT_TRUE(matches("KGS2", {K(1, 2)}, {1, 2, 3, 4, 45}) == false);
}

// Tuple members answer from a table built for the filter's selection; any other selection
// is looked up key by key, with the same answers.
TEST(ClassFamilies, TupleTablesAgreeWithTheKeyLookUp) {
    TStatsFixture f(RealDraws());
    // The window's draws are among the combinations, so every member has matches.
    std::vector<TCombRec> mixed = MixedCombs(20000, 5);
    // The 80 newest draws are appended sorted, next to the mixed combinations.
    for (size_t i = f.Draws().size() - 80; i < f.Draws().size(); ++i) {
        TDrawRec draw = f.Draws()[i];
        std::sort(draw.Nums, draw.Nums + 5);
        mixed.push_back(DrawToComb(draw));
    }
    const int last = static_cast<int>(f.Draws().size()) - 1;
    for (const char* code : {"KDS2", "KDS3", "KDS4", "KCM2", "KCM3", "KCM4", "KCS3", "KFM4", "KRS2", "KGM3", "KNM2",
                             "KNM3", "KNM4", "KNS2", "KNS4", "KNP21", "KNP33", "KNP42"}) {
        const auto stat = f.Create(code);
        const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(last + 1, 0, 80), true);
        std::vector<TStatDraw> selected(pass.Rows.begin(), pass.Rows.end());
        // The extra key keeps the selection from being only the window's own rows.
        selected.push_back(TStatDraw{.Key = K(300, 1)});
        const TStatFilter filter(*stat, selected, last, false, false);
        const TStatSelection unprepared(selected);
        size_t matched = 0;
        for (const TCombRec& comb : mixed) {
            // The expected answer comes from the selection passed without preparation, which is
            // compared against the filter built for the same rows.
            const bool expected = stat->MatchesCombination(comb, unprepared, last, false, false);
            ASSERT_EQ(filter.Matches(comb), expected) << code;
            matched += expected;
        }
        EXPECT_GT(matched, 0u) << code;
    }
}

}  // namespace
}  // namespace quintela::test
