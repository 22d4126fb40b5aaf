/*
 * Checks the pure helpers of the engine core with GoogleTest. The helpers cover binomials and
 * match counts, sums and cell counts, matrix geometry, channel colours, number shifts, draw and
 * combination matching, sorting and the unique-number lists. Draw and Comb build records from
 * inline arrays so that each case states its inputs directly. Every test stands alone and needs no
 * call order.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/combinatorics.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/matrix_geometry.h"

namespace quintela {
namespace {

// Draw copies the five main numbers into Nums and the two extras into Extras. The extras default
// to 1 and 2 because most cases only look at the main numbers.
TDrawRec Draw(std::array<uint8_t, 5> nums, std::array<uint8_t, 2> extras = {1, 2}) {
    TDrawRec d;
    std::copy(nums.begin(), nums.end(), d.Nums);
    std::copy(extras.begin(), extras.end(), d.Extras);
    return d;
}

// Only Nums is filled; every other field keeps what the default TCombRec gives.
TCombRec Comb(std::array<uint8_t, 5> nums) {
    TCombRec c;
    std::copy(nums.begin(), nums.end(), c.Nums);
    return c;
}

TEST(Combinatorics, BinomialIsExactAndOneWhenKReachesN) {
    EXPECT_EQ(Binomial(50, 5), 2118760u);
    EXPECT_EQ(Binomial(5, 5), 1u);
    // A k above n yields 1 rather than 0, which is the second half of the test name.
    EXPECT_EQ(Binomial(3, 5), 1u);
    EXPECT_EQ(Binomial(45, 0), 1u);
    EXPECT_EQ(Binomial(50, 45), 2118760u);
    // 2333606220 is above the signed 32-bit maximum but below 2^32, so the result type must be
    // unsigned 32-bit. C(40, 20) does not fit, and Binomial throws instead of wrapping.
    EXPECT_EQ(Binomial(34, 17), 2333606220u);  // the largest C(34, k), still 32 bits
    EXPECT_THROW(Binomial(40, 20), EQuintelaError);
}

TEST(Combinatorics, MatchVariantsOfTheGameSumToAllCombinations) {
    // Entry k counts the combinations of 50 that share exactly k numbers with one draw, that is
    // C(5,k)·C(45,5−k). For k = 3 that is 10·990 = 9900, and for k = 4 it is 5·45 = 225. The six
    // values add up to C(50,5).
    const uint32_t expected[] = {1221759, 744975, 141900, 9900, 225, 1};
    uint32_t total = 0;
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(MatchVariants(50, 5, k), expected[k]) << k;
        total += MatchVariants(50, 5, k);
    }
    EXPECT_EQ(total, FullCombsCount);
    // A match count above the draw size still returns 1, following the k-above-n rule of Binomial.
    EXPECT_EQ(MatchVariants(5, 5, 7), 1u);
}

TEST(Combinatorics, FactorialAndSums) {
    EXPECT_EQ(Factorial(0), 1.0L);
    EXPECT_EQ(Factorial(10), 3628800.0L);
    // Factorial returns long double. 255! is about 3.35e503, so the check needs a range beyond
    // double.
    EXPECT_GT(Factorial(255), 1e500L);
    // MinSum is 1+2+3+4+5 = 15 and MaxSum is 50+49+48+47+46 = 240.
    EXPECT_EQ(SumFrom(1, 5), MinSum);
    EXPECT_EQ(SumDown(50, 5), MaxSum);
    EXPECT_EQ(SumBand, 22);
    // 50 numbers in groups of 7 leave one number over (7·7 = 49), so an eighth cell is needed.
    EXPECT_EQ(CeilDiv(50, 7), 8);
    EXPECT_EQ(CeilDiv(49, 7), 7);
    EXPECT_EQ(RangeCells(1, 50, 7), 8);
    EXPECT_EQ(RangeCells(0, 10, 5), 2);
    EXPECT_EQ(RangeCells(11, 20, 3), 4);
}

TEST(MatrixGeometry, CellsAndNumbers) {
    EXPECT_EQ(MatrixCell(50, 7), (TMatrixCell{0, 7}));
    EXPECT_EQ(MatrixCell(1, 7), (TMatrixCell{0, 0}));
    EXPECT_EQ(MatrixCol(13, 5), 3);
    EXPECT_EQ(MatrixRow(13, 5), 3);
    // A cell past the last number gives 51, one past the range, instead of failing.
    EXPECT_EQ(MatrixNumber(7, 1, 7), 51);  // an empty cell
    // For every column count from 1 to 50, each number maps to a cell and back to itself, so
    // MatrixCell and MatrixNumber are inverses on 1..50.
    for (int cols = 1; cols <= 50; ++cols)
        for (int n = 1; n <= 50; ++n) {
            const auto cell = MatrixCell(n, cols);
            ASSERT_EQ(MatrixNumber(cell.Row, cell.Col, cols), n);
        }
}

TEST(ChannelColor, TableEntriesAndOutOfRange) {
    // Numbers are grouped into channels of `size` consecutive numbers, and each channel takes one
    // table entry: 1..5 share an entry and 6 starts the next.
    EXPECT_EQ(ChannelColor(1, 5), (TRgb{0xAA, 0xFF, 0xAA}));
    EXPECT_EQ(ChannelColor(5, 5), (TRgb{0xAA, 0xFF, 0xAA}));
    EXPECT_EQ(ChannelColor(6, 5), (TRgb{0xFF, 0xFF, 0xAA}));
    // 46..50 form the tenth channel of five numbers.
    EXPECT_EQ(ChannelColor(46, 5), (TRgb{0xFF, 0xAA, 0xD5}));  // entry 10
    // Numbers outside 1..50 are not given a channel colour; they come back as RgbRed.
    EXPECT_EQ(ChannelColor(0, 5), RgbRed);
    EXPECT_EQ(ChannelColor(51, 5), RgbRed);
    // Size 2: channel 20 (numbers 39, 40) takes entry 1 again.
    EXPECT_EQ(ChannelColor(39, 2), ChannelColor(1, 2));
    EXPECT_EQ(ChannelColor(37, 2), (TRgb{0xD5, 0xEA, 0xFF}));  // entry 19
    // Sizes the dialog never allows still give a colour from the table.
    EXPECT_EQ(ChannelColor(50, 1), ChannelColor(12, 1));
    EXPECT_EQ(ChannelColor(50, 0), ChannelColor(50, 1));
}

TEST(Shifts, WrapOnceRoundTheNumbers) {
    // The shift is added and wrapped once inside 1..50: 48+5 = 53 becomes 3, and 2−5 = −3 becomes
    // 47.
    EXPECT_EQ(ShiftNumber(48, 5), 3);
    EXPECT_EQ(ShiftNumber(2, -5), 47);
    EXPECT_EQ(ShiftNumber(7, 0), 7);
    EXPECT_EQ(ShiftNumber(50, 1), 1);
    EXPECT_EQ(ShiftNumber(1, -1), 50);
    // Each number is shifted in place without re-sorting, so 46 becomes 1 and 50 becomes 5 in the
    // same slots.
    EXPECT_EQ(ShiftComb(Comb({46, 1, 20, 50, 3}), 5), Comb({1, 6, 25, 5, 8}));
}

TEST(Matching, CountsPairsOrderFree) {
    const TDrawRec draw = Draw({16, 29, 32, 36, 41});
    EXPECT_EQ(CountMatches(draw, Comb({41, 36, 32, 29, 16})), 5);
    // The comb's 1 and 2 equal the draw's default extras but are not counted, so only main numbers
    // are compared.
    EXPECT_EQ(CountMatches(draw, Comb({1, 2, 3, 29, 41})), 2);
    // Both draws carry extras 1 and 2, yet only 16 and 36 count, so CountDrawMatches also ignores
    // extras.
    EXPECT_EQ(CountDrawMatches(draw, Draw({16, 1, 2, 3, 36})), 2);
    EXPECT_TRUE(NumberInDraw(32, draw));
    EXPECT_FALSE(NumberInDraw(33, draw));
    EXPECT_TRUE(ChannelInDraw(9, draw, 5));  // 41..45
    EXPECT_FALSE(ChannelInDraw(10, draw, 5));
    // The segment table is indexed by number − 1. Only 36 carries segment 4, and no number carries
    // segment 2.
    std::array<uint8_t, 50> segments{};
    segments.fill(1);
    segments[35] = 4;  // number 36
    EXPECT_TRUE(SegmentInDraw(segments, 4, draw));
    EXPECT_FALSE(SegmentInDraw(segments, 2, draw));
    EXPECT_EQ(DrawToComb(draw), Comb({16, 29, 32, 36, 41}));
}

TEST(Matching, NumberSets) {
    TNumberSet set;
    set.Count = 6;
    const uint8_t nums[] = {41, 7, 16, 3, 36, 9};
    std::copy(std::begin(nums), std::end(nums), set.Nums);
    // The set lists 41, 16 and 36 in that order, yet the hits come back ascending. The unused
    // slots up to eight are zero-filled.
    const TNumberSet hit = IntersectDrawSet(Draw({36, 29, 16, 32, 41}), set);
    EXPECT_EQ(hit.Count, 3);
    EXPECT_EQ(std::vector<uint8_t>(hit.Nums, hit.Nums + 8),
              (std::vector<uint8_t>{16, 36, 41, 0, 0, 0, 0, 0}));

    // SameNumberSet compares the first Count numbers without regard to order, and a different
    // Count alone makes the sets differ.
    TNumberSet same = set;
    std::reverse(same.Nums, same.Nums + 6);
    EXPECT_TRUE(SameNumberSet(set, same));
    same.Nums[0] = 50;
    EXPECT_FALSE(SameNumberSet(set, same));
    same = set;
    same.Count = 5;
    EXPECT_FALSE(SameNumberSet(set, same));

    // CombToNumberSet keeps the comb's order (5 stays first), sets Count to 5 and zeroes the slots
    // after it.
    const TNumberSet fromComb = CombToNumberSet(Comb({5, 4, 3, 2, 1}));
    EXPECT_EQ(fromComb.Count, 5);
    EXPECT_EQ(fromComb.Nums[0], 5);
    EXPECT_EQ(fromComb.Nums[5], 0);
}

TEST(Sorting, AscendingNumbersDescendingInts) {
    TCombRec comb = Comb({40, 3, 22, 3, 1});
    SortComb(comb);
    // Duplicates survive the ascending sort.
    EXPECT_EQ(comb, Comb({1, 3, 3, 22, 40}));

    TDrawRec draw = Draw({41, 16, 36, 29, 32}, {9, 7});
    SortDrawNumbers(draw);
    EXPECT_EQ(DrawToComb(draw), Comb({16, 29, 32, 36, 41}));
    // SortDrawNumbers reorders Nums only; the extras 9 and 7 stay as given.
    EXPECT_EQ(draw.Extras[0], 9);  // extras untouched

    TNumberSet set;
    set.Count = 3;
    const uint8_t nums[] = {9, 2, 5, 1};
    std::copy(std::begin(nums), std::end(nums), set.Nums);
    SortNumberSet(set);
    // Only the first Count entries are sorted; the fourth slot keeps its 1.
    EXPECT_EQ(std::vector<uint8_t>(set.Nums, set.Nums + 4), (std::vector<uint8_t>{2, 5, 9, 1}));

    TIntArray ints = {3, -1, 7, 7, 0};
    SortIntsDesc(ints);
    EXPECT_EQ(ints, (TIntArray{7, 7, 3, 0, -1}));
}

TEST(UniqueNumbers, FirstSeenOrderAndEarlyStop) {
    EXPECT_EQ(UniqueNumbersCount({}), 0);
    EXPECT_TRUE(UniqueNumbers({}).empty());
    const TCombsArray few = {Comb({5, 3, 1, 2, 4}), Comb({3, 9, 1, 5, 50})};
    // The two combs share 1, 3 and 5, which leaves 7 distinct numbers kept in first-seen order.
    EXPECT_EQ(UniqueNumbersCount(few), 7);
    EXPECT_EQ(UniqueNumbers(few), (TByteArray{5, 3, 1, 2, 4, 9, 50}));

    TCombsArray all;
    for (uint8_t n = 1; n <= 46; n += 5)
        all.push_back(Comb({n, uint8_t(n + 1), uint8_t(n + 2), uint8_t(n + 3), uint8_t(n + 4)}));
    // The ten combs above already cover 1..50. By the test name, the scan stops once all fifty are
    // seen, so this all-zero comb never adds 0.
    all.push_back(Comb({0, 0, 0, 0, 0}));
    EXPECT_EQ(UniqueNumbersCount(all), 50);
    const TByteArray numbers = UniqueNumbers(all);
    ASSERT_EQ(numbers.size(), 50u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), 50);
}

TEST(ByteLists, AddUniqueAndAppend) {
    TByteArray list;
    // AddUnique skips a number already present, while AppendNumber always appends, which leaves
    // {5, 5}.
    AddUnique(list, 5);
    AddUnique(list, 5);
    AppendNumber(list, 5);
    EXPECT_EQ(list, (TByteArray{5, 5}));
    EXPECT_TRUE(NumberInList(5, list));
    EXPECT_FALSE(NumberInList(6, list));
}

}  // namespace
}  // namespace quintela
