// scenario run and scenario test: the stakes go to the folder's stakes file and a summary is
// printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_fixture.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

class CliScenarioRunTest : public TCliTest {
  protected:
    void SetUp() override {
        const std::string csv = (std::filesystem::path(QUINTELA_SHARED_DATA) / "draws-history.csv").string();
        ASSERT_EQ(Run({"import-csv", csv}).Code, 0);
    }
    std::string WriteScenario(const std::string& bytes) {
        test::WriteFileBytes(Dir / "run.lsc", bytes);
        return (Dir / "run.lsc").string();
    }
    std::vector<std::vector<std::string>> StakeRows() {
        const TRun list = Run({"stakes", "list"});
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(list.Out);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) rows.push_back(cli_test::SplitTabs(line));
        return rows;
    }
};

// Two lines over the whole list: FIRST after a filter set, and RAND without filters.
TEST_F(CliScenarioRunTest, AForecastStakesTheNextDrawAndPrintsItsSummary) {
    const std::string file = WriteScenario(
        "FULL:0#FIRST|TMD1#NUMS:30#CLV:2#SF:0| | | | | | |a\r\nFULL:0#RAND| | | | | | | |b\r\n");
    const TRun run = Run({"scenario", "run", file, "--seed", "5", "--log", (Dir / "run.log").string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind("variant sets 2\nstakes made 2\nstakes checked 0\n", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("\nall\t2\t0\t0\t0\t0\t0\t0\t0\t"), std::string::npos) << run.Out;
    const auto rows = StakeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], "1997");
    EXPECT_EQ(rows[0][3], "Сценарий");
    EXPECT_EQ(rows[0][6].rfind("01.001: a @ FULL#FIRST + TMD#NUMS:30#CLV:2#SF:0", 0), 0u) << rows[0][6];
    EXPECT_EQ(rows[1][6], "02.000: b @ FULL#RAND");
    EXPECT_GT(std::filesystem::file_size(Dir / "run.log"), 0u);

    // The same seed gives the same random stake.
    ASSERT_EQ(Run({"stakes", "clear"}).Code, 0);
    ASSERT_EQ(Run({"scenario", "run", file, "--seed", "5"}).Code, 0);
    EXPECT_EQ(StakeRows()[1][2], rows[1][2]);
}

// Three offsets: the stakes are for the last three draws and are checked; one line each.
TEST_F(CliScenarioRunTest, ATestStakesThePastDrawsAndChecksThem) {
    const std::string file = WriteScenario("EXCL:10#FIRST|TMD1#NUMS:30#CLV:2#SF:0| | | | | | |x\r\n");
    const TRun run = Run({"scenario", "test", file, "--tests", "3"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind("variant sets 3\nstakes made 3\nstakes checked 3\n", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("\n1\t3\t3\t"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\nСтрока 1: Ставок: 3, ср. совпадений: "), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\nВесь сценарий: Ставок: 3, "), std::string::npos) << run.Out;
    std::vector<std::string> draws;
    for (const auto& row : StakeRows())
        if (row.size() > 1 && !row[1].empty()) draws.push_back(row[1]);
    EXPECT_EQ(draws, (std::vector<std::string>{"1994", "1995", "1996"}));
}

TEST_F(CliScenarioRunTest, WrongCalls) {
    const std::string file = WriteScenario("FULL:0#FIRST| | | | | | | |a\r\n");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"scenario", "run"},
             {"scenario", "test", file},
             {"scenario", "run", file, "--tests", "3"},
             {"scenario", "test", file, "--tests", "0"},
             {"scenario", "test", file, "--tests", "1996"},
             {"scenario", "test", file, "--tests", "3", "--offset", "2"},
             {"scenario", "run", file, "--offset", "1996"}})
        EXPECT_EQ(Run(args).Code, 2) << args.back();
}

}  // namespace
}  // namespace quintela::cli
