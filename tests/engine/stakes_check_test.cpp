#include "app/stakes_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/stake_flows.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "settings/config_edit.h"
#include "recording_port.h"
#include "settings/main_window_keys.h"
#include "stakes/profit_by_draw.h"
#include "stakes/stake_log.h"
#include "support/text_file.h"
#include "test_support.h"

namespace quintela {
namespace {

TNumberSet Numbers(std::initializer_list<int> values) {
    TNumberSet set;
    set.Count = static_cast<int32_t>(values.size());
    int i = 0;
    for (int v : values) set.Nums[i++] = static_cast<uint8_t>(v);
    return set;
}

TDrawRec Draw(int number, std::initializer_list<int> nums) {
    TDrawRec draw;
    draw.Number = number;
    int i = 0;
    for (int v : nums) draw.Nums[i++] = static_cast<uint8_t>(v);
    draw.Extras[0] = 1;
    draw.Extras[1] = 2;
    return draw;
}

constexpr TMoney Money(int units) { return static_cast<TMoney>(units) * 10000; }

struct StakesCheckTest : ::testing::Test {
    test::TTempDir Dir;
    test::TRecordingPort Port;
    TEngine Engine{Dir.Path(), &Port};
    TFixedClock Clock{TLocalDateTime{2026, 3, 7, 9, 5, 4}};

    StakesCheckTest() {
        Engine.SetClock(Clock);
        // Drawn order is not ascending on purpose: the stake keeps the drawn order.
        Engine.Archive().AppendDraw(Draw(998, {10, 3, 44, 7, 21}));
        Engine.Archive().AppendDraw(Draw(999, {5, 1, 2, 3, 4}));
        UseMoney(Money(2), {{0, 0}, {1, 0}, {2, Money(4)}, {3, Money(10)}, {4, Money(100)}, {5, Money(1000)}});
        Engine.Stakes().Open(Engine.DataFile(".lsk"));
        EXPECT_TRUE(Engine.Stakes().LoadAtStartup());
    }
    ~StakesCheckTest() override { Engine.Stakes().Close(); }

    void UseMoney(TMoney cost, std::vector<TProfitEntry> prizes) {
        Engine.Settings().Config().Cost = cost;
        Engine.Settings().Config().Profits = std::move(prizes);
    }
    void Add(int draw, TNumberSet numbers, const std::string& comment = "тест") {
        const auto cost = static_cast<TMoney>(-Engine.Stats().StakeProfit(numbers.Count, -1));
        ASSERT_TRUE(Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, draw, numbers, 77, cost, comment)));
    }
    TStakeRecord Record(int64_t index) {
        TStakeRecord record;
        EXPECT_TRUE(Engine.Stakes().Read(TStakeOrigin::Start, index, record));
        return record;
    }
    std::string FileBytes() { return test::ReadFileBytes(Engine.DataFile(".lsk")); }
};

