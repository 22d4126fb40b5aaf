#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_fixture.h"
#include "core/text_encoding.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::SplitTabs;
using cli_test::TCliTest;
using cli_test::TRun;

// The three draws of ImportThreeDraws fall on Wednesdays: 1 3 5 7 9 / 2 4 6 8 11 / 13 2 4 15 17.
class CliViewsTest : public TCliTest {
  protected:
    void SetUp() override { ImportThreeDraws(); }
};

std::vector<std::string> CellsOf(const std::string& line) { return SplitTabs(line); }

TEST_F(CliViewsTest, WeekGridByNumberAndDay) {
    const TRun run = Run({"week", "--len", "2"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 8u);
    const std::vector<std::string> header = CellsOf(lines[0]);
    ASSERT_EQ(header.size(), 51u);
    EXPECT_EQ(header[0], "");
    EXPECT_EQ(header[50], "50");
    const std::vector<std::string> days{"пн", "вт", "ср", "чт", "пт", "сб", "вс"};
    for (int day = 1; day <= 7; ++day) {
        const std::vector<std::string> cells = CellsOf(lines[day]);
        ASSERT_EQ(cells.size(), 51u);
        EXPECT_EQ(cells[0], days[day - 1]);
        for (int n = 1; n <= 50; ++n) {
            // The last two draws: 2 and 4 twice, 6 8 11 13 15 17 once.
            std::string expected;
            if (day == 3 && (n == 2 || n == 4)) expected = "2";
            if (day == 3 && (n == 6 || n == 8 || n == 11 || n == 13 || n == 15 || n == 17)) expected = "1";
            EXPECT_EQ(cells[n], expected) << day << "/" << n;
        }
    }
    const std::vector<std::string> oldest = CellsOf(SplitLines(Run({"week", "--len", "1", "--offset", "2"}).Out)[3]);
    EXPECT_EQ(oldest[1], "1");
    EXPECT_EQ(oldest[2], "");
}

TEST_F(CliViewsTest, RepeatsListNewestFirst) {
    const TRun run = Run({"repeats", "--len", "2", "--deep", "2"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "Тираж\tСовпадений\tКол-во повторов\tСписок тиражей\n"
              "3\t2\t1\t2\n");
    EXPECT_EQ(Run({"repeats", "--len", "5", "--deep", "5"}).Out,
              "Тираж\tСовпадений\tКол-во повторов\tСписок тиражей\n3\t2\t1\t2\n");
}

TEST_F(CliViewsTest, SumsTablesAndBands) {
    const TRun run = Run({"sums"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 1u + 226u + 3u);
    EXPECT_EQ(lines[0], "Сумма\tКомбинаций\tТиражей");
    EXPECT_EQ(lines[1], "15\t1\t0");
    EXPECT_EQ(lines[226], "240\t1\t0");
    // Sums 25, 31 and 51 of the three draws.
    for (const auto& [row, sum] : std::vector<std::pair<size_t, int>>{{11, 25}, {17, 31}, {37, 51}}) {
        const std::vector<std::string> cells = CellsOf(lines[row]);
        EXPECT_EQ(cells[0], std::to_string(sum));
        EXPECT_EQ(cells[2], "1");
    }
    EXPECT_EQ(CellsOf(lines[113])[0], "127");
    EXPECT_EQ(CellsOf(lines[113])[1], "26476");
    EXPECT_EQ(lines[227], "Диапазон 1 (от 1/3 и выше по оси Y) - суммы 80-175");
    EXPECT_EQ(lines[229], "Диапазон 3 (от 2/3 и выше по оси Y) - суммы 99-156");
}

TEST_F(CliViewsTest, WrongCalls) {
    EXPECT_EQ(Run({"week", "--len", "0"}).Code, 2);
    EXPECT_EQ(Run({"week", "--offset", "-1"}).Code, 2);
    EXPECT_EQ(Run({"repeats", "--deep", "0"}).Code, 2);
    EXPECT_EQ(Run({"repeats", "--len", "0"}).Code, 2);
    EXPECT_EQ(Run({"sums", "extra"}).Code, 2);
}

}  // namespace
}  // namespace quintela::cli
