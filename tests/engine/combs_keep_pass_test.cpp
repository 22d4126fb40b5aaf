#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "combs/comb_generate.h"
#include "combs/keep_pass.h"
#include "combs_fixture.h"

namespace quintela {
namespace {

std::vector<TCombRec> RandomCombs(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<TCombRec> combs(count);
    for (auto& c : combs)
        for (auto& n : c.Nums) n = static_cast<uint8_t>(rng() % 256);
    return combs;
}

TKeepPassOptions Options(unsigned threads, size_t minChunk = size_t{1} << 16) {
    TKeepPassOptions options;
    options.Threads = threads;
    options.MinChunk = minChunk;
    return options;
}

// About a third of all combinations match, scattered and in runs.
bool Chosen(const TCombRec& c) { return (c.Nums[0] * 7 + c.Nums[3]) % 3 == 0 || c.Nums[1] < 20; }

std::vector<TCombRec> Reference(const std::vector<TCombRec>& src, bool exclude) {
    std::vector<TCombRec> out;
    std::copy_if(src.begin(), src.end(), std::back_inserter(out),
                 [&](const TCombRec& c) { return Chosen(c) != exclude; });
    return out;
}

TEST(KeepPass, EveryThreadCountGivesTheOneThreadResult) {
    const auto matcher = MakeMatcher(Chosen);
    for (size_t count : {0u, 1u, 7u, 8u, 9u, 4095u, 4096u, 4097u, 100003u}) {
        const auto src = RandomCombs(count, unsigned(count));
        for (bool exclude : {false, true}) {
            const auto expected = Reference(src, exclude);
            for (unsigned threads : {1u, 2u, 3u, 8u}) {
                std::vector<TCombRec> dst(count);
                const auto result =
                    KeepMatching(src.data(), count, dst.data(), matcher, exclude, Options(threads, 1));
                ASSERT_FALSE(result.Error);
                dst.resize(result.Kept);
                EXPECT_EQ(dst, expected)
                    << "count " << count << " threads " << threads << " exclude " << exclude;
            }
        }
    }
}

TEST(KeepPass, FullListSplitOnAllCoresEqualsOneThread) {
    std::vector<TCombRec> full(FullCombsCount);
    FillFullCombs(full.data(), 1);
    const auto matcher =
        MakeMatcher([](const TCombRec& c) { return (c.Nums[0] + c.Nums[2] + c.Nums[4]) % 5 == 0; });
    for (bool exclude : {false, true}) {
        std::vector<TCombRec> one(full.size()), many(full.size());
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
    const TCombRec poison = src[30000];
    const auto matcher = MakeMatcher([&](const TCombRec& c) {
        if (c == poison) throw std::runtime_error("broken");
        return Chosen(c);
    });
    for (unsigned threads : {1u, 2u, 5u}) {
        std::vector<TCombRec> dst(src.size());
        const auto result =
            KeepMatching(src.data(), src.size(), dst.data(), matcher, false, Options(threads, 1));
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
    TKeepPassOptions options = Options(2, 1);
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
    EXPECT_LE(reports.size(), src.size() / options.ProgressStep + 1);
}

}  // namespace
}  // namespace quintela
