/*
 * Checks system play. PrepareSystemPlay counts the distinct numbers of the working list, loads the
 * system file for that count from the systems folder, and maps each line's positions to list
 * numbers in order of first appearance. SystemStakeCombs picks the stakes for the kind of play.
 * PlaySystem appends those stakes to the stakes file and checks them against the archive. Each
 * test runs an engine in a temporary folder whose archive ends at draw 999, so plays aim at draw
 * 1000.
 */
#include "app/system_stakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine.h"
#include "core/draw_routines.h"
#include "recording_port.h"
#include "stakes/stake_text.h"
#include "systems/system_folder.h"
#include "test_support.h"

namespace quintela {
namespace {

// Fills Nums in the order given, unsorted, so tests can supply reversed combinations.
TCombRec Comb(std::initializer_list<int> values) {
    TCombRec comb;
    int i = 0;
    for (int v : values) comb.Nums[i++] = static_cast<uint8_t>(v);
    return comb;
}

std::vector<int> Nums(const TCombRec& comb) { return {comb.Nums, comb.Nums + NumsInDraw}; }
// Only the first Count numbers of a set take part in comparisons.
std::vector<int> Nums(const TNumberSet& set) { return {set.Nums, set.Nums + set.Count}; }

// Dir and Port are declared before Engine so that both exist when Engine is built from them.
struct SystemStakesTest : ::testing::Test {
    test::TTempDir Dir;
    test::TRecordingPort Port;
    TEngine Engine{Dir.Path(), &Port};

    // Draw 999 is 1 3 7 9 12, the numbers later stakes are matched against. LoadAtStartup must
    // succeed on the fresh .lsk file, and the systems folder is created so systems can be written
    // into it.
    SystemStakesTest() {
        TDrawRec draw;
        draw.Number = 999;
        const uint8_t drawn[] = {1, 3, 7, 9, 12};
        std::copy(std::begin(drawn), std::end(drawn), draw.Nums);
        Engine.Archive().AppendDraw(draw);
        Engine.Stakes().Open(Engine.DataFile(".lsk"));
        EXPECT_TRUE(Engine.Stakes().LoadAtStartup());
        std::filesystem::create_directories(SystemsFolder(Dir.Path()));
    }

