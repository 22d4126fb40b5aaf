// Checks the family tests share: a window pass against a rule worked out draw by draw, the
// block forms of the full-set pass and of the filter against one combination at a time.
#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/records.h"
#include "stats/custom_stat.h"
#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {

// The five main numbers of a draw, ascending when sorted.
std::array<int, 5> NumbersOf(const TDrawRec& draw, bool sorted);
int SumOf(const std::array<int, 5>& nums);

// One value a rule gives a draw, and whether its merge tracks periods.
struct TRuleValue {
    TStatKey Key;
    bool Tracked = true;
};
// The values of archive draw `index` in a window ending at `last`, written out independently
// of the method.
using TDrawRule =
    std::function<std::vector<TRuleValue>(const TDrawsArray& draws, int index, int last, bool sorted)>;
// The keys of the tuples of k elements, in merge order: every choice of k positions
// (mix, lexicographic) or every window of k neighbouring ones. An element below 0 has no
// value: a tuple holding one gives no key.
std::vector<TStatKey> TupleKeys(const std::vector<int>& elements, int k, bool mix);
// A rule that reads only the draw's five numbers, every value tracked.
TDrawRule NumbersRule(std::function<std::vector<TStatKey>(const std::array<int, 5>&)> values);

// The window pass of the method against the rule: every value the rule gives has its count,
// depth, last draw and periods; every other row was listed in advance and never met.
void ExpectWindowFollowsRule(TStatsFixture& f, const std::string& code, const TDrawRule& rule, int offset,
                             int length, bool sorted);

// AddCombinationValues for one combination after another, the rows then sorted.
TStatDrawArray FullSetOneByOne(TCustomStat& stat, std::span<const TCombRec> combs);
// The block pass (one thread, several threads, vector and plain forms) against FullSetOneByOne.
void ExpectFullSetBlocksEqualOneByOne(TStatsFixture& f, const std::string& code,
                                      std::span<const TCombRec> combs);

// The block filter (vector and plain forms, blocks of uneven lengths) against
// MatchesCombination one combination at a time, for each selection.
void ExpectBlockFilterEqualsOneByOne(TStatsFixture& f, const std::string& code,
                                     std::span<const TCombRec> combs,
                                     const std::vector<std::vector<TStatDraw>>& selections);

// The full list with mixed combinations (repeated, zero and large numbers in any order) in it.
std::vector<TCombRec> AllAndMixedCombinations();

// Rows with the given keys, as a selection.
std::vector<TStatDraw> RowsOf(std::initializer_list<TStatKey> keys);
// Selections for the block filter checks: every other row of a window pass over the last 40
// draws, those rows with keys that agree with values only in some parts, those keys alone,
// and nothing.
std::vector<std::vector<TStatDraw>> TypicalSelections(TStatsFixture& f, const std::string& code);

}  // namespace quintela::test
