#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/regular_commands.h"
#include "core/errors.h"
#include "core/text_forms.h"
#include "recording_port.h"
#include "stakes/regular_tables.h"
#include "test_support.h"

namespace quintela {
namespace {

TTableStakeRecord Regular(std::vector<int> current, int step, bool lastDraw = false, const char* comment = "р") {
    TTableStakeRecord record;
    SetRegularComment(record, comment);
    for (int i = 0; i < NumsInDraw; ++i) record.Start[i] = record.Current[i] = static_cast<uint8_t>(current[i]);
    record.Step = step;
    record.LastDraw = lastDraw ? 1 : 0;
    return record;
}

std::vector<int> Current(const TTableStakeRecord& r) { return {r.Current, r.Current + NumsInDraw}; }

TEST(RegularAdvance, MovesEveryNumberByTheStepWrappingInsideOneToFifty) {
    const uint8_t noDraw[NumsInDraw] = {};
    TTableStakeRecord up = Regular({46, 47, 48, 49, 50}, 3);
    AdvanceRegular(up, noDraw);
    EXPECT_EQ(Current(up), (std::vector<int>{1, 2, 3, 49, 50}));
    AdvanceRegular(up, noDraw);
    EXPECT_EQ(Current(up), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(up.Stakes, 2);
    EXPECT_EQ(std::vector<int>(up.Start, up.Start + 5), (std::vector<int>{46, 47, 48, 49, 50}));

    TTableStakeRecord down = Regular({3, 10, 20, 30, 40}, -7);
    AdvanceRegular(down, noDraw);
    EXPECT_EQ(Current(down), (std::vector<int>{3, 13, 23, 33, 46}));

    const uint8_t draw[NumsInDraw] = {44, 2, 17, 9, 30};
    TTableStakeRecord last = Regular({1, 2, 3, 4, 5}, 0, true);
    AdvanceRegular(last, draw);
    EXPECT_EQ(Current(last), (std::vector<int>{2, 9, 17, 30, 44}));
}

struct RegularTablesTest : ::testing::Test {
    test::TTempDir Dir;
    test::TRecordingPort Port;
    TEngine Engine{Dir.Path(), &Port};
    int Recalculations = 0;

    RegularTablesTest() {
        // Draws 1..10, draw n holding n, n+1, ... n+4.
        for (int n = 1; n <= 10; ++n) {
            TDrawRec draw;
            draw.Number = n;
            for (int i = 0; i < NumsInDraw; ++i) draw.Nums[i] = static_cast<uint8_t>(n + i);
            Engine.Archive().AppendDraw(draw);
        }
        Engine.Archive().OnRecalculateViews = [this](bool) { ++Recalculations; };
        Engine.Stakes().Open(Engine.DataFile(".lsk"));
        EXPECT_TRUE(Engine.Stakes().LoadAtStartup());
    }
    ~RegularTablesTest() override { Engine.Stakes().Close(); }

    TStakeRecord Stake(int64_t index) {
        TStakeRecord record;
        EXPECT_TRUE(Engine.Stakes().Read(TStakeOrigin::Start, index, record));
        return record;
    }
};

TEST_F(RegularTablesTest, SelectedCombinationsMakeNumberedRegularsWithUniqueComments) {
    TRegularTables& tables = Engine.Regulars();
    tables.Append(Regular({1, 2, 3, 4, 5}, 1, false, "Рег (4)"));
    TRegularDialogResult dialog;
    dialog.Comment = "Рег";
    dialog.Step = 2;
    const std::vector<TSelectedComb> selected = {{0, {{5, 4, 3, 2, 1}}}, {3, {{10, 11, 12, 13, 14}}}, {6, {{6, 7, 8, 9, 10}}}};
    EXPECT_EQ(AddRegulars(tables, dialog, selected), 3);
    std::vector<std::string> comments;
    for (const TTableStakeRecord& r : tables.Records()) comments.push_back(RegularComment(r));
    // "рег (4)" exists in another letter case, so the new one gets a further mark.
    EXPECT_EQ(comments, (std::vector<std::string>{"Рег (4)", "Рег (1)", "Рег (4) [2]", "Рег (7)"}));
    EXPECT_EQ(RegularCell(tables.At(1), 1), "1;2;3;4;5");
    EXPECT_EQ(RegularCell(tables.At(1), 3), "1;2;3;4;5");
    EXPECT_EQ(RegularCell(tables.At(1), 2), "2");
    EXPECT_EQ(tables.At(1).LastDraw, 0);
    EXPECT_TRUE(tables.HasComment("РЕГ (7)"));

    // The latest-draw choice makes one regular whatever is selected.
    dialog.LastDraw = true;
    dialog.Comment = "По тиражу";
    EXPECT_EQ(AddRegulars(tables, dialog, selected), 1);
    EXPECT_EQ(tables.At(4).LastDraw, 1);
}

TEST_F(RegularTablesTest, FileKeepsTheRecordsAndATornFileIsCopiedAsideBeforeItIsSavedOver) {
    TRegularTables& tables = Engine.Regulars();
    tables.Append(Regular({1, 2, 3, 4, 5}, 1, false, "один"));
    tables.Append(Regular({6, 7, 8, 9, 10}, -3, true, "два"));
    ASSERT_TRUE(tables.Save());
    EXPECT_EQ(std::filesystem::file_size(tables.Path()), 2 * TableStakeRecordSize);
    ASSERT_TRUE(tables.Load());
    ASSERT_EQ(tables.Count(), 2);
    EXPECT_EQ(RegularComment(tables.At(1)), "два");
    EXPECT_EQ(tables.At(1).Step, -3);

    const std::string torn = test::ReadFileBytes(tables.Path()) + "xyz";
    test::WriteFileBytes(tables.Path(), torn);
    EXPECT_FALSE(tables.Load());
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_EQ(Port.Errors[0].rfind("Ошибка чтения файла регулярных ставок!\r\r", 0), 0u);
    EXPECT_EQ(tables.Count(), 2);
    tables.Delete({0});
    ASSERT_TRUE(tables.Save());
    EXPECT_EQ(test::ReadFileBytes(tables.BackupPath()), torn);
    EXPECT_EQ(std::filesystem::file_size(tables.Path()), TableStakeRecordSize);
}

TEST_F(RegularTablesTest, DeletingRowsOutsideTheListFailsWithoutRemovingAny) {
    TRegularTables& tables = Engine.Regulars();
    for (const char* c : {"a", "b", "c"}) tables.Append(Regular({1, 2, 3, 4, 5}, 1, false, c));
    EXPECT_THROW(tables.Delete({0, 3}), EQuintelaError);
    EXPECT_EQ(tables.Count(), 3);
    tables.Delete({2, 0});
    ASSERT_EQ(tables.Count(), 1);
    EXPECT_EQ(RegularComment(tables.At(0)), "b");
}

TEST_F(RegularTablesTest, AStakeByARegularChangesTheRegularOnlyWhenItIsMade) {
    TRegularTables& tables = Engine.Regulars();
    tables.Append(Regular({46, 47, 48, 49, 50}, 3, false, "шаг 3"));
    const TRegularStake made = PrepareRegularStake(Engine, 0);
    EXPECT_EQ(made.Stake.Kind, StakeKindRegular);
    EXPECT_EQ(made.Stake.Draw, 11);
    EXPECT_EQ(NumberSetToText(made.Stake.Numbers, " "), "1 2 3 49 50");
    EXPECT_EQ(StakeComment(made.Stake), "шаг 3");
    EXPECT_EQ(tables.At(0).Stakes, 0) << "a cancelled dialog leaves the regular";

    ASSERT_TRUE(CommitRegularStake(Engine, 0, made, 1));
    EXPECT_EQ(tables.At(0).Stakes, 1);
    EXPECT_EQ(RegularCell(tables.At(0), 3), "1;2;3;49;50");
    EXPECT_EQ(Engine.Stakes().RecordCount(), 1);
}

TEST_F(RegularTablesTest, AFailedStakeLeavesTheRegularWhereItWas) {
    TRegularTables& tables = Engine.Regulars();
    tables.Append(Regular({46, 47, 48, 49, 50}, 3, false, "шаг 3"));
    ASSERT_TRUE(tables.Save());
    const TRegularStake made = PrepareRegularStake(Engine, 0);
    Engine.Stakes().Close();
    EXPECT_FALSE(CommitRegularStake(Engine, 0, made, 1));
    ASSERT_EQ(Port.Messages.size(), 1u) << "the append's failure is shown";
    EXPECT_EQ(tables.At(0).Stakes, 0);
    EXPECT_EQ(RegularCell(tables.At(0), 3), "46;47;48;49;50");
    ASSERT_TRUE(tables.Load());
    EXPECT_EQ(tables.At(0).Stakes, 0) << "nor is the advanced regular saved";
}

TEST_F(RegularTablesTest, TestMakesAStakePerRegularForEveryDrawThatFollowedAndRestoresTheOffset) {
    TRegularTables& tables = Engine.Regulars();
    tables.Append(Regular({1, 2, 3, 4, 5}, 1, false, "плюс один"));
    tables.Append(Regular({1, 2, 3, 4, 5}, 0, true, "как тираж"));
    tables.Append(Regular({1, 2, 3, 4, 5}, 5, false, "не выбран"));
    Engine.Archive().SetDrawsOffset(2);
    Recalculations = 0;

    ASSERT_TRUE(TestRegulars(Engine, {0, 1}, 5));

    EXPECT_EQ(Engine.Archive().DrawsOffset(), 2);
    EXPECT_EQ(Recalculations, 0);
    EXPECT_EQ(tables.At(0).Stakes, 5);
    EXPECT_EQ(tables.At(1).Stakes, 5);
    EXPECT_EQ(tables.At(2).Stakes, 0);
    ASSERT_EQ(Engine.Stakes().RecordCount(), 10);
    // Offsets 5..1 stand at draws 5..9; their next draws are 6..10.
    std::vector<int> draws;
    for (int64_t i = 0; i < 10; ++i) draws.push_back(Stake(i).Draw);
    EXPECT_EQ(draws, (std::vector<int>{6, 6, 7, 7, 8, 8, 9, 9, 10, 10}));
    // The last-draw regular stakes on the draw it stood at, so it matches the next draw in 4.
    EXPECT_EQ(NumberSetToText(Stake(1).Numbers, " "), "5 6 7 8 9");
    EXPECT_EQ(Stake(1).Matched.Count, 4);
    EXPECT_EQ(NumberSetToText(Stake(8).Numbers, " "), "6 7 8 9 10");
    // Saved: the file holds the advanced regulars.
    TRegularTables reloaded = tables;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.At(0).Stakes, 5);
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

TEST_F(RegularTablesTest, TestCountOutsideTheArchiveIsRefused) {
    Engine.Regulars().Append(Regular({1, 2, 3, 4, 5}, 1));
    EXPECT_THROW(TestRegulars(Engine, {0}, 0), EQuintelaError);
    EXPECT_THROW(TestRegulars(Engine, {0}, 10), EQuintelaError);
    EXPECT_EQ(Engine.Stakes().RecordCount(), 0);
}

}  // namespace
}  // namespace quintela
