#include <algorithm>

#include "cli_fixture.h"
#include "core/text_encoding.h"
#include "stakes/stake_record.h"

namespace quintela::cli::cli_test {
namespace {

const std::string Header =
    "Комментарий\tСтавок\tУгадано\tСреднее\tПрофит\tСр. профит\t0\t1\t2\t3\t4\t5\tE0\tE1\tE2\tE3\tE4\tE5\t"
    "Случайно\tРазница\tВывод\n";

class RatingsCli : public TCliTest {
  protected:
    // Checked stakes written straight into the stakes file: 4 of "план" (3 matches in all)
    // and one of "Другой" with 5 matches; an unchecked one is not rated.
    void WriteCheckedStakes() {
        std::string bytes;
        const auto add = [&](const char* comment, int matches, int64_t profit) {
            TNumberSet numbers;
            numbers.Count = 5;
            for (int i = 0; i < 5; ++i) numbers.Nums[i] = static_cast<uint8_t>(i + 1);
            TStakeRecord stake = MakeStakeRecord(StakeKindManual, 10, numbers, 0, 25000, comment);
            if (matches >= 0) {
                stake.Checked = 1;
                stake.Matched.Count = matches;
                stake.Profit = profit;
            }
            bytes.append(reinterpret_cast<const char*>(&stake), sizeof stake);
        };
        add("план", 0, -25000);
        add("ПЛАН", 1, -25000);
        add("план", 2, -25000);
        add("План", 0, -25000);
        add("Другой", 5, 1000000000);
        add("план", -1, 0);
        test::WriteFileBytes(Dir / "Quintela_5r50.lsk", bytes);
    }