    void WriteSystem(const std::string& name, const std::string& text) {
        test::WriteFileBytes(SystemsFolder(Dir.Path()) / name, text);
    }
    // Replaces the working list in the given order; that order fixes the position numbering.
    void SetWorkingList(const std::vector<TCombRec>& combs) {
        Engine.Combs().ClearCombs();
        for (const TCombRec& comb : combs) Engine.Combs().AppendComb(comb);
    }
    // Collects records in the order ForEachRecord yields them, ignoring the key argument.
    std::vector<TStakeRecord> Records() {
        std::vector<TStakeRecord> records;
        Engine.Stakes().ForEachRecord([&records](int64_t, const TStakeRecord& r) { records.push_back(r); });
        return records;
    }
};

// The list 3 7 9 12 20, 1 3 7 9 12 gives the numbers 3, 7, 9, 12, 20, 1: position 6 is 1, and
// the line 1 2 3 4 6 becomes the stake 1 3 7 9 12.
TEST_F(SystemStakesTest, PositionsIndexTheListNumbersInOrderOfFirstAppearance) {
    SetWorkingList({Comb({3, 7, 9, 12, 20}), Comb({1, 3, 7, 9, 12})});
    // The second line shows semicolons also split numbers. It maps to 1 20 12 9 7 and is staked
    // sorted as 1 7 9 12 20, while SystemCombs keeps position order.
    WriteSystem("5-06-2_0001.dat", "1 2 3 4 6\r\n6;5;4;3;2\r\n");
    const TSystemPlan plan = PrepareSystemPlay(Engine, TSystemPlayKind::WholeSystem);
    ASSERT_TRUE(plan.Ready);
    EXPECT_EQ(plan.Numbers, 6);
    // One past the archive's last draw, 999.
    EXPECT_EQ(plan.Draw, 1000);
    EXPECT_EQ(plan.Comment, "Системная игра для 6 чисел [вся система]: 5-06-2_0001");
    ASSERT_EQ(plan.SystemCombs.size(), 2u);
    EXPECT_EQ(Nums(plan.SystemCombs[0]), (std::vector<int>{3, 7, 9, 12, 1}));
    const TCombsArray stakes = SystemStakeCombs(TSystemPlayKind::WholeSystem, plan.SystemCombs, Engine.Combs());
    ASSERT_EQ(stakes.size(), 2u);
    EXPECT_EQ(Nums(stakes[0]), (std::vector<int>{1, 3, 7, 9, 12}));
    EXPECT_EQ(Nums(stakes[1]), (std::vector<int>{1, 7, 9, 12, 20}));
}

// Twelve distinct numbers look for 5-12-*; the system for 13 beside it is not used.
TEST_F(SystemStakesTest, OnlyTheSystemForTheListsNumberCountIsUsed) {
    // The list holds 1 to 12 with repeats counted once, so it has 12 numbers.
    SetWorkingList({Comb({1, 2, 3, 4, 5}), Comb({6, 7, 8, 9, 10}), Comb({11, 12, 1, 2, 3})});
    WriteSystem("5-13-3_0007.dat", "1 2 3 4 13\r\n");
    WriteSystem("5-12-3_0042.dat", "8 9 10 11 12\r\n");
    const TSystemPlan plan = PrepareSystemPlay(Engine, TSystemPlayKind::InWorkingList);
    // On failure, the first error shown is printed.
    ASSERT_TRUE(plan.Ready) << (Port.Errors.empty() ? "" : Port.Errors.front());
    EXPECT_EQ(plan.Numbers, 12);
    EXPECT_EQ(plan.Comment, "Системная игра для 12 чисел [комбинации]: 5-12-3_0042");
    ASSERT_EQ(plan.SystemCombs.size(), 1u);
    EXPECT_EQ(Nums(plan.SystemCombs[0]), (std::vector<int>{8, 9, 10, 11, 12}));
}

TEST_F(SystemStakesTest, AMissingOrUnreadableSystemIsShownAndNothingIsPlayed) {
    SetWorkingList({Comb({1, 2, 3, 4, 5}), Comb({6, 7, 8, 9, 10})});
    EXPECT_FALSE(PrepareSystemPlay(Engine, TSystemPlayKind::WholeSystem).Ready);
    ASSERT_EQ(Port.Errors.size(), 1u);
    // rfind from position 0 returning 0 tests that the message starts with this text.
    EXPECT_EQ(Port.Errors[0].rfind("Система для 10 чисел не найдена или не загружена на компьютер!\r\r"
                                   "Перед системной игрой необходимо",
                                   0),
              0u)
        << Port.Errors[0];

    WriteSystem("5-10-3_0001.dat", "1 2 3 4 5\r\n1 2 3 4 11\r\n");  // position 11 of 10 numbers
    EXPECT_FALSE(PrepareSystemPlay(Engine, TSystemPlayKind::WholeSystem).Ready);
    ASSERT_EQ(Port.Errors.size(), 2u);
    EXPECT_EQ(Port.Errors[1].rfind("Ошибка загрузки комбинаций системы!\r\r", 0), 0u) << Port.Errors[1];
    // After both failures the busy counter is back at 0.
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

// The whole system: a separator after the last stake, then one kind-4 stake per combination
// (sorted), selection = the system's size, all checked at the end.
TEST_F(SystemStakesTest, TheWholeSystemBecomesCheckedKindFourStakesAfterASeparator) {
    // An earlier manual stake for draw 999 is already in the file when the system is played.
    Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, 999, CombToNumberSet(Comb({1, 2, 3, 4, 5})), 0, 0, "до"), 1);
    SetWorkingList({Comb({1, 3, 7, 9, 12})});
    // Sorted, the first combination is draw 999 itself (5 matches), the second shares none (0),
    // and the third differs only in 50 (4).
    const TCombsArray system = {Comb({12, 9, 7, 3, 1}), Comb({20, 30, 40, 41, 42}), Comb({1, 3, 7, 9, 50})};
    std::vector<size_t> done;
    ASSERT_TRUE(PlaySystem(Engine, TSystemPlayKind::WholeSystem, {999, 1, "система"}, system,
                           [&done](size_t n) { done.push_back(n); }));
    EXPECT_EQ(done, (std::vector<size_t>{1, 2, 3}));
    const std::vector<TStakeRecord> records = Records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_LE(records[1].Draw, 0);  // separator
    const int matches[] = {5, 0, 4};
    for (int i = 0; i < 3; ++i) {
        const TStakeRecord& stake = records[2 + i];
        EXPECT_EQ(stake.Kind, StakeKindSystem);
        // Selection 3 is the system's size here.
        EXPECT_EQ(stake.Selection, 3);
        EXPECT_EQ(StakeComment(stake), "система");
        EXPECT_EQ(stake.Checked, 1);
        EXPECT_EQ(stake.Matched.Count, matches[i]) << i;
    }
    EXPECT_EQ(Nums(records[2].Numbers), (std::vector<int>{1, 3, 7, 9, 12}));
}

// Only the combinations the list holds byte for byte; the selection is the list's size.
TEST_F(SystemStakesTest, PlayInTheListKeepsOnlyCombinationsTheListHolds) {
    SetWorkingList({Comb({1, 3, 7, 9, 12}), Comb({42, 41, 40, 30, 20}), Comb({5, 6, 7, 8, 9})});
    const TCombsArray system = {Comb({12, 9, 7, 3, 1}), Comb({20, 30, 40, 41, 42}), Comb({1, 3, 7, 9, 50})};
    // The match is made after a system combination is sorted. 12 9 7 3 1 becomes 1 3 7 9 12 and is
    // kept, but the list's 42 41 40 30 20 never equals the sorted 20 30 40 41 42.
    const TCombsArray kept = SystemStakeCombs(TSystemPlayKind::InWorkingList, system, Engine.Combs());
    ASSERT_EQ(kept.size(), 1u);  // 20 30 40 41 42 is held only in another order
    EXPECT_EQ(Nums(kept[0]), (std::vector<int>{1, 3, 7, 9, 12}));

    // The second field asks for two draws, so the kept stake lands on 999 and on 1000 with one
    // more record between them.
    ASSERT_TRUE(PlaySystem(Engine, TSystemPlayKind::InWorkingList, {999, 2, "c"}, system));
    const std::vector<TStakeRecord> records = Records();
    ASSERT_EQ(records.size(), 3u);  // an empty file needs no first separator; two draws
    EXPECT_EQ(records[0].Draw, 999);
    // Selection 3 is the working list's size.
    EXPECT_EQ(records[0].Selection, 3);
    EXPECT_EQ(records[2].Draw, 1000);
}

// Nothing of the system in the list: only the separator is appended and nothing is checked.
TEST_F(SystemStakesTest, PlayInTheListWithNoCommonCombinationAppendsOnlyTheSeparator) {
    Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, 999, CombToNumberSet(Comb({1, 2, 3, 4, 5})), 0, 0, "до"), 1);
    SetWorkingList({Comb({5, 6, 7, 8, 9})});
    // PlaySystem returns false when nothing is staked.
    EXPECT_FALSE(PlaySystem(Engine, TSystemPlayKind::InWorkingList, {999, 1, "c"},
                            {Comb({1, 2, 3, 4, 5}), Comb({10, 11, 12, 13, 14})}));
    const std::vector<TStakeRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    // The earlier manual stake stays unchecked, and the separator is the last record.
    EXPECT_EQ(records[0].Checked, 0);  // no check ran
    EXPECT_LE(records[1].Draw, 0);
}

}  // namespace
}  // namespace quintela
