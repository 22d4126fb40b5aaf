#include "stats/full_set_pass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "full_set_checks.h"
#include "stats/stat_bases.h"
#include "stats/stat_passes.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

// Keys first met late in the list, more threads than some lists have combinations, no list.
TEST(FullSetPass, RowsOfShortAndSplitLists) {
    TStatsFixture f;
    TCombsArray lowThenHigh;
    for (const TCombRec& comb : AllCombinations())
        if (comb.Nums[4] <= 12) lowThenHigh.push_back(comb);
    for (const TCombRec& comb : AllCombinations())
        if (comb.Nums[0] >= 40) lowThenHigh.push_back(comb);
    TCombsArray few(AllCombinations().begin() + 1000, AllCombinations().begin() + 1007);
    for (const TCombsArray* list : {&lowThenHigh, &few}) {
        for (const std::string code : {"NUMS", "DIGS", "SMLV", "POS5"}) {
            const TStatDrawArray expected = OneByOne(*f.Create(code), *list);
            for (unsigned threads : {1u, 2u, 8u})
                ExpectSameRows(RunFullSetPassOnCores(f.List(), f.EntryOf(code), *list, {threads, 1}),
                               expected, code + " of " + std::to_string(list->size()));
        }
    }
    EXPECT_TRUE(RunFullSetPassOnCores(f.List(), f.EntryOf("NUMS"), {}, {4, 1}).empty());
}

}  // namespace
}  // namespace quintela::test