TEST_F(StakesCheckTest, ProfitFollowsTheCostAndThePrizeOfTheMatchCount) {
    Add(998, Numbers({3, 7, 10, 30, 31}));   // 3 matches
    Add(998, Numbers({11, 12, 13, 14, 15}));  // none
    EXPECT_EQ(Record(0).Profit, -Money(2));
    EXPECT_EQ(Record(1).Profit, -Money(2));

    Port.Statuses.clear();
    EXPECT_TRUE(CheckAllStakes(Engine));

    const TStakeRecord three = Record(0);
    EXPECT_EQ(three.Checked, 1);
    EXPECT_EQ(three.Matched.Count, 3);
    EXPECT_EQ(NumberSetToText(three.Matched, " "), "3 7 10");
    EXPECT_EQ(std::vector<int>(three.DrawNums, three.DrawNums + 5), (std::vector<int>{10, 3, 44, 7, 21}));
    EXPECT_EQ(MoneyText(three.Profit), "8.00");
    EXPECT_EQ(MoneyText(Record(1).Profit), "-2.00");
    EXPECT_EQ(Record(1).Matched.Count, 0);
    EXPECT_TRUE(Port.Errors.empty());
    EXPECT_EQ(Port.Statuses.front(), "Проверка результатов ставок...");
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

TEST_F(StakesCheckTest, CheckedStakesGoToTheRatingOnceAndTheRatingIsSaved) {
    Add(998, Numbers({3, 7, 10, 30, 31}), "Метод А");  // 3 matches, 8.00
    Add(998, Numbers({11, 12, 13, 14, 15}), "метод а");  // 0 matches, -2.00
    Add(1000, Numbers({1, 2, 3, 4, 5}), "Метод А");  // not drawn yet
    EXPECT_TRUE(CheckAllStakes(Engine));
    EXPECT_FALSE(CheckAllStakes(Engine));

    ASSERT_EQ(Engine.Ratings().Count(), 1);
    const TRatingRecord& line = Engine.Ratings().Line(0);
    EXPECT_EQ(line.Stakes, 2u);
    EXPECT_EQ(line.Matched, 3u);
    EXPECT_EQ(line.Histogram[0], 1u);
    EXPECT_EQ(line.Histogram[3], 1u);
    EXPECT_EQ(line.Profit, Money(6));
    EXPECT_EQ(std::filesystem::file_size(Engine.Ratings().File()), RatingRecordSize);
}

TEST_F(StakesCheckTest, WithoutPrizesACheckedStakeCostsItsPrice) {
    struct TCase {
        TMoney Cost;
        const char* Profit;
    };
    for (const TCase c : {TCase{Money(2), "-2.00"}, TCase{0, "0.00"}}) {
        SCOPED_TRACE(c.Profit);
        ASSERT_TRUE(Engine.Stakes().Clear());
        UseMoney(c.Cost, {});
        Add(999, Numbers({1, 2, 3, 4, 5}));
        EXPECT_TRUE(CheckAllStakes(Engine));
        EXPECT_EQ(Record(0).Matched.Count, 5);
        EXPECT_EQ(MoneyText(Record(0).Profit), c.Profit);
    }
}

TEST_F(StakesCheckTest, AStakeWaitsForItsDrawAndIsCheckedOnlyOnce) {
    Add(1000, Numbers({1, 2, 3, 4, 5}));
    Add(999, Numbers({1, 2, 3, 40, 41}));

    EXPECT_TRUE(CheckAllStakes(Engine));
    EXPECT_EQ(Record(0).Checked, 0);
    EXPECT_EQ(Record(0).Matched.Count, -1);
    EXPECT_EQ(Record(1).Checked, 1);

    Engine.Archive().AppendDraw(Draw(1000, {1, 2, 3, 4, 6}));
    // A later change of the money settings leaves checked stakes alone.
    UseMoney(Money(5), {});
    EXPECT_TRUE(CheckAllStakes(Engine));
    EXPECT_EQ(Record(0).Matched.Count, 4);
    EXPECT_EQ(MoneyText(Record(0).Profit), "-5.00");
    EXPECT_EQ(MoneyText(Record(1).Profit), "8.00");

    const std::string before = FileBytes();
    EXPECT_FALSE(CheckAllStakes(Engine));
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(StakesCheckTest, SeparatorsAndShortStakesAreNeverChecked) {
    ASSERT_TRUE(Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, 999, Numbers({1, 2, 3, 4}), 1, 0, "x")));
    ASSERT_TRUE(Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, 999, Numbers({1, 2, 3, 4, 5}), 1, 0, "x"), 2));
    EXPECT_TRUE(CheckAllStakes(Engine));
    std::vector<int> checked;
    for (int64_t i = 0; i < Engine.Stakes().RecordCount(); ++i) checked.push_back(Record(i).Checked);
    // four numbers, separator, draw 999, separator, draw 1000 (not drawn yet)
    EXPECT_EQ(checked, (std::vector<int>{0, 0, 1, 0, 0}));
}

TEST_F(StakesCheckTest, ProgressCountsTheRecordsFromTheFirstStakeToCheck) {
    ASSERT_TRUE(Engine.Stakes().AppendStake(MakeStakeRecord(StakeKindManual, 999, Numbers({1, 2, 3}), 1, 0, "x")));
    for (int i = 0; i < 200; ++i) Add(999, Numbers({1, 2, 3, 4, 5}));
    Port.Statuses.clear();
    EXPECT_TRUE(CheckAllStakes(Engine));
    // 201 records; the first stake to check ends at position 2, so 199 records follow it and
    // the text changes after each of them.
    std::vector<std::string> progress;
    for (const std::string& s : Port.Statuses)
        if (s.find("завершено") != std::string::npos) progress.push_back(s);
    ASSERT_EQ(progress.size(), 199u);
    EXPECT_EQ(progress.front(), "Проверка результатов ставок ( завершено 1 % )...");
    EXPECT_EQ(progress[99], "Проверка результатов ставок ( завершено 50 % )...");
    EXPECT_EQ(progress.back(), "Проверка результатов ставок ( завершено 100 % )...");
}

