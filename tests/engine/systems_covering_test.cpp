// The guarantee of a system: subsets in colex order, the exact check against a plain count,
// the published C(11,5,3) covering, the incremental costs of the search and the search itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <vector>

#include "core/errors.h"
#include "systems/covering_bound.h"
#include "systems/covering_check.h"
#include "systems/covering_search.h"
#include "systems/covering_state.h"
#include "systems/point_subsets.h"
#include "systems/system_file.h"

namespace quintela {
namespace {

// A TPointMask holds point p as bit p. Starting from the lowest m bits, NextSubset steps through
// m-subsets in colex order, and ColexRank and ColexUnrank must agree with the step count at each
// of the C(n,m) subsets.
TEST(PointSubsets, RanksFollowTheOrderOfTheMasks) {
    for (const auto& [n, m] : std::vector<std::pair<int, int>>{{7, 3}, {9, 1}, {10, 5}, {6, 6}}) {
        TPointMask subset = (TPointMask{1} << m) - 1;
        for (uint64_t rank = 0; rank < PointBinomial(n, m); ++rank, subset = NextSubset(subset)) {
            ASSERT_EQ(ColexRank(subset), rank) << n << " " << m;
            ASSERT_EQ(ColexUnrank(rank, m), subset) << n << " " << m;
        }
        // After the last subset of n points the next one spills into bit n. For n 7 and m 3,
        // 0b1110000 is followed by 0b10000011, and shifting right by 7 leaves 1.
        EXPECT_EQ(subset >> n, 1u) << "the next one leaves the n points";
    }
}

TEST(PointSubsets, SubsetsOfAMaskAreEachOfItsKSubsetsOnce) {
    // Bits 0, 2, 5, 6, 8, 9 and 11 are set. k runs to 8, one past the set's size, where C(7,8) = 0
    // and nothing may be produced.
    const TPointMask set = 0b1011'0110'0101;  // seven points
    for (int k = 0; k <= 8; ++k) {
        std::set<TPointMask> seen;
        // Every subset must lie inside the set and hold k points; the distinct count reaching
        // C(7,k) shows that every k-subset turned up.
        ForEachSubsetOf(set, k, [&](TPointMask subset) {
            EXPECT_EQ(subset & ~set, 0u);
            EXPECT_EQ(PointCount(subset), k);
            seen.insert(subset);
        });
        EXPECT_EQ(seen.size(), PointBinomial(7, k)) << k;
    }
}

// Reads the shared-data covering file, with points 1 to 11.
TSystemBlocks PublishedCovering() {
    return ReadSystemFile(std::filesystem::path(QUINTELA_SHARED_DATA) / "covering-11-5-3.txt", 11);
}

// Each of the C(11,3) = 165 triples must meet some block in all 3 points. Removing any of the 20
// blocks drops the minimum to 2, and the first uncovered triple then lies wholly in the dropped
// block.
TEST(CoveringCheck, ThePublishedC1153CoveringHoldsAndNeedsEveryBlock) {
    const std::vector<TPointMask> blocks = BlockMasks(PublishedCovering());
    ASSERT_EQ(blocks.size(), 20u);
    const TCoveringCheck check = CheckCovering(blocks, 11, 3, 3);
    EXPECT_TRUE(check.Holds());
    EXPECT_EQ(check.Subsets, 165u);
    EXPECT_EQ(check.Minimum, 3);
    EXPECT_FALSE(check.FirstUncovered);
    for (size_t left = 0; left < blocks.size(); ++left) {
        std::vector<TPointMask> fewer = blocks;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(left));
        const TCoveringCheck without = CheckCovering(fewer, 11, 3, 3);
        EXPECT_FALSE(without.Holds()) << "without block " << left + 1;
        EXPECT_EQ(without.Minimum, 2) << left + 1;
        ASSERT_TRUE(without.FirstUncovered);
        EXPECT_EQ(PointCount(*without.FirstUncovered & blocks[left]), 3) << "only the dropped block held it";
    }
}

// The figures counted the plain way: every m-subset as a list of points against every block.
TCoveringCheck PlainCheck(const TSystemBlocks& blocks, int n, int t, int m) {
    // Minimum starts at min(m, 5) because a five-point block can share at most that many points
    // with a subset.
    TCoveringCheck check;
    check.Minimum = std::min(m, 5);
    std::vector<int> chooser(static_cast<size_t>(n), 0);
    // The chooser starts sorted, zeros then m ones, which is the first permutation, so
    // next_permutation walks all C(n,m) arrangements before returning false.
    std::fill(chooser.end() - m, chooser.end(), 1);
    std::vector<TPointMask> uncovered;
    do {
        std::vector<int> subset;
        for (int p = 0; p < n; ++p)
            if (chooser[static_cast<size_t>(p)]) subset.push_back(p + 1);
        // best is the most points any block shares with this subset; a subset whose best is below
        // t is uncovered.
        int best = 0;
        for (const TSystemBlock& block : blocks) {
            int match = 0;
            for (const int point : subset) match += std::count(block.begin(), block.end(), point) > 0;
            best = std::max(best, match);
        }
        ++check.Subsets;
        check.Minimum = std::min(check.Minimum, best);
        if (best < t) {
            TPointMask mask = 0;
            for (const int point : subset) mask |= TPointMask{1} << (point - 1);
            uncovered.push_back(mask);
        }
    } while (std::next_permutation(chooser.begin(), chooser.end()));
    check.Uncovered = uncovered.size();
    // The numerically smallest uncovered mask counts as the first, the same one CheckCovering must
    // report.
    if (!uncovered.empty()) check.FirstUncovered = *std::min_element(uncovered.begin(), uncovered.end());
    return check;
}

// Each block is the first five points of a fresh shuffle, so its points are distinct but unsorted,
// and blocks may repeat; n must be at least 5.
TSystemBlocks RandomBlocks(int n, int count, std::mt19937& random) {
    TSystemBlocks blocks;
    std::vector<uint8_t> points(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) points[static_cast<size_t>(p)] = static_cast<uint8_t>(p + 1);
    for (int b = 0; b < count; ++b) {
        std::shuffle(points.begin(), points.end(), random);
        blocks.push_back({points[0], points[1], points[2], points[3], points[4]});
    }
    return blocks;
}

// Seed 7 makes the systems repeatable. Every n from 6 to 12, every m from 1 to 6 and every t up to
// m is checked with one thread and with two, and both must give the plain count's figures.
TEST(CoveringCheck, AgreesWithThePlainCountOnRandomSystems) {
    std::mt19937 random(7);
    for (int n = 6; n <= 12; ++n)
        for (int m = 1; m <= 6; ++m)
            for (int t = 1; t <= m; ++t) {
                const TSystemBlocks blocks = RandomBlocks(n, 1 + static_cast<int>(random() % 12), random);
                const TCoveringCheck plain = PlainCheck(blocks, n, t, m);
                for (const unsigned threads : {1u, 2u}) {
                    const TCoveringCheck check = CheckCovering(BlockMasks(blocks), n, t, m, threads);
                    SCOPED_TRACE(testing::Message()
                                 << "n " << n << " t " << t << " m " << m << " threads " << threads);
                    EXPECT_EQ(check.Subsets, plain.Subsets);
                    EXPECT_EQ(check.Minimum, plain.Minimum);
                    EXPECT_EQ(check.Uncovered, plain.Uncovered);
                    EXPECT_EQ(check.FirstUncovered, plain.FirstUncovered);
                }
            }
}

// Each call is refused: n 51 is above 50, t 0 is too small, t 4 is above m, m 12 is above n, and
// the last block holds point 12 when n is 11.
TEST(CoveringCheck, WrongArgumentsAreRefused) {
    const std::vector<TPointMask> blocks = {0b11111};
    EXPECT_THROW(CheckCovering(blocks, 51, 3, 3), EQuintelaError);
    EXPECT_THROW(CheckCovering(blocks, 11, 0, 3), EQuintelaError);
    EXPECT_THROW(CheckCovering(blocks, 11, 4, 3), EQuintelaError);
    EXPECT_THROW(CheckCovering(blocks, 11, 3, 12), EQuintelaError);
    EXPECT_THROW(CheckCovering({TPointMask{1} << 11}, 11, 3, 3), EQuintelaError);  // point 12
}

// When t equals m the Schönheim bound applies. For n 11 and t 3 it is ceil(11/5 · ceil(10/4 ·
// ceil(9/3))) = ceil(11/5 · 8) = 18, two below the published 20 blocks. When t is below m the
// bound is 1.
TEST(CoveringBound, SchoenheimForEqualGuaranteeOtherwiseOne) {
    struct TCase {
        int N, T, M, Bound;
    };
    for (const TCase& c : std::vector<TCase>{{11, 3, 3, 18},
                                             {16, 3, 3, 61},
                                             {10, 2, 2, 6},
                                             {12, 4, 4, 113},
                                             {7, 1, 1, 2},
                                             {5, 3, 3, 1},
                                             {12, 3, 4, 1}})
        EXPECT_EQ(CoveringLowerBound(c.N, c.T, c.M), c.Bound) << c.N << " " << c.T << " " << c.M;
}

// Random one-point moves: each predicted cost is the change of the uncovered count, and the
// count always equals the exact check's.
TEST(CoveringState, MoveCostsMatchTheUncoveredCountAfterTheMove) {
    // Seed 11; each case starts from six random blocks and makes 300 moves, each swapping one
    // point of a block for one point outside it.
    std::mt19937 random(11);
    for (const auto& [n, t, m] :
         std::vector<std::tuple<int, int, int>>{{10, 3, 3}, {11, 2, 4}, {9, 4, 5}, {12, 1, 2}}) {
        TCoveringState state(n, t, m);
        for (const TSystemBlock& block : RandomBlocks(n, 6, random)) state.AddBlock(BlockMask(block));
        for (int move = 0; move < 300; ++move) {
            const size_t index = random() % state.Blocks().size();
            const TPointMask block = state.Blocks()[index];
            int out, in;
            // Draws repeat until out lies in the block and in lies outside it; with 5 points in a
            // block and n at least 9, both loops end.
            do out = static_cast<int>(random() % static_cast<unsigned>(n));
            while (!(block >> out & 1));
            do in = static_cast<int>(random() % static_cast<unsigned>(n));
            while (block >> in & 1);
            // MoveCost predicts the change in the uncovered count, which is negative when the move
            // covers more subsets.
            const int predicted = state.MoveCost(index, out, in);
            const size_t before = state.UncoveredCount();
            state.Move(index, out, in);
            ASSERT_EQ(static_cast<int64_t>(state.UncoveredCount()) - static_cast<int64_t>(before), predicted)
                << n << " " << t << " " << m << " move " << move;
        }
        EXPECT_EQ(state.UncoveredCount(), CheckCovering(state.Blocks(), n, t, m).Uncovered);
        const size_t before = state.UncoveredCount();
        // CoveredOnlyBy(0) counts the subsets no other block covers, exactly those that become
        // uncovered once block 0 is removed.
        const int only = state.CoveredOnlyBy(0);
        state.RemoveBlock(0);
        EXPECT_EQ(state.UncoveredCount(), before + static_cast<size_t>(only));
        EXPECT_EQ(state.UncoveredCount(), CheckCovering(state.Blocks(), n, t, m).Uncovered);
    }
}

// Builds options for a small search over n numbers with guarantee t when m numbers are drawn.
TCoveringSearchOptions SmallSearch(int n, int t, int m, uint64_t seed) {
    TCoveringSearchOptions options;
    options.Numbers = n;
    options.Guarantee = t;
    options.Drawn = m;
    options.Seconds = 1e9;  // the move budget ends it, so the result depends on the seed alone
    options.MaxMoves = 200'000;
    options.Seed = seed;
    return options;
}

// The result must be no larger than the greedy start and no smaller than the lower bound. Each
// block must be sorted, free of repeats and within 1 to n, and the whole must pass the exact
// check. A second run with seed 5 must return the same blocks.
TEST(CoveringSearch, SmallCasesGiveProvenCoveringsTheSameForTheSameSeed) {
    for (const auto& [n, t, m] : std::vector<std::tuple<int, int, int>>{{9, 3, 3}, {10, 2, 3}, {8, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << n << " " << t << " " << m);
        const TCoveringSearchResult result = SearchCovering(SmallSearch(n, t, m, 5));
        ASSERT_FALSE(result.Blocks.empty());
        EXPECT_LE(result.Blocks.size(), static_cast<size_t>(result.GreedySize));
        EXPECT_GE(static_cast<int>(result.Blocks.size()), result.LowerBound);
        for (const TSystemBlock& block : result.Blocks) {
            EXPECT_TRUE(std::is_sorted(block.begin(), block.end()));
            EXPECT_EQ(std::adjacent_find(block.begin(), block.end()), block.end());
            EXPECT_GE(block.front(), 1);
            EXPECT_LE(block.back(), n);
        }
        EXPECT_TRUE(CheckCovering(BlockMasks(result.Blocks), n, t, m).Holds());
        EXPECT_EQ(SearchCovering(SmallSearch(n, t, m, 5)).Blocks, result.Blocks);
    }
}

// A search stopped before its first move returns the greedy covering; one stopped from its
// progress report returns a proven covering no larger than any size it reported.
TEST(CoveringSearch, AStopFlagEndsTheSearchWithAProvenCovering) {
    // With stop already set and MaxMoves 0, the search makes no move and returns its greedy
    // covering, which must itself hold.
    std::atomic<bool> stop{true};
    TCoveringSearchOptions options = SmallSearch(14, 3, 3, 7);
    options.MaxMoves = 0;
    options.Seconds = 600;
    options.Stop = &stop;
    const TCoveringSearchResult greedy = SearchCovering(options);
    EXPECT_EQ(greedy.Moves, 0u);
    EXPECT_EQ(static_cast<int>(greedy.Blocks.size()), greedy.GreedySize);
    EXPECT_TRUE(CheckCovering(BlockMasks(greedy.Blocks), 14, 3, 3).Holds());

    stop = false;
    std::vector<int> reported;
    // The callback sets stop at its third report. Reports start at the greedy size and never grow,
    // and the last one equals the size returned.
    options.Progress = [&](int best, double) {
        reported.push_back(best);
        if (reported.size() == 3) stop = true;
    };
    const TCoveringSearchResult stopped = SearchCovering(options);
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(reported.front(), stopped.GreedySize);
    EXPECT_TRUE(std::is_sorted(reported.rbegin(), reported.rend())) << "sizes only shrink";
    EXPECT_EQ(static_cast<int>(stopped.Blocks.size()), reported.back());
    EXPECT_TRUE(CheckCovering(BlockMasks(stopped.Blocks), 14, 3, 3).Holds());
}

// Each set is refused: n 4 and n 51, t 0, t 6, t above m, and m above n.
TEST(CoveringSearch, ParametersOutOfRangeAreRefused) {
    for (const auto& [n, t, m] : std::vector<std::tuple<int, int, int>>{
             {4, 2, 2}, {51, 2, 2}, {10, 0, 2}, {10, 6, 6}, {10, 3, 2}, {10, 3, 11}})
        EXPECT_THROW(SearchCovering(SmallSearch(n, t, m, 1)), EQuintelaError) << n << " " << t << " " << m;
}

}  // namespace
}  // namespace quintela
