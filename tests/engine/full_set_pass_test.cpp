#include "stats/full_set_pass.h"

#include <gtest/gtest.h>

#include <cstring>

#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

void ExpectSameRows(const TStatDrawArray& a, const TStatDrawArray& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(TStatDraw)), 0) << what << " row " << i;
}

TEST(FullSetPass, EveryThreadCountGivesTheOneThreadRows) {
    TStatsFixture f;
    for (const std::string code : {"NUMS", "PRMV", "POS1"}) {
        const auto stat = f.Create(code);
        const TStatDrawArray single = RunFullSetPass(*stat, AllCombinations());
        ASSERT_FALSE(single.empty());
        for (unsigned threads : {2u, 3u})
            ExpectSameRows(RunFullSetPassOnCores(f.List(), f.EntryOf(code), AllCombinations(), {threads, 1}),
                           single, code + " on " + std::to_string(threads) + " threads");
    }
}

// Keys first met in a later chunk, more chunks than some lists have combinations, no list.
TEST(FullSetPass, ChunksMergeInListOrder) {
    TStatsFixture f;
    TCombsArray lowThenHigh;
    for (const TCombRec& comb : AllCombinations())
        if (comb.Nums[4] <= 12) lowThenHigh.push_back(comb);
    for (const TCombRec& comb : AllCombinations())
        if (comb.Nums[0] >= 40) lowThenHigh.push_back(comb);
    TCombsArray few(AllCombinations().begin() + 1000, AllCombinations().begin() + 1007);
    for (const TCombsArray* list : {&lowThenHigh, &few}) {
        for (const std::string code : {"NUMS", "DIGS", "SMLV"}) {
            const auto stat = f.Create(code);
            const TStatDrawArray single = RunFullSetPass(*stat, *list);
            for (unsigned threads : {2u, 8u})
                ExpectSameRows(RunFullSetPassOnCores(f.List(), f.EntryOf(code), *list, {threads, 1}), single,
                               code + " of " + std::to_string(list->size()));
        }
    }
    EXPECT_TRUE(RunFullSetPassOnCores(f.List(), f.EntryOf("NUMS"), {}, {4, 1}).empty());
}

}  // namespace
}  // namespace quintela::test
