/*
 * Tests KeepMatching, which copies into a target, in source order, the entries whose matcher
 * result differs from the exclude flag. Results are checked against std::copy_if or against a
 * one-thread run, across many lengths, block sizes, thread counts and kernel forms. A matcher that
 * throws must stop the pass with an error and leave an in-order prefix. Progress reports must
 * arrive only on the calling thread, in rising order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "combs/comb_generate.h"
#include "combs/keep_pass.h"
#include "combs_fixture.h"
#include "kernel_test_lists.h"

namespace quintela {
namespace {

// Entries hold random bytes 0..255 rather than valid combinations, and the fixed seed makes each
// list the same on every run.
std::vector<TCombRec> RandomCombs(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<TCombRec> combs(count);
    for (auto& c : combs)
        for (auto& n : c.Nums) n = static_cast<uint8_t>(rng() % 256);
    return combs;
}

// MinChunk and Block both default to 1<<16; most tests pass 1 as MinChunk so that even short lists
// get split.
TKeepPassOptions Options(unsigned threads, size_t minChunk = size_t{1} << 16,
                         size_t block = size_t{1} << 16) {
    TKeepPassOptions options;
    options.Threads = threads;
    options.MinChunk = minChunk;
    options.Block = block;
    return options;
}

// About a third of all combinations match, scattered and in runs.
bool Chosen(const TCombRec& c) { return (c.Nums[0] * 7 + c.Nums[3]) % 3 == 0 || c.Nums[1] < 20; }

// The expected result: source order, keeping each entry whose Chosen value differs from exclude.
std::vector<TCombRec> Reference(const std::vector<TCombRec>& src, bool exclude) {
    std::vector<TCombRec> out;
    std::copy_if(src.begin(), src.end(), std::back_inserter(out),
                 [&](const TCombRec& c) { return Chosen(c) != exclude; });
    return out;
}

// Lengths around the compaction's groups and the blocks, blocks of several sizes (small
// ones make many blocks that the threads write side by side), the vector and the plain
// compaction; the target's room past the result stays untouched.
TEST(KeepPass, EveryThreadCountGivesTheOneThreadResult) {
    const auto matcher = MakeMatcher(Chosen);
    const TCombRec untouched{{99, 99, 99, 99, 99}};
    test::ForEachKernelForm([&](const std::string& form) {
        for (size_t count : {0u, 1u, 7u, 8u, 9u, 12u, 13u, 16u, 17u, 999u, 1000u, 1001u, 4097u, 100003u}) {
            // Seeding with the count gives each length its own list, repeatable across runs.
            const auto src = RandomCombs(count, unsigned(count));
            for (bool exclude : {false, true}) {
                const auto expected = Reference(src, exclude);
                for (size_t block : {size_t{1000}, size_t{1} << 16})
                    for (unsigned threads : {1u, 2u, 3u, 8u}) {
                        // The target holds the whole source plus 20 sentinels. Everything from
                        // index count on must keep its sentinel, since the result is never longer
                        // than the source.
                        std::vector<TCombRec> dst(count + 20, untouched);
                        const auto result = KeepMatching(src.data(), count, dst.data(), matcher, exclude,
                                                         Options(threads, 1, block));
                        ASSERT_FALSE(result.Error);
                        EXPECT_TRUE(std::all_of(dst.begin() + count, dst.end(),
                                                [&](const TCombRec& c) { return c == untouched; }));
                        // Trimming to Kept leaves just the written prefix for comparison.
                        dst.resize(result.Kept);
                        EXPECT_EQ(dst, expected) << form << " count " << count << " threads " << threads
                                                 << " exclude " << exclude << " block " << block;
                    }
            }
        }
    });
}

// Whole runs kept and whole runs removed, as a generated list filtered by its first
// numbers gives them.
TEST(KeepPass, RunsOfEqualFlags) {
    // The generated list is sorted, so a test on the second and fourth numbers yields long runs of
    // equal flags as well as single entries.
    std::vector<TCombRec> full(FullCombsCount);
    FillFullCombs(full.data(), 1);
    const auto matcher = MakeMatcher([](const TCombRec& c) { return c.Nums[1] % 3 == 0 || c.Nums[3] == 40; });
    test::ForEachKernelForm([&](const std::string& form) {
        for (bool exclude : {false, true}) {
            std::vector<TCombRec> expected;
            std::copy_if(full.begin(), full.end(), std::back_inserter(expected), [&](const TCombRec& c) {
                return (c.Nums[1] % 3 == 0 || c.Nums[3] == 40) != exclude;
            });
            for (unsigned threads : {1u, 2u}) {
                std::vector<TCombRec> dst(full.size());
                const auto result = KeepMatching(full.data(), full.size(), dst.data(), matcher, exclude,
                                                 Options(threads, 1, 5000));
                dst.resize(result.Kept);
                EXPECT_TRUE(dst == expected) << form << " exclude " << exclude << " threads " << threads;
            }
        }
    });
}

TEST(KeepPass, FullListSplitOnAllCoresEqualsOneThread) {
    std::vector<TCombRec> full(FullCombsCount);
    FillFullCombs(full.data(), 1);
    const auto matcher =
        MakeMatcher([](const TCombRec& c) { return (c.Nums[0] + c.Nums[2] + c.Nums[4]) % 5 == 0; });
    for (bool exclude : {false, true}) {
        std::vector<TCombRec> one(full.size()), many(full.size());
        // These run with the default options: blocks and a minimum chunk of 1<<16, across four
        // threads compared with one.
        const auto a = KeepMatching(full.data(), full.size(), one.data(), matcher, exclude, Options(1));
        const auto b = KeepMatching(full.data(), full.size(), many.data(), matcher, exclude, Options(4));
        one.resize(a.Kept);
        many.resize(b.Kept);
        EXPECT_EQ(one, many);
    }
}

TEST(KeepPass, FailingMatcherLeavesAnInOrderPrefixOfTheResult) {
    const auto src = RandomCombs(50000, 5);
    const auto expected = Reference(src, false);
    // Taken by value: the matcher compares each entry with this one and throws on a match, on
    // whichever thread reaches it.
    const TCombRec poison = src[30000];
    const auto matcher = MakeMatcher([&](const TCombRec& c) {
        if (c == poison) throw std::runtime_error("broken");
        return Chosen(c);
    });
    for (unsigned threads : {1u, 2u, 5u}) {
        std::vector<TCombRec> dst(src.size());
        const auto result =
            KeepMatching(src.data(), src.size(), dst.data(), matcher, false, Options(threads, 1, 777));
        ASSERT_TRUE(result.Error);
        EXPECT_THROW(std::rethrow_exception(result.Error), std::runtime_error);
        // Nothing from at or after the failing entry, nothing out of order.
        const size_t keptBeforePoison = Reference({src.begin(), src.begin() + 30000}, false).size();
        ASSERT_LE(result.Kept, keptBeforePoison);
        dst.resize(result.Kept);
        EXPECT_TRUE(std::equal(dst.begin(), dst.end(), expected.begin()));
    }
}

TEST(KeepPass, ProgressIsReportedOnTheCallingThreadOnly) {
    const auto src = RandomCombs(200000, 9);
    std::vector<TCombRec> dst(src.size());
    const auto caller = std::this_thread::get_id();
    std::vector<size_t> reports;
    bool foreignThread = false;
    // Two threads and blocks of 3000 put work on a second thread, so a report made from there
    // would set foreignThread.
    TKeepPassOptions options = Options(2, 1, 3000);
    options.ProgressStep = 2000;
    options.Progress = [&](size_t done) {
        if (std::this_thread::get_id() != caller) foreignThread = true;
        reports.push_back(done);
    };
    KeepMatching(src.data(), src.size(), dst.data(), MakeMatcher(Chosen), true, options);
    EXPECT_FALSE(foreignThread);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LE(reports.back(), src.size());
    // With a step of 2000 over 200000 entries, at most 101 reports are allowed.
    EXPECT_LE(reports.size(), src.size() / options.ProgressStep + 1);
}

}  // namespace
}  // namespace quintela
