#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli_fixture.h"

namespace quintela::cli::cli_test {
namespace {

class SystemCli : public TCliTest {};

TEST_F(SystemCli, CheckPrintsTheFiguresAndExitsZeroWhenTheGuaranteeHolds) {
    const std::string file = (std::filesystem::path(QUINTELA_SHARED_DATA) / "covering-11-5-3.txt").string();
    const TRun run = Run({"system", "check", file, "--numbers", "11", "--guarantee", "3", "--if", "3"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, "blocks 20\nsubsets 165\nminimum 3\nuncovered 0\nguarantee 3 if 3 of 11: holds\n");
}

// One block 1..5 out of six numbers: the ten 3-subsets holding 6 meet it in two numbers only.
TEST_F(SystemCli, CheckExitsOneWhenTheGuaranteeIsRefuted) {
    test::WriteFileBytes(Dir / "one.dat", "01 02 03 04 05\r\n");
    const TRun run = Run(
        {"system", "check", (Dir / "one.dat").string(), "--numbers", "6", "--guarantee", "3", "--if", "3"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Out,
              "blocks 1\nsubsets 20\nminimum 2\nuncovered 10\nfirst uncovered 1 2 6\n"
              "guarantee 3 if 3 of 6: refuted\n");
}

TEST_F(SystemCli, CheckRefusesAFileWithAPositionBeyondTheNumbers) {
    test::WriteFileBytes(Dir / "bad.dat", "01 02 03 04 05\r\n01 02 03 04 12\r\n");
    const TRun run = Run(
        {"system", "check", (Dir / "bad.dat").string(), "--numbers", "11", "--guarantee", "3", "--if", "3"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Err.find("\"bad.dat\", строка 2"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
}

TEST_F(SystemCli, MakeSavesASystemThatCheckProves) {
    const std::string file = (Dir / "5-09-3_0000.dat").string();
    const TRun made =
        Run({"system", "make", "--numbers", "9", "--guarantee", "3", "--seconds", "0", "--save", file});
    ASSERT_EQ(made.Code, 0) << made.Err;
    const std::string text = test::ReadFileBytes(file);
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(made.Out.rfind("blocks " + std::to_string(lines) + "\n", 0), 0u) << made.Out;
    EXPECT_NE(made.Out.find("guarantee 3 if 3 of 9: holds\n"), std::string::npos) << made.Out;
    ASSERT_GE(text.size(), 16u);
    EXPECT_EQ(text.substr(14, 2), "\r\n");  // five two-digit positions, then CR LF
    EXPECT_EQ(Run({"system", "check", file, "--numbers", "9", "--guarantee", "3", "--if", "3"}).Code, 0);
}

std::vector<std::vector<int>> SortedBlocksOfFile(const std::string& text) {
    std::vector<std::vector<int>> blocks;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<int> block;
        for (int n; words >> n;) block.push_back(n);
        if (block.empty()) continue;
        std::sort(block.begin(), block.end());
        blocks.push_back(block);
    }
    return blocks;
}

// The published C(11,5,3) covering played over the numbers 1..11 (position k is number k)
// makes exactly its 20 blocks, as system stakes for the next draw.
TEST_F(SystemCli, PlayingTheElevenNumberCoveringMakesExactlyItsBlocks) {
    ImportThreeDraws();
    const std::string file = (std::filesystem::path(QUINTELA_SHARED_DATA) / "covering-11-5-3.txt").string();
    const TRun play = Run({"system", "play", file, "--numbers", "1,2,3,4,5,6,7,8,9,10,11"});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_EQ(play.Out, "numbers 11\nsystem combinations 20\nrecords appended 20\nchecked yes\n");

    const TRun list = Run({"stakes", "list"});
    ASSERT_EQ(list.Code, 0) << list.Err;
    std::vector<std::vector<int>> stakes;
    std::istringstream rows(list.Out);
    std::string row;
    std::getline(rows, row);  // header
    while (std::getline(rows, row)) {
        const std::vector<std::string> cells = SplitTabs(row);
        ASSERT_GE(cells.size(), 7u) << row;
        EXPECT_EQ(cells[1], "4");
        EXPECT_EQ(cells[3], "Система");
        EXPECT_EQ(cells[6], "Системная игра для 11 чисел [вся система]: covering-11-5-3");
        std::vector<int> stake;
        std::istringstream numbers(cells[2]);
        for (int n; numbers >> n;) stake.push_back(n);
        stakes.push_back(stake);
    }
    EXPECT_EQ(stakes, SortedBlocksOfFile(test::ReadFileBytes(file)));
}

// --in-list plays only the combinations of the --combs file (3 7 9 12 20 and 1 3 7 9 12 of the
// three), over the numbers of that file: 3, 7, 9, 12, 20, 1.
TEST_F(SystemCli, PlayInTheListOfACombinationFile) {
    ImportThreeDraws();
    test::WriteFileBytes(Dir / "list.lcv", "3,7,9,12,20\r\n1,3,7,9,12\r\n");
    test::WriteFileBytes(Dir / "six.dat", "1 2 3 4 6\r\n1 2 3 4 5\r\n2 3 4 5 6\r\n");
    const TRun play = Run({"system", "play", (Dir / "six.dat").string(), "--combs", (Dir / "list.lcv").string(),
                           "--in-list", "--comment", "шесть"});
    ASSERT_EQ(play.Code, 0) << play.Err;
    EXPECT_EQ(play.Out, "numbers 6\nsystem combinations 3\nrecords appended 2\nchecked yes\n");
    const TRun list = Run({"stakes", "list"});
    EXPECT_NE(list.Out.find("1 3 7 9 12\tСистема"), std::string::npos) << list.Out;
    EXPECT_NE(list.Out.find("шесть"), std::string::npos) << list.Out;
}

TEST_F(SystemCli, WrongCallsAreUsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"system"},
             {"system", "play"},
             {"system", "check", "--numbers", "11", "--guarantee", "3", "--if", "3"},
             {"system", "check", "f.dat", "--numbers", "11", "--guarantee", "3"},
             {"system", "check", "f.dat", "--numbers", "4", "--guarantee", "3", "--if", "3"},
             {"system", "check", "f.dat", "--numbers", "11", "--guarantee", "4", "--if", "3"},
             {"system", "make", "--numbers", "11"},
             {"system", "make", "--numbers", "51", "--guarantee", "3"},
             {"system", "make", "--numbers", "11", "--guarantee", "6"},
             {"system", "make", "--numbers", "11", "--guarantee", "3", "--if", "2"},
             {"system", "make", "--numbers", "11", "--guarantee", "3", "--seconds", "-1"},
             {"system", "make", "--numbers", "11", "--guarantee", "3", "extra"},
             {"system", "play", "f.dat"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4,5", "--combs", "l.lcv"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4,5", "--in-list"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4,4"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4,51"},
             {"system", "play", "f.dat", "--numbers", "1,2,3,4,5", "--draws", "0"}})
        EXPECT_EQ(Run(args).Code, 2) << args.size() << " " << args.back();
}

}  // namespace
}  // namespace quintela::cli::cli_test