TEST_F(StakesCheckTest, AnEmptyFileChecksNothing) {
    EXPECT_FALSE(CheckAllStakes(Engine));
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(StakesCheckTest, LogsGetOneLinePerCheckedStakeInTheFileOfItsMatchCount) {
    Add(999, Numbers({1, 2, 30, 40, 50}), "Ставка \"вручную\"");
    Add(998, Numbers({1, 2, 30, 40, 50}));
    EXPECT_TRUE(CheckAllStakes(Engine));
    EXPECT_FALSE(std::filesystem::exists(StakeLogPath(Dir.Path(), 2))) << "logs are off by default";

    main_window_keys::Write(Engine.Layout(), main_window_keys::StakesLogEnabled, true);
    ASSERT_TRUE(Engine.Stakes().Clear());
    Add(999, Numbers({1, 2, 30, 40, 50}), "Ставка \"вручную\"");
    Add(998, Numbers({1, 2, 30, 40, 50}));
    EXPECT_TRUE(CheckAllStakes(Engine));

    EXPECT_EQ(Cp1251ToUtf8(test::ReadFileBytes(StakeLogPath(Dir.Path(), 2))),
              "2026.03.07 09:05:04: Тираж № 999. Ставка: \"Ставка \"вручную\"\" [1;2;30;40;50] {77}. "
              "Результаты тиража: [5;1;2;3;4]. Совпадений: 2. Профит: 2.00.\r\n");
    EXPECT_NE(Cp1251ToUtf8(test::ReadFileBytes(StakeLogPath(Dir.Path(), 0))).find("Совпадений: 0. Профит: -2.00."),
              std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(StakeLogPath(Dir.Path(), 0)).find("\r\n"),
              test::ReadFileBytes(StakeLogPath(Dir.Path(), 0)).size() - 2);
}

TEST_F(StakesCheckTest, ALogPastItsLimitStartsAgain) {
    main_window_keys::Write(Engine.Layout(), main_window_keys::StakesLogEnabled, true);
    const auto path = StakeLogPath(Dir.Path(), 5);
    test::WriteFileBytes(path, "old\r\n");
    std::filesystem::resize_file(path, StakeLogSizeLimit + 1);  // sparse
    Add(999, Numbers({1, 2, 3, 4, 5}));
    EXPECT_TRUE(CheckAllStakes(Engine));
    const std::string log = Cp1251ToUtf8(test::ReadFileBytes(path));
    EXPECT_EQ(log.rfind("old", 0), std::string::npos);
    EXPECT_NE(log.find("Совпадений: 5."), std::string::npos);
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(StakesCheckTest, ALogThatCannotBeWrittenIsReportedAndCheckingGoesOn) {
    main_window_keys::Write(Engine.Layout(), main_window_keys::StakesLogEnabled, true);
    std::filesystem::create_directory(StakeLogPath(Dir.Path(), 5));  // a folder in the log's place
    Add(999, Numbers({1, 2, 3, 4, 5}));
    Add(999, Numbers({1, 2, 3, 4, 6}));
    EXPECT_TRUE(CheckAllStakes(Engine));
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_EQ(Port.Errors[0].rfind("Ошибка записи в файл \"" + StakeLogPath(Dir.Path(), 5).string() + "\"!\r\r", 0),
              0u);
    EXPECT_EQ(Record(1).Checked, 1);
    EXPECT_TRUE(std::filesystem::exists(StakeLogPath(Dir.Path(), 4)));
}

TEST_F(StakesCheckTest, DeletingLogsFindsThemOrSaysThereAreNone) {
    TFileOperations operations(0, std::chrono::milliseconds(0));
    DeleteStakeLogs(Engine, operations);
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Text, "Файлы журналов не найдены!");

    test::WriteFileBytes(StakeLogPath(Dir.Path(), 0), "x");
    test::WriteFileBytes(StakeLogPath(Dir.Path(), 3), "x");
    test::WriteFileBytes(Dir / "Quintela_5r50.log", "other");
    DeleteStakeLogs(Engine, operations);
    ASSERT_EQ(Port.Messages.size(), 2u);
    EXPECT_EQ(Port.Messages[1].Kind, TMessageKind::Information);
    EXPECT_FALSE(std::filesystem::exists(StakeLogPath(Dir.Path(), 0)));
    EXPECT_FALSE(std::filesystem::exists(StakeLogPath(Dir.Path(), 3)));
    EXPECT_TRUE(std::filesystem::exists(Dir / "Quintela_5r50.log"));
}

TEST_F(StakesCheckTest, ProfitGraphHasOnePointPerDrawInFirstOccurrenceOrder) {
    Add(999, Numbers({1, 2, 3, 40, 41}));  // 3 matches: 8.00
    Add(998, Numbers({1, 2, 30, 40, 50}));  // checked below with no match: -2.00
    Add(999, Numbers({1, 2, 30, 40, 50}));  // 2 matches: 2.00
    ASSERT_TRUE(Engine.Stakes().AppendSeparatorIfNeeded());
    Add(1500, Numbers({1, 2, 30, 40, 50}));  // unchecked: -2.00
    EXPECT_TRUE(CheckAllStakes(Engine));

    const TGraphModel graph = BuildProfitByDrawGraph(Engine);
    ASSERT_EQ(graph.Count(), 3);
    const TGraphSeries& sums = graph.Series(0);
    EXPECT_EQ(sums.Title, "Суммарный профит ставок по тиражу");
    ASSERT_EQ(sums.Points.size(), 3u);
    EXPECT_EQ(sums.Points[0].X, 999);
    EXPECT_DOUBLE_EQ(sums.Points[0].Y, 10.0);
    EXPECT_EQ(sums.Points[1].X, 998);
    EXPECT_DOUBLE_EQ(sums.Points[1].Y, -2.0);
    EXPECT_EQ(sums.Points[2].X, 1500);
    EXPECT_DOUBLE_EQ(sums.Points[2].Y, -2.0);
    EXPECT_TRUE(sums.Style.MarksShown);
    EXPECT_EQ(sums.Style.Colour->Value(), (TRgb{0, 128, 0}.Value()));

    const TGraphSeries& mean = graph.Series(1);
    EXPECT_EQ(mean.Title, "Среднее значение");
    EXPECT_FALSE(mean.Style.PointsShown);
    for (const TGraphPoint& p : mean.Points) EXPECT_DOUBLE_EQ(p.Y, 2.0);

    const TGraphSeries& cumulative = graph.Series(2);
    EXPECT_EQ(cumulative.Title, "Накопленное значение");
    std::vector<double> ys;
    for (const TGraphPoint& p : cumulative.Points) ys.push_back(p.Y);
    EXPECT_EQ(ys, (std::vector<double>{10.0, 8.0, 6.0}));
}

TEST_F(StakesCheckTest, ProfitGraphOfAnEmptyFileSaysThereIsNothingToDraw) {
    try {
        BuildProfitByDrawGraph(Engine);
        FAIL() << "no error";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(),
                     "Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!");
    }
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

// Stakes for a list of combinations: one manual stake each, in order, written together and
// checked once at the end.
TEST_F(StakesCheckTest, StakesForCombinationsAreAppendedInOrderAndCheckedOnce) {
    const std::vector<TCombRec> combs = {{{1, 2, 3, 4, 5}}, {{1, 2, 30, 40, 50}}, {{10, 20, 30, 40, 50}}};
    std::vector<size_t> done;
    const TBulkStakes bulk{999, 1, "много"};
    ASSERT_TRUE(AddStakesForCombs(
        Engine, bulk, combs.size(), [&combs](size_t i) { return combs[i]; },
        [&done](size_t n) { done.push_back(n); }));
    EXPECT_EQ(done, (std::vector<size_t>{1, 2, 3}));
    std::vector<TStakeRecord> records;
    Engine.Stakes().ForEachRecord([&records](int64_t, const TStakeRecord& r) { records.push_back(r); });
    ASSERT_EQ(records.size(), 3u);
    const int matches[] = {5, 2, 0};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Kind, StakeKindManual);
        EXPECT_EQ(records[i].Draw, 999);
        EXPECT_EQ(StakeComment(records[i]), "много");
        EXPECT_EQ(records[i].Numbers.Nums[2], combs[i].Nums[2]);
        EXPECT_EQ(records[i].Checked, 1) << i;
        EXPECT_EQ(records[i].Matched.Count, matches[i]) << i;
    }
}

}  // namespace
}  // namespace quintela
