#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kernel_test_lists.h"
#include "stats/families/run_starts.h"
#include "stats_fixture.h"

namespace quintela::test {
namespace {

bool SamePrefix(const TCombRec& a, const TCombRec& b) { return std::memcmp(a.Nums, b.Nums, 4) == 0; }

// The runs cover the list in order, each has one prefix, and neighbouring runs differ, on
// lists whose length is no multiple of the widths the starts are found in.
TEST(RunStarts, RunsAreTheMaximalStretchesOfEqualFirstFourNumbers) {
    const std::vector<TCombRec> mixed = MixedCombs(5003, 21);
    const std::vector<TCombRec> full(AllCombinations().begin() + 1000, AllCombinations().begin() + 2301);
    for (const std::vector<TCombRec>* list : {&mixed, &full}) {
        ForEachKernelForm([&](const std::string& form) {
            for (size_t skip : {size_t{0}, size_t{1}, size_t{63}}) {
                const std::span<const TCombRec> combs = std::span<const TCombRec>(*list).subspan(skip);
                size_t next = 0;
                ForEachRun(combs, [&](const TCombRec& first, size_t length) {
                    ASSERT_EQ(&first, &combs[next]) << form;
                    ASSERT_GT(length, 0u) << form;
                    for (size_t i = next + 1; i < next + length; ++i)
                        ASSERT_TRUE(SamePrefix(combs[i], first)) << form;
                    if (next > 0) {
                        ASSERT_FALSE(SamePrefix(combs[next - 1], first)) << form << " at " << next;
                    }
                    next += length;
                });
                EXPECT_EQ(next, combs.size()) << form;
            }
        });
    }
    size_t runs = 0;
    ForEachRun({}, [&](const TCombRec&, size_t) { ++runs; });
    EXPECT_EQ(runs, 0u);
}

// Lists shorter than one vector group, each in a block of its own size, so a look at the
// entry before the list shows under the address sanitizer.
TEST(RunStarts, ShortListsAreReadWithinTheirBounds) {
    for (size_t count = 1; count < 9; ++count) {
        const std::vector<TCombRec> combs(AllCombinations().begin(), AllCombinations().begin() + count);
        ForEachKernelForm([&](const std::string& form) {
            const uint64_t starts = RunStarts(combs.data(), count, false);
            EXPECT_EQ(starts & 1, 1u) << form << " count " << count;
            // The first 46 combinations all begin 1 2 3 4.
            EXPECT_EQ(starts, uint64_t{1}) << form << " count " << count;
        });
    }
}

}  // namespace
}  // namespace quintela::test
