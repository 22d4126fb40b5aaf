/*
 * Tests the `combs` and `bench` commands of the command-line tool, each call run through the
 * fixture's Run against a fresh data folder. Filter tests first import the real draws history so
 * each step has draws to look back on. Each printed step line holds three tab-separated fields:
 * the method's group title, the values chosen and the count of combinations left after that step.
 * Generation tests print and save a list, then read it back. Wrong calls must end with code 2 and
 * run failures with code 1. Bench tests parse every output line with one pattern and check the
 * order of the cases.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli_fixture.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

// Group title that `combs` prints as the first field of every NUMS step line.
constexpr const char* NumsName = "{ num } Числа тиража [ N ]";

class CliCombsTest : public TCliTest {
  protected:
    // Every filter test needs the full history, so the import must succeed before the test goes
    // on.
    void ImportRealArchive() { ASSERT_EQ(Run({"import-csv", test::DrawsHistoryCsv().string()}).Code, 0); }
};

TEST_F(CliCombsTest, KeepAndRemoveBySelectedValues) {
    ImportRealArchive();
    // Arguments after the option are the method code, the number of past draws to look at and the
    // values to keep.
    const TRun keep = Run({"combs", "--keep", "NUMS", "10", "7"});
    EXPECT_EQ(keep.Code, 0) << keep.Err;
    EXPECT_EQ(keep.Out, std::string(NumsName) + "\t7\t211876\n");

    const TRun remove = Run({"combs", "--remove", "NUMS", "10", "7"});
    // Keep and remove of the same values split the full set between them: 211876 + 1906884 =
    // 2118760, which is C(50,5).
    EXPECT_EQ(remove.Out, std::string(NumsName) + "\t7\t1906884\n");

    // Over ten draws the rows of 7 and 12 are listed by their counts, so either may come first.
    const TRun both = Run({"combs", "--keep", "NUMS", "10", "7|12", "--remove", "NUMS", "10", "12|7"});
    EXPECT_EQ(both.Code, 0) << both.Err;
    // The backreference \1 makes the second line list the values in the same order as the first.
    const std::regex twoSteps(
        "\\{ num \\} Числа тиража \\[ N \\]\t(7; 12|12; 7)\t406456\n"
        "\\{ num \\} Числа тиража \\[ N \\]\t\\1\t0\n");
    EXPECT_TRUE(std::regex_match(both.Out, twoSteps)) << both.Out;
}

TEST_F(CliCombsTest, KeepThenRemoveThenUndoShowsTheFirstStepOnly) {
    ImportRealArchive();
    // --undo drops only the last step given, so the remove step is gone and the keep step's line
    // is all that is printed.
    const TRun run = Run({"combs", "--keep", "NUMS", "5", "7", "--remove", "NUMS", "5", "7", "--undo"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, std::string(NumsName) + "\t7\t211876\n");
}

TEST_F(CliCombsTest, ExcludingTheNewestDraws) {
    ImportRealArchive();
    const TRun run = Run({"combs", "--exclude-draws", "3"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    // 2118757 is three fewer than the 2118760 of the full set.
    EXPECT_EQ(run.Out, "Последние тиражи\t3\t2118757\n");
    const TRun undone = Run({"combs", "--exclude-draws", "3", "--undo"});
    // Undoing the only step leaves no step to print, so the output is empty.
    EXPECT_EQ(undone.Out, "");
}

TEST_F(CliCombsTest, GenerationModePrintAndSave) {
    // With seven numbers given, the printed list holds every choice of five of them: C(7,5) = 21
    // lines, from 01 02 03 04 05 up to 03 04 05 06 07.
    const TRun run = Run({"combs", "--gen", "2", "--param", "1,2,3,4,5,6,7", "--print", "--save",
                          (Dir / "seven.lcv").string()});
    EXPECT_EQ(run.Code, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) printed.push_back(line);
    ASSERT_EQ(printed.size(), 21u);
    EXPECT_EQ(printed.front(), "01 02 03 04 05");
    EXPECT_EQ(printed.back(), "03 04 05 06 07");
    // The saved file uses ';' between numbers and CRLF line ends. Each line "1;2;3;4;5\r\n" is 11
    // bytes, so the first 22 bytes are exactly the first two lines.
    EXPECT_EQ(test::ReadFileBytes(Dir / "seven.lcv").substr(0, 22), "1;2;3;4;5\r\n1;2;3;4;6\r\n");

    // Mode 4 takes the --param value as a file path. Matching output shows that saving and loading
    // keep the same list in the same order.
    const TRun reread = Run({"combs", "--gen", "4", "--param", (Dir / "seven.lcv").string(), "--print"});
    EXPECT_EQ(reread.Out, run.Out);
}

TEST_F(CliCombsTest, WrongCallsAndFailures) {
    ImportRealArchive();
    // Each of these is a usage error: an unknown code, the value 77, a missing value, --undo with
    // no step, --gen without --param, --param without --gen, and an unknown option.
    EXPECT_EQ(Run({"combs", "--keep", "NOPE", "10", "7"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--keep", "NUMS", "10", "77"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--keep", "NUMS", "10"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--undo"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--gen", "5"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--param", "7"}).Code, 2);
    EXPECT_EQ(Run({"combs", "--frobnicate"}).Code, 2);

    // A file that cannot be read is a run failure, not a usage error. The message must open with
    // the quoted path and a blank line.
    const TRun missing = Run({"combs", "--gen", "4", "--param", (Dir / "missing.lcv").string()});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Err.rfind("Ошибка чтения файла \"" + (Dir / "missing.lcv").string() + "\"!\n\n", 0),
              0u);
}

// The case names of `bench` output, each line "name<TAB>ms<TAB>ratio"; the copy's ratio is 1.00.
std::vector<std::string> BenchCaseNames(const std::string& out) {
    // Name of letters, digits, ':' and '-'; time with three decimals; ratio with two decimals.
    const std::regex line(R"(([a-zA-Z0-9:-]+)\t(\d+\.\d{3})\t(\d+\.\d{2}))");
    std::istringstream lines(out);
    std::vector<std::string> names;
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        // regex_match needs the whole line to fit, so any extra or malformed output line fails the
        // test.
        EXPECT_TRUE(std::regex_match(text, m, line)) << text;
        // An unmatched line leaves m empty. Skipping it keeps m[1] from being read.
        if (m.empty()) continue;
        names.push_back(m[1]);
        if (m[1] == "copy") {
            // The copy is the baseline, so its ratio to itself must print as exactly 1.00.
            EXPECT_EQ(m[3], "1.00");
        }
    }
    return names;
}

TEST_F(CliCombsTest, BenchPrintsEveryCaseWithItsRatioToTheCopy) {
    // A single run keeps the timing short. Only the format and the order are checked, never the
    // times.
    const TRun run = Run({"bench", "--runs", "1"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    const std::vector<std::string> names = BenchCaseNames(run.Out);
    // More cases may follow the first five; only their order at the front is fixed.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"copy", "generate", "filter-nums", "filter-prmv", "exclude-draws"}));
    EXPECT_EQ(Run({"bench", "nothing-like-this"}).Code, 2);
}

// Any method code makes a full-set case and a filter case, printed after the copy in the
// order asked; an unknown code fails the run.
TEST_F(CliCombsTest, BenchRunsTheCasesOfAnyMethodCode) {
    const TRun run = Run({"bench", "--runs", "1", "filter:PRMV", "fullset:POS3", "view:KNM3"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(BenchCaseNames(run.Out),
              (std::vector<std::string>{"copy", "filter:PRMV", "fullset:POS3", "view:KNM3"}));
    // Only a non-zero code is required for an unknown method code, unlike the code 2 of a
    // malformed call.
    EXPECT_NE(Run({"bench", "--runs", "1", "fullset:NOPE"}).Code, 0);
    EXPECT_NE(Run({"bench", "--runs", "1", "view:NOPE"}).Code, 0);
    // A prefix with no code after it is refused as a usage error.
    EXPECT_EQ(Run({"bench", "fullset:"}).Code, 2);
}

}  // namespace
}  // namespace quintela::cli