    std::vector<std::string> ListLines(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"ratings"};
        args.insert(args.end(), extra.begin(), extra.end());
        const TRun run = Run(args);
        EXPECT_EQ(run.Code, 0) << run.Err;
        return SplitLines(run.Out);
    }
};

TEST_F(RatingsCli, AnEmptyFolderListsTheCaptionsAlone) {
    const TRun run = Run({"ratings"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, Header);
}

TEST_F(RatingsCli, RefreshRatesTheCheckedStakesAndTheListShowsThemByMode) {
    WriteCheckedStakes();
    const TRun refresh = Run({"ratings", "refresh"});
    ASSERT_EQ(refresh.Code, 0) << refresh.Err;
    // Default mode 1, sorted by "Среднее" descending, the whole rating last. One random stake
    // has at most 2 matches 97.5% of the time, 4 of them at most 5 and 5 at most 6; 2.5% of the
    // time none at all.
    EXPECT_EQ(ListLines(),
              (std::vector<std::string>{
                  Header.substr(0, Header.size() - 1),
                  "Другой\t1\t5\t5.000\t100000.00\t100000.00\t0\t0\t0\t0\t0\t1\t-57.664%\t-35.161%\t"
                  "-6.697%\t-0.467%\t-0.011%\t100.000%\t0.500\t+4.500 [+3.000; +5.000]\tЛучше случайной игры",
                  "план\t4\t3\t0.750\t-10.00\t-2.50\t2\t1\t1\t0\t0\t0\t-7.664%\t-10.161%\t18.303%\t"
                  "-0.467%\t-0.011%\t-0.000%\t0.500\t+0.250 [-0.500; +0.750]\t"
                  "Не отличается от случайной игры (95%)",
                  "all\t5\t8\t1.600\t\t\t2\t1\t1\t0\t0\t1\t\t\t\t\t\t\t0.500\t+1.100 [+0.400; +1.600]\t"
                  "Лучше случайной игры",
              }));
    const std::vector<std::string> expected = ListLines({"--mode", "0"});
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(SplitTabs(expected[2]), (std::vector<std::string>{"план",
                                                                "4",
                                                                "3",
                                                                "0.750",
                                                                "-10.00",
                                                                "-2.50",
                                                                "2",
                                                                "1",
                                                                "1",
                                                                "0",
                                                                "0",
                                                                "0",
                                                                "2",
                                                                "1",
                                                                "0",
                                                                "0",
                                                                "0",
                                                                "0",
                                                                "0.500",
                                                                "+0.250 [-0.500; +0.750]",
                                                                "Не отличается от случайной игры (95%)"}));
}

TEST_F(RatingsCli, ManyStakesBelowChanceAreWorseAndTheWholeRatingAddsTheLines) {
    // 400 stakes without a match under "мимо", 100 at random play's shares under "ровно".
    std::string bytes;
    const auto add = [&](const char* comment, int matches, int count) {
        TNumberSet numbers;
        numbers.Count = 5;
        for (int i = 0; i < 5; ++i) numbers.Nums[i] = static_cast<uint8_t>(i + 1);
        TStakeRecord stake = MakeStakeRecord(StakeKindManual, 10, numbers, 0, 25000, comment);
        stake.Checked = 1;
        stake.Matched.Count = matches;
        for (int i = 0; i < count; ++i) bytes.append(reinterpret_cast<const char*>(&stake), sizeof stake);
    };
    add("мимо", 0, 400);
    add("ровно", 0, 58);
    add("ровно", 1, 35);
    add("ровно", 2, 7);
    test::WriteFileBytes(Dir / "Quintela_5r50.lsk", bytes);
    ASSERT_EQ(Run({"ratings", "refresh"}).Code, 0);
    const std::vector<std::string> lines = ListLines();
    ASSERT_EQ(lines.size(), 4u);
    const auto last = [](const std::string& line, size_t count) {
        const std::vector<std::string> cells = SplitTabs(line);
        return std::vector<std::string>(cells.end() - static_cast<long>(count), cells.end());
    };
    EXPECT_EQ(SplitTabs(lines[1]).front(), "ровно");
    EXPECT_EQ(last(lines[1], 1).front(), "Не отличается от случайной игры (95%)");
    EXPECT_EQ(SplitTabs(lines[2]).front(), "мимо");
    EXPECT_EQ(last(lines[2], 1).front(), "Хуже случайной игры");
    EXPECT_EQ(last(lines[2], 2).front().substr(0, 7), "-0.500 ");
    const std::vector<std::string> all = SplitTabs(lines[3]);
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ((std::vector<std::string>(all.begin(), all.begin() + 4)),
              (std::vector<std::string>{"all", "500", "49", "0.098"}));
    EXPECT_EQ((std::vector<std::string>(all.begin() + 6, all.begin() + 12)),
              (std::vector<std::string>{"458", "35", "7", "0", "0", "0"}));
    EXPECT_EQ(all[20], "Хуже случайной игры");
}

// Each command that checks adds to the rating kept in the folder: a later check must not
// replace the lines of an earlier one.
TEST_F(RatingsCli, ChecksInSeparateCommandsAddToTheSameRating) {
    ImportThreeDraws();
    ASSERT_EQ(Run({"stakes", "add", "1", "1,3,5,7,9", "--comment", "A"}).Code, 0);
    ASSERT_EQ(Run({"stakes", "add", "2", "1,3,5,7,9", "--comment", "B"}).Code, 0);
    const std::vector<std::string> lines = ListLines();
    ASSERT_GE(lines.size(), 3u);
    std::vector<std::string> comments;
    for (size_t i = 1; i < lines.size(); ++i) comments.push_back(SplitTabs(lines[i])[0]);
    std::sort(comments.begin(), comments.end());
    EXPECT_EQ(comments, (std::vector<std::string>{"A", "B", "all"}));
}

TEST_F(RatingsCli, ExportWritesTheCsvOfTheLines) {
    WriteCheckedStakes();
    ASSERT_EQ(Run({"ratings", "refresh"}).Code, 0);
    const auto file = Dir / "r.csv";
    const TRun run = Run({"ratings", "export", file.string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(Cp1251ToUtf8(test::ReadFileBytes(file)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("\"Комментарий\";\"Ставок\";", 0), 0u);
    EXPECT_EQ(lines[2], "\"план\";4;3;0.750;-10.00;-2.50;2;1;1;0;0;0");
}

TEST_F(RatingsCli, APartReadRatingFileIsAnErrorAndIsKeptAside) {
    const std::string damaged(296 + 10, '\0');
    test::WriteFileBytes(Dir / "Quintela_5r50.lrt", damaged);
    const TRun run = Run({"ratings"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Err.find("Ошибка чтения файла рейтинга!"), std::string::npos) << run.Err;
    EXPECT_EQ(test::ReadFileBytes(Dir / "Quintela_5r50-old.lrt"), damaged);
    EXPECT_EQ(test::ReadFileBytes(Dir / "Quintela_5r50.lrt").size(), 296u);
}

TEST_F(RatingsCli, WrongCallsAreUsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"ratings", "--mode", "3"},
                                               {"ratings", "--mode", "x"},
                                               {"ratings", "export"},
                                               {"ratings", "export", "a.csv", "b.csv"},
                                               {"ratings", "refresh", "extra"},
                                               {"ratings", "show"}}) {
        EXPECT_EQ(Run(args).Code, 2) << args.back();
    }
}

}  // namespace
}  // namespace quintela::cli::cli_test
