/*
 * Checks how statistic rows are merged, indexed, sorted, totalled and looked up. AddStatRow folds
 * each occurrence into the row of its key inside a TStatDrawArray, and its boolean argument
 * decides whether the gaps between draws are kept as periods. The array's Find index must stay in
 * step with the rows through appends and through SortStatRows. The free look-up helpers scan rows
 * by whole key, by part, byte, half or pair, and a prepared TStatSelection is checked against them
 * answer for answer. Simple values and last-value entries are covered at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "stats/stat_rows.h"
#include "stats/stat_selection.h"

namespace quintela {
namespace {

// Builds a row for one sighting of a single-valued key in one draw: Count is 1, and LastDraw and
// PrevDraw both hold the draw itself, so a later merge can measure the gap from it.
TStatDraw Occurrence(uint16_t key, int drawNumber, int depth) {
    TStatDraw row;
    row.Key = TStatKey::Of(key);
    row.LastDraw = drawNumber;
    row.PrevDraw = drawNumber;
    row.Depth = depth;
    row.Count = 1;
    return row;
}

TEST(StatRows, PeriodsFollowTheGapsBetweenOccurrences) {
    TStatDrawArray rows;
    // Draws 100, 107 and 110 of a window whose last draw is 110.
    AddStatRow(rows, Occurrence(9, 100, 11), true);
    // The second occurrence of key 9 merges into the same row: the counts add up, and the gap 107
    // - 100 = 7 sets both period bounds.
    AddStatRow(rows, Occurrence(9, 107, 4), true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Count, 2);
    EXPECT_EQ(rows[0].LastDraw, 107);
    EXPECT_EQ(rows[0].PeriodMin, 7);
    EXPECT_EQ(rows[0].PeriodMax, 7);
    // The gap 110 - 107 = 3 only lowers PeriodMin, and Depth moves to the newer draw's 1.
    AddStatRow(rows, Occurrence(9, 110, 1), true);
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(rows[0].LastDraw, 110);
    EXPECT_EQ(rows[0].Depth, 1);
    EXPECT_EQ(rows[0].PeriodMin, 3);
    EXPECT_EQ(rows[0].PeriodMax, 7);
}

TEST(StatRows, ListedValueKeepsZerosUntilSeenAndNeverStartsAPeriod) {
    TStatDrawArray rows;
    TStatDraw listed;
    listed.Key = TStatKey::Of(4);
    // A row with Count 0 and no draws, as for a value listed before any pass, is stored with its
    // zeros.
    AddStatRow(rows, listed, false);
    EXPECT_EQ(rows[0].Count, 0);
    EXPECT_EQ(rows[0].Depth, 0);
    EXPECT_EQ(rows[0].LastDraw, 0);
    // Its first real occurrence fills in count, depth and draw, but with no earlier draw there is
    // no gap to measure.
    AddStatRow(rows, Occurrence(4, 50, 3), true);
    EXPECT_EQ(rows[0].Count, 1);
    EXPECT_EQ(rows[0].Depth, 3);
    EXPECT_EQ(rows[0].LastDraw, 50);
    EXPECT_EQ(rows[0].PeriodMin, 0);  // the listed row had no previous draw
    EXPECT_EQ(rows[0].PeriodMax, 0);
}

TEST(StatRows, WithoutPeriodTrackingOnlyCountsAndPreviousDrawChange) {
    TStatDrawArray rows;
    AddStatRow(rows, Occurrence(1, 10, 5), false);
    // With the flag false the periods stay 0, while PrevDraw and Depth still follow the later
    // occurrence.
    AddStatRow(rows, Occurrence(1, 20, 2), false);
    EXPECT_EQ(rows[0].Count, 2);
    EXPECT_EQ(rows[0].PeriodMin, 0);
    EXPECT_EQ(rows[0].PrevDraw, 20);
    EXPECT_EQ(rows[0].Depth, 2);
}

TEST(StatRows, AnOlderOccurrenceDoesNotReplaceTheLastDraw) {
    TStatDrawArray rows;
    AddStatRow(rows, Occurrence(1, 20, 2), true);
    AddStatRow(rows, Occurrence(1, 10, 5), true);  // deeper: keeps draw 20
    EXPECT_EQ(rows[0].LastDraw, 20);
    EXPECT_EQ(rows[0].Depth, 2);
    // The gap 20 - 10 = 10 is still recorded, although the older draw changes neither LastDraw nor
    // Depth.
    EXPECT_EQ(rows[0].PeriodMin, 10);
}

TEST(StatRows, NewKeysAreAppendedInFirstMetOrderAndNormStartsZero) {
    TStatDrawArray rows;
    TStatDraw withNorm = Occurrence(30, 1, 1);
    withNorm.Norm = 77;
    AddStatRow(rows, withNorm, true);
    AddStatRow(rows, Occurrence(5, 1, 1), true);
    // Key 30, met again, merges into row 0 rather than moving, so the order stays 30 then 5.
    AddStatRow(rows, Occurrence(30, 2, 1), true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Key.P1, 30);
    EXPECT_EQ(rows[1].Key.P1, 5);
    // The Norm of 77 on the first row added is not copied into the stored row.
    EXPECT_EQ(rows[0].Norm, 0);
}

// Many keys go through the index; the result must equal a plain linear merge.
TEST(StatRows, IndexedMergeEqualsLinearMerge) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> part(0, 40);
    TStatDrawArray rows;
    std::vector<TStatDraw> linear;
    for (int i = 0; i < 5000; ++i) {
        TStatDraw row = Occurrence(0, 1 + i / 5, 1);
        // The parts range over 41 x 3 x 1 x 2 keys, so most of the 5000 rows repeat a key and go
        // down the merge path.
        row.Key = TStatKey{static_cast<uint16_t>(part(random)), static_cast<uint16_t>(part(random) % 3), 0,
                           static_cast<uint16_t>(part(random) % 2)};
        AddStatRow(rows, row, true);
        auto it =
            std::find_if(linear.begin(), linear.end(), [&](const TStatDraw& r) { return r.Key == row.Key; });
        // The reference appends unseen keys and counts repeats, which fixes the order and the
        // counts the indexed array must show.
        if (it == linear.end())
            linear.push_back(row);
        else
            it->Count += 1;
    }
    ASSERT_EQ(rows.size(), linear.size());
    for (size_t i = 0; i < linear.size(); ++i) {
        EXPECT_EQ(rows[i].Key, linear[i].Key);
        EXPECT_EQ(rows[i].Count, linear[i].Count);
        // Find must return each key's position in the row list.
        EXPECT_EQ(rows.Find(linear[i].Key), static_cast<int>(i));
    }
    EXPECT_EQ(rows.Find(TStatKey{1000, 0, 0, 0}), -1);
}

TEST(StatRows, SortIsByKeyPartsUnsignedAndKeepsTheIndex) {
    TStatDrawArray rows;
    const std::vector<TStatKey> keys = {
        {2, 0, 0, 0}, {1, 65535, 0, 0}, {1, 0, 0, 9}, {65535, 0, 0, 0}, {1, 0, 1, 0}};
    for (const TStatKey& k : keys) {
        TStatDraw r;
        r.Key = k;
        AddStatRow(rows, r, false);
    }
    SortStatRows(rows);
    const std::vector<TStatKey> expected = {
        {1, 0, 0, 9}, {1, 0, 1, 0}, {1, 65535, 0, 0}, {2, 0, 0, 0}, {65535, 0, 0, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows[i].Key, expected[i]) << i;
        // After sorting, the index must point at the new positions, not at the insertion order.
        EXPECT_EQ(rows.Find(expected[i]), static_cast<int>(i));
    }
}

TEST(StatRows, TotalsOfNoRowsAndOfRowsWithZeroCounts) {
    // With no rows the second field keeps its starting value 2147483647, the largest 32-bit int,
    // and the others are 0.
    EXPECT_EQ(StatRowsTotals(std::span<const TStatDraw>{}), (TStatTotals{0, 2147483647, 0, 0}));
    TStatDrawArray rows;
    TStatDraw a = Occurrence(1, 5, 4);
    a.Count = 3;
    TStatDraw b;
    b.Key = TStatKey::Of(2);
    AddStatRow(rows, a, false);
    AddStatRow(rows, b, false);
    // The zero-count row b brings the second field down to 0, while the other fields come out 3, 3
    // and 4 from row a's Count 3 and Depth 4.
    EXPECT_EQ(StatRowsTotals(rows), (TStatTotals{3, 0, 3, 4}));
}

TEST(StatRows, LookUpHelpersReadTheRightPartsOfTheKey) {
    TStatDraw row;
    // Counting bytes low byte first from P1 through P4, byte b holds the value b, so byte 1 is
    // 0x01 in P1 and byte 8 is 0x08 in P4.
    row.Key = TStatKey{0x0201, 0x0403, 0x0605, 0x0807};
    const std::vector<TStatDraw> rows = {row};
    EXPECT_TRUE(KeyInRows(rows, 0x0201, 0x0403, 0x0605, 0x0807));
    EXPECT_FALSE(KeyInRows(rows, 0x0201, 0x0403, 0x0605, 0));
    for (int part = 1; part <= 4; ++part) {
        EXPECT_TRUE(PartInRows(rows, part, row.Key.Part(part)));
        EXPECT_FALSE(PartInRows(rows, part, 0));
    }
    for (int b = 1; b <= 8; ++b) EXPECT_TRUE(BytePartInRows(rows, b, static_cast<uint8_t>(b))) << b;
    EXPECT_FALSE(BytePartInRows(rows, 1, 2));
    // Half 1 places P2 above P1, and half 2 places P4 above P3.
    EXPECT_TRUE(HalfInRows(rows, 1, 0x04030201u));
    EXPECT_TRUE(HalfInRows(rows, 2, 0x08070605u));
    EXPECT_FALSE(HalfInRows(rows, 1, 0x08070605u));
    TStatDraw pair;
    pair.Key = TStatKey::OfHalves(12, 34);
    const std::vector<TStatDraw> pairs = {pair};
    EXPECT_TRUE(PairInRows(pairs, 12, 34));
    // Pairs are ordered: (34, 12) does not match the key built from (12, 34).
    EXPECT_FALSE(PairInRows(pairs, 34, 12));
}

// The prepared selection must answer exactly as the row look-ups do.
TEST(StatSelection, AnswersLikeTheRowLookUps) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> small(0, 6);
    std::vector<TStatDraw> rows;
    for (int i = 0; i < 40; ++i) {
        TStatDraw r;
        // The small ranges make many rows share parts, so both true and false answers occur.
        r.Key = TStatKey{static_cast<uint16_t>(small(random)), static_cast<uint16_t>(small(random) % 2),
                         static_cast<uint16_t>(small(random)), static_cast<uint16_t>(small(random) % 2)};
        rows.push_back(r);
    }
    const TStatSelection selection(rows);
    for (uint16_t a = 0; a < 7; ++a)
        for (uint16_t b = 0; b < 2; ++b)
            for (uint16_t c = 0; c < 7; ++c) {
                EXPECT_EQ(selection.KeyIn(a, b, c, 0), KeyInRows(rows, a, b, c, 0));
                EXPECT_EQ(selection.PairIn(a, c), PairInRows(rows, a, c));
            }
    for (int part = 1; part <= 4; ++part)
        for (uint16_t v = 0; v < 9; ++v) EXPECT_EQ(selection.PartIn(part, v), PartInRows(rows, part, v));
    for (int b = 1; b <= 8; ++b)
        for (uint8_t v = 0; v < 9; ++v) EXPECT_EQ(selection.BytePartIn(b, v), BytePartInRows(rows, b, v));
    // Steps of 0x3FFF reach past 0xFFFF, so values with nonzero upper 16 bits are asked too.
    for (uint32_t v = 0; v < 0x20000; v += 0x3FFF)
        for (int half = 1; half <= 2; ++half) EXPECT_EQ(selection.HalfIn(half, v), HalfInRows(rows, half, v));
    for (const TStatDraw& r : rows) {
        EXPECT_TRUE(selection.HalfIn(1, r.Key.Half1()));
        EXPECT_TRUE(selection.HalfIn(2, r.Key.Half2()));
    }
    // The answers for all byte values at once, as the block tests read them.
    for (int b = 0; b < 256; ++b) {
        const auto v = static_cast<uint8_t>(b);
        // SingleKeyBytes answers for each byte value as KeyInRows does with the other three parts
        // 0.
        EXPECT_EQ(selection.SingleKeyBytes().Test(v), KeyInRows(rows, v, 0, 0, 0)) << b;
        EXPECT_EQ(selection.Part1Bytes().Test(v), PartInRows(rows, 1, v)) << b;
    }
    for (uint32_t v = 0; v < 32; ++v)
        EXPECT_EQ(((selection.Half1Below32() >> v) & 1) != 0, HalfInRows(rows, 1, v)) << v;
    // A default-built selection has no rows and must answer false everywhere.
    const TStatSelection empty;
    EXPECT_FALSE(empty.KeyIn(0, 0, 0, 0));
    EXPECT_TRUE(empty.SingleKeyBytes().Empty());
    EXPECT_FALSE(empty.PartIn(1, 0));
    EXPECT_FALSE(empty.HalfIn(1, 0));
}

TEST(StatRows, SimpleValuesAndLastValues) {
    TStatSimpleArray values;
    // AddSimpleValue merges by value and sums the counts: 5 gets 2 + 4 = 6 and keeps its first
    // place.
    AddSimpleValue(values, 5, 2);
    AddSimpleValue(values, 3, 1);
    AddSimpleValue(values, 5, 4);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].Value, 5);
    EXPECT_EQ(values[0].Count, 6);
    EXPECT_EQ(values[1].Count, 1);

    TLastValueArray last;
    TLastValue entry{};
    entry.Key[0] = -3;
    entry.LastDraw = 10;
    // A key not yet stored is appended, and the call answers -1.
    EXPECT_EQ(UpdateLastValue(entry, last), -1);
    entry.LastDraw = 17;
    // For a stored key the answer is the gap from its previous last draw, 17 - 10 = 7, and
    // LastDraw moves to 17.
    EXPECT_EQ(UpdateLastValue(entry, last), 7);
    EXPECT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].LastDraw, 17);
    entry.Key[3] = 1;
    // Changing Key[3] makes a different key, so a second entry is appended.
    EXPECT_EQ(UpdateLastValue(entry, last), -1);
    EXPECT_EQ(last.size(), 2u);
}

}  // namespace
}  // namespace quintela
