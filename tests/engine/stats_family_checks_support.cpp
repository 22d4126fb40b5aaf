/*
 * Helpers for the statistic family tests compute expected values on their own and compare them
 * with what the engine's passes produce. NumbersOf and TupleKeys turn a draw's numbers into keys,
 * and NumbersRule wraps such a function as a TDrawRule. ExpectWindowFollowsRule replays that rule
 * over a window, keeping a count, the last occurrence and the gap range per key, and then checks
 * the rows of RunWindowPass. The full-set and filter checks compare block-wise passes, once for
 * each kernel form, with a reference built one combination at a time. AllAndMixedCombinations and
 * TypicalSelections supply the shared inputs for those checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>

#include "core/text_forms.h"
#include "kernel_test_lists.h"
#include "stats/full_set_pass.h"
#include "stats_family_checks.h"

namespace quintela::test {

// Copies the five main numbers, in drawn order or ascending. For example, a drawn {30,10,20,50,40}
// gives {10,20,30,40,50} when sorted is true.
std::array<int, 5> NumbersOf(const TDrawRec& draw, bool sorted) {
    std::array<int, 5> nums;
    for (int i = 0; i < 5; ++i) nums[i] = draw.Nums[i];
    if (sorted) std::sort(nums.begin(), nums.end());
    return nums;
}

int SumOf(const std::array<int, 5>& nums) { return std::accumulate(nums.begin(), nums.end(), 0); }

// Builds one key per k-element choice of positions in elements; k can be at most 4 because a key
// has four parts. With mix, every subset of size k is used. Without it, only runs of adjacent
// positions are used. Example with three elements and k=2: mix gives positions (1,2), (0,2),
// (0,1); no mix gives (0,1), (1,2).
std::vector<TStatKey> TupleKeys(const std::vector<int>& elements, int k, bool mix) {
    std::vector<TStatKey> keys;
    const int n = static_cast<int>(elements.size());
    std::vector<std::vector<int>> choices;
    if (mix) {
        // Counting masks down from all-ones fixes the order of the keys: subsets holding higher
        // positions come first.
        for (int mask = (1 << n) - 1; mask > 0; --mask)
            if (__builtin_popcount(mask) == k) {
                std::vector<int> pos;
                for (int i = 0; i < n; ++i)
                    if (mask & (1 << i)) pos.push_back(i);
                choices.push_back(pos);
            }
    } else {
        for (int s = 0; s + k <= n; ++s) {
            std::vector<int> pos;
            for (int j = 0; j < k; ++j) pos.push_back(s + j);
            choices.push_back(pos);
        }
    }
    for (const auto& pos : choices) {
        // Parts beyond k stay zero, so a key built from k<4 elements has trailing zero parts.
        uint16_t parts[4] = {};
        bool valid = true;
        for (int j = 0; j < k; ++j) {
            // A negative element drops the whole choice from the keys; the max only keeps the cast
            // in range while the loop finishes.
            valid = valid && elements[pos[j]] >= 0;
            parts[j] = static_cast<uint16_t>(std::max(elements[pos[j]], 0));
        }
        if (valid) keys.push_back({parts[0], parts[1], parts[2], parts[3]});
    }
    return keys;
}
// Adapts a function of the five numbers into a TDrawRule. Every key it returns for the draw at
// index becomes a tracked value, and the window-end argument is ignored.
TDrawRule NumbersRule(std::function<std::vector<TStatKey>(const std::array<int, 5>&)> values) {
    return [values](const TDrawsArray& draws, int index, int, bool sorted) {
        std::vector<TRuleValue> out;
        for (const TStatKey& key : values(NumbersOf(draws[index], sorted))) out.push_back({key, true});
        return out;
    };
}

namespace {

// Expected per-key state: number of occurrences, archive index of the latest one, draw number of
// the previous one, and the smallest and largest gap between occurrences, where 0 means none
// recorded yet.
struct TExpectedRow {
    int Count = 0;
    int LastIndex = -1;
    int PrevNumber = 0;
    uint16_t PeriodMin = 0;
    uint16_t PeriodMax = 0;
};

// Compares whole rows byte for byte, so every field and any padding must agree. The size check
// stops before rows are indexed past the shorter array.
void ExpectSameRows(const TStatDrawArray& a, const TStatDrawArray& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(TStatDraw)), 0) << what << " row " << i;
}

}  // namespace

// Recomputes each key's statistics by replaying the rule over the window in archive order. It
// checks every expected key against its row and requires rows for unseen keys to be empty.
void ExpectWindowFollowsRule(TStatsFixture& f, const std::string& code, const TDrawRule& rule, int offset,
                             int length, bool sorted) {
    SCOPED_TRACE(code + (sorted ? " sorted" : " drawn") + " offset " + std::to_string(offset));
    const TDrawsArray& draws = f.Draws();
    const auto stat = f.Create(code);
    const TStatWindow window = StatWindow(static_cast<int>(draws.size()), offset, length);
    const TWindowPassResult pass = RunWindowPass(*stat, window, sorted);

    std::map<uint64_t, TExpectedRow> expected;
    for (int i = window.First; i <= window.Last; ++i)
        for (const TRuleValue& value : rule(draws, i, window.Last, sorted)) {
            // Keys are mapped through Ordinal so the map orders them, and FromOrdinal rebuilds
            // them below.
            TExpectedRow& e = expected[value.Key.Ordinal()];
            const int number = draws[i].Number;
            // A gap is taken only for tracked values when both draw numbers are positive. Because
            // 0 also means unset, a 0 gap from a repeat in the same draw is replaced by the next
            // gap. Occurrences in draws 5, 5, 9 give max 4 and min 4.
            if (value.Tracked && e.PrevNumber > 0 && number > 0) {
                const auto gap = static_cast<uint16_t>(std::abs(number - e.PrevNumber));
                if (e.PeriodMin == 0 || gap < e.PeriodMin) e.PeriodMin = gap;
                if (e.PeriodMax == 0 || gap > e.PeriodMax) e.PeriodMax = gap;
            }
            // PrevNumber moves on for untracked values too, so the next tracked gap is measured
            // from this draw.
            e.PrevNumber = number;
            ++e.Count;
            e.LastIndex = i;
        }
    for (const auto& [ordinal, e] : expected) {
        const TStatKey key = TStatKey::FromOrdinal(ordinal);
        const int pos = pass.Rows.Find(key);
        ASSERT_GE(pos, 0) << "no row for " << key.P1 << "," << key.P2 << "," << key.P3 << "," << key.P4;
        const TStatDraw& row = pass.Rows[pos];
        SCOPED_TRACE(stat->ValueText(row));
        EXPECT_EQ(row.Count, e.Count);
        // Depth counts draws from the last occurrence to the window end, inclusive: an occurrence
        // in the window's last draw gives 1.
        EXPECT_EQ(row.Depth, window.Last - e.LastIndex + 1);
        EXPECT_EQ(row.LastDraw, draws[e.LastIndex].Number);
        EXPECT_EQ(row.PeriodMin, e.PeriodMin);
        EXPECT_EQ(row.PeriodMax, e.PeriodMax);
    }
    // The pass may list values that never occurred in the window; those must carry zero count,
    // depth and last draw.
    for (const TStatDraw& row : pass.Rows)
        if (!expected.count(row.Key.Ordinal())) {
            EXPECT_EQ(row.Count, 0) << stat->ValueText(row);
            EXPECT_EQ(row.Depth, 0) << stat->ValueText(row);
            EXPECT_EQ(row.LastDraw, 0) << stat->ValueText(row);
        }
}

// Reference result: every combination is added through AddCombinationValues into one array, which
// is then sorted so it can be compared row by row with the pass output.
TStatDrawArray FullSetOneByOne(TCustomStat& stat, std::span<const TCombRec> combs) {
    TStatDrawArray rows;
    for (const TCombRec& comb : combs) stat.AddCombinationValues(comb, rows);
    SortStatRows(rows);
    return rows;
}

// The reference is computed once. Each kernel form then runs the full-set pass directly and on
// cores with {3, 1}, which the failure label reports as three threads.
void ExpectFullSetBlocksEqualOneByOne(TStatsFixture& f, const std::string& code,
                                      std::span<const TCombRec> combs) {
    const TStatDrawArray expected = FullSetOneByOne(*f.Create(code), combs);
    ForEachKernelForm([&](const std::string& form) {
        ExpectSameRows(RunFullSetPass(*f.Create(code), combs), expected, code + " " + form);
        ExpectSameRows(RunFullSetPassOnCores(f.List(), f.EntryOf(code), combs, {3, 1}), expected,
                       code + " " + form + " on 3 threads");
    });
}

// For each selection, the filter is built at the newest archive index, and Matches on each
// combination gives the expected flags. MatchBlock must reproduce them under every kernel form.
void ExpectBlockFilterEqualsOneByOne(TStatsFixture& f, const std::string& code,
                                     std::span<const TCombRec> combs,
                                     const std::vector<std::vector<TStatDraw>>& selections) {
    const auto stat = f.Create(code);
    const int last = static_cast<int>(f.Draws().size()) - 1;
    for (const std::vector<TStatDraw>& selected : selections) {
        const TStatFilter filter(*stat, selected, last, true, false);
        std::vector<uint8_t> expected(combs.size());
        for (size_t i = 0; i < combs.size(); ++i) expected[i] = filter.Matches(combs[i]) ? 1 : 0;
        ForEachKernelForm([&](const std::string& form) {
            // Flags start at 9, neither 0 nor 1, so any flag MatchBlock leaves unwritten shows as
            // a mismatch. Blocks grow 1, 4, 13, 40, 121 and so on, with the last one clipped to
            // what remains.
            std::vector<uint8_t> flags(combs.size(), 9);
            // Blocks of uneven lengths, as the pass's last block may be.
            for (size_t begin = 0, n = 1; begin < combs.size(); begin += n, n = n * 3 + 1)
                filter.MatchBlock(combs.data() + begin, std::min(n, combs.size() - begin),
                                  flags.data() + begin);
            // Index of the first differing flag, equal to the size when all agree; the message
            // prints that combination.
            const size_t at = static_cast<size_t>(
                std::mismatch(flags.begin(), flags.end(), expected.begin()).first - flags.begin());
            ASSERT_EQ(at, flags.size()) << code << " " << form << ", selection of " << selected.size() << ": "
                                        << CombToText(combs[at]);
        });
    }
}

// Built once and cached: all ordered combinations, with the 30000 from MixedCombs(30000, 11)
// spliced in at position 900001, inside the ordered run. Each call returns a copy of the cached
// vector.
std::vector<TCombRec> AllAndMixedCombinations() {
    static const std::vector<TCombRec> combs = [] {
        std::vector<TCombRec> out = AllCombinations();
        const auto mixed = MixedCombs(30000, 11);
        out.insert(out.begin() + 900001, mixed.begin(), mixed.end());
        return out;
    }();
    return combs;
}

// Rows carrying only a key; every other field keeps its default.
std::vector<TStatDraw> RowsOf(std::initializer_list<TStatKey> keys) {
    std::vector<TStatDraw> rows;
    for (const TStatKey& key : keys) {
        TStatDraw row;
        row.Key = key;
        rows.push_back(row);
    }
    return rows;
}

// Four selections: every other row of a sorted 40-draw window pass, those rows plus hand-made
// keys, the hand-made keys alone, and an empty selection.
std::vector<std::vector<TStatDraw>> TypicalSelections(TStatsFixture& f, const std::string& code) {
    const auto stat = f.Create(code);
    const TWindowPassResult pass =
        RunWindowPass(*stat, StatWindow(static_cast<int>(f.Draws().size()), 0, 40), true);
    std::vector<TStatDraw> everyOther;
    for (size_t i = 0; i < pass.Rows.size(); i += 2) everyOther.push_back(pass.Rows[i]);
    // Hand-made keys built from parts, from Of and from OfHalves, including uint32_t(-3), which
    // wraps to 0xFFFFFFFD.
    const std::vector<TStatDraw> partial =
        RowsOf({TStatKey{7, 1, 0, 0}, TStatKey::OfHalves(0x10005), TStatKey::Of(300), TStatKey{0, 0, 9, 0},
                TStatKey::OfHalves(uint32_t(-3)), TStatKey::OfHalves(130, 127)});
    std::vector<TStatDraw> withPartial = everyOther;
    withPartial.insert(withPartial.end(), partial.begin(), partial.end());
    return {everyOther, withPartial, partial, {}};
}

}  // namespace quintela::test
