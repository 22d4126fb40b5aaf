// What every registered method must satisfy, whatever its family: the quick block forms of
// the full-set pass and of the filter pass give exactly the answers of one combination at a
// time, on the full list and on combinations with repeated, zero and large numbers in any
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kernel_test_lists.h"
#include "stats/full_set_pass.h"
#include "stats/stat_class_table.h"
#include "stats/stat_passes.h"
#include "full_set_checks.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// Every code of the registry under the default settings, in registry order.
std::vector<std::string> DefaultRegistryCodes() {
    std::vector<std::string> codes;
    const TConfigData config;
    for (const TRegisteredClass& registered : RegisteredClasses()) {
        const TStatClass* cls = registered.Class;
        if (!cls || !cls->IsAvailable()) continue;
        if (!cls->IsIndexed()) {
            codes.push_back(cls->CodeOf(0));
            continue;
        }
        const TIndexRange range = cls->IndexRange(config);
        for (int index = range.Lo; index <= range.Hi; ++index) codes.push_back(cls->CodeOf(index));
    }
    return codes;
}

// Test names allow letters, digits and '_' only; the signs of PRV+1 and PRV-1 are spelt out so
// that the two stay apart.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) {
        if (c == '+')
            name += "Plus";
        else if (c == '-')
            name += "Minus";
        else
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}


// Every third row of the method's view over the newest draws of the real archive.
std::vector<TStatDraw> EveryThirdRow(TCustomStat& stat, int draws, int length) {
    const TWindowPassResult pass = RunWindowPass(stat, StatWindow(draws, 0, length), true);
    std::vector<TStatDraw> selected;
    for (size_t i = 0; i < pass.Rows.size(); i += 3) selected.push_back(pass.Rows[i]);
    return selected;
}

class AllMethods : public testing::TestWithParam<std::string> {
  protected:
    TStatsFixture F{RealDraws()};
    int Entry() { return F.EntryOf(GetParam()); }
    int Last() { return static_cast<int>(F.Draws().size()) - 1; }
};

// The block pass on one thread and on several, with the vector and the plain forms, gives
// the rows of the walk one combination at a time, byte for byte.
TEST_P(AllMethods, FullSetBlocksGiveTheRowsOfOneCombinationAtATime) {
    const int entry = Entry();
    const auto mixed = MixedCombs(70000, 8);
    for (const std::vector<TCombRec>* list : {&AllCombinations(), &mixed}) {
        const std::string what = GetParam() + " of " + std::to_string(list->size());
        const TStatDrawArray expected = OneByOne(*F.List().CreateStat(entry), *list);
        ForEachKernelForm([&](const std::string& form) {
            ExpectSameRows(RunFullSetPass(*F.List().CreateStat(entry), *list), expected, what + " " + form);
            for (unsigned threads : {2u, 3u})
                ExpectSameRows(RunFullSetPassOnCores(F.List(), entry, *list, {threads, 1}), expected,
                               what + " " + form + " on " + std::to_string(threads) + " threads");
        });
    }
}

// The block test the filter pass asks, against the test of one combination at a time; the
// selections hold keys of the window and keys that only agree with a value in some parts.
TEST_P(AllMethods, BlockFilterEqualsOneCombinationAtATime) {
    std::vector<TCombRec> combs = AllCombinations();
    const auto mixed = MixedCombs(30000, 4);
    combs.insert(combs.begin() + 700001, mixed.begin(), mixed.end());
    std::vector<TStatDraw> partial(4);
    partial[0].Key = TStatKey{7, 1, 0, 0};
    partial[1].Key = TStatKey::OfHalves(0x10005);
    partial[2].Key = TStatKey::Of(300);
    partial[3].Key = TStatKey{0, 0, 9, 0};
    const auto stat = F.List().CreateStat(Entry());
    const std::vector<TStatDraw> everyThird = EveryThirdRow(*stat, Last() + 1, 40);
    std::vector<TStatDraw> withPartial = everyThird;
    withPartial.insert(withPartial.end(), partial.begin(), partial.end());
    // Removing as well as keeping: the period filter's test depends on it.
    const std::pair<const std::vector<TStatDraw>*, bool> selections[] = {
        {&everyThird, false}, {&everyThird, true}, {&withPartial, false}, {&partial, false}};
    for (const auto& [selected, exclude] : selections) {
        const TStatFilter filter(*stat, *selected, Last(), true, exclude);
        std::vector<uint8_t> expected(combs.size());
        for (size_t i = 0; i < combs.size(); ++i) expected[i] = filter.Matches(combs[i]) ? 1 : 0;
        ForEachKernelForm([&](const std::string& form) {
            std::vector<uint8_t> flags(combs.size(), 9);
            // Blocks of uneven lengths, as the pass's last block may be.
            for (size_t begin = 0, n = 1; begin < combs.size(); begin += n, n = n * 3 + 1)
                filter.MatchBlock(combs.data() + begin, std::min(n, combs.size() - begin), flags.data() + begin);
            const size_t differs = static_cast<size_t>(
                std::mismatch(flags.begin(), flags.end(), expected.begin()).first - flags.begin());
            ASSERT_EQ(differs, flags.size())
                << form << " selection of " << selected->size() << (exclude ? " removing" : " keeping");
        });
    }
}

// Methods whose filter keeps a combination exactly when one of its own values is selected:
// the filter on several threads against that naive test. (SUM i reads its selection as a
// band or the rest, so it is not one of them.)
TEST_P(AllMethods, FilterOfValueMethodsKeepsCombinationsWithASelectedValue) {
    const int entry = Entry();
    const std::string& code = GetParam();
    const bool sumBand = code.size() == 4 && code.rfind("SUM", 0) == 0 && std::isdigit(static_cast<unsigned char>(code[3]));
    if (!F.List().HasNorm(entry) || sumBand)
        GTEST_SKIP() << "the filter is not a test of the combination's own values";
    const TCombsArray& combs = AllCombinations();
    const auto stat = F.List().CreateStat(entry);
    const std::vector<TStatDraw> selected = EveryThirdRow(*stat, Last() + 1, 60);

    const TStatFilter filter(*stat, selected, Last(), true, false);
    std::vector<uint8_t> matches(combs.size());
    std::vector<std::thread> threads;
    const size_t chunk = combs.size() / 4 + 1;
    for (size_t begin = 0; begin < combs.size(); begin += chunk)
        threads.emplace_back([&, begin] {
            for (size_t i = begin; i < std::min(combs.size(), begin + chunk); ++i)
                matches[i] = filter.Matches(combs[i]);
        });
    for (std::thread& t : threads) t.join();

    const auto naive = F.List().CreateStat(entry);
    TStatDrawArray own;
    size_t matched = 0;
    for (size_t i = 0; i < combs.size(); i += 7) {
        own.Clear();
        naive->AddCombinationValues(combs[i], own);
        const bool expected = std::any_of(own.begin(), own.end(), [&](const TStatDraw& r) {
            return KeyInRows(std::span<const TStatDraw>(selected), r.Key.P1, r.Key.P2, r.Key.P3, r.Key.P4);
        });
        ASSERT_EQ(matches[i] != 0, expected) << i;
        matched += expected;
    }
    EXPECT_GT(matched, 0u);
}

INSTANTIATE_TEST_SUITE_P(Registry, AllMethods, testing::ValuesIn(DefaultRegistryCodes()), TestName);

}  // namespace
}  // namespace quintela::test
