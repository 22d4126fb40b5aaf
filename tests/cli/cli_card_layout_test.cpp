/*
 * Runs the card and layout command-line commands over a fixture archive, mostly with three
 * imported draws, and compares their exact tab-separated output. CardLine and CardHeader rebuild
 * the expected card text column by column, so the order of numbers within a draw does not matter.
 * The tests cover newest-first order and the row limit, the single empty row of an empty archive,
 * the layout grid with its comparison lists, an offset that hides the newest draw, depths read
 * from the layout file, and rejected arguments.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli_fixture.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

// A card line: the draw number, the columns 1..50 holding the draw's numbers, the extras.
std::string CardLine(const std::string& first, const std::set<int>& numbers, const std::string& extras) {
    // Column c holds c when the draw has it and is empty otherwise: {2, 4} fills only columns 2
    // and 4.
    std::string line = first;
    for (int column = 1; column <= 50; ++column)
        line += "\t" + (numbers.count(column) ? std::to_string(column) : "");
    return line + "\t" + extras + "\n";
}

std::string CardHeader() {
    std::string line;
    // The first cell of the header row is empty, above the draw numbers.
    for (int column = 1; column <= 50; ++column) line += "\t" + std::to_string(column);
    return line + "\tE1\tE2\n";
}

// An empty row: only the separators of the 53 columns.
constexpr size_t CardColumnsAfterTheFirst = 52;

class CliCardLayoutTest : public TCliTest {};

TEST_F(CliCardLayoutTest, CardPrintsTheNewestDrawsFirst) {
    ImportThreeDraws();
    const TRun all = Run({"card"});
    EXPECT_EQ(all.Code, 0) << all.Err;
    // Draws come newest first: 3, 2, then 1.
    EXPECT_EQ(all.Out, CardHeader() + CardLine("3", {13, 2, 4, 15, 17}, "1\t2") +
                           CardLine("2", {2, 4, 6, 8, 11}, "1\t2") + CardLine("1", {1, 3, 5, 7, 9}, "1\t2"));
    const TRun two = Run({"card", "--rows", "2"});
    EXPECT_EQ(two.Out, CardHeader() + CardLine("3", {13, 2, 4, 15, 17}, "1\t2") +
                           CardLine("2", {2, 4, 6, 8, 11}, "1\t2"));
    // A row count above the archive's size prints every draw, the same as no limit.
    EXPECT_EQ(Run({"card", "--rows", "9"}).Out, all.Out);
}

TEST_F(CliCardLayoutTest, CardOfAnEmptyArchiveHasOneEmptyRow) {
    const TRun run = Run({"card"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    // An empty archive still prints the header and one row of 52 tabs.
    EXPECT_EQ(run.Out, CardHeader() + std::string(CardColumnsAfterTheFirst, '\t') + "\n");
}

TEST_F(CliCardLayoutTest, LayoutPrintsTheGridAndTheComparisonLists) {
    ImportThreeDraws();
    const TRun run = Run({"layout", "--len", "2", "--cmp", "3,1"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    // With --len 2 the grid columns are draws 3 and 2. Numbers 2 and 4, drawn in both, stand in
    // row 2 under draw 3; each list caption gives the draw span of one --cmp depth.
    EXPECT_EQ(run.Out,
              "\t3\t2\n"
              "2\t2, 4\t\n"
              "1\t13, 15, 17\t6, 8, 11\n"
              "\n"
              "Кол-во\t1 - 3\n"
              "2\t2, 4\n"
              "1\t13, 15, 17, 6, 8, 11, 1, 3, 5, 7, 9\n"
              "\n"
              "Кол-во\t3 - 3\n"
              "1\t13, 2, 4, 15, 17\n");
}

TEST_F(CliCardLayoutTest, LayoutAtAnOffsetBracketsTheNumbersOfTheHiddenDraw) {
    ImportThreeDraws();
    // Offset 1 hides draw 3, so depth 5 is clipped to draws 2 and 1; numbers 2 and 4, which draw 3
    // also has, are bracketed.
    const TRun run = Run({"layout", "--len", "5", "--offset", "1", "--cmp", "5"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "\t2\t1\n"
              "1\t[2], [4], 6, 8, 11\t1, 3, 5, 7, 9\n"
              "\n"
              "Кол-во\t1 - 2\n"
              "1\t2, 4, 6, 8, 11, 1, 3, 5, 7, 9\n");
}

TEST_F(CliCardLayoutTest, LayoutTakesItsDepthsFromTheLayoutFile) {
    ImportThreeDraws();
    // The file sets only the grid depth and the second list's depth; the other lists keep their
    // defaults.
    quintela::test::WriteFileBytes(Dir / "Quintela_5r50.frm",
                                   "[TFormMain]\r\nLayoutLen=1\r\nLayoutCompareLen2=2\r\n");
    const TRun run = Run({"layout"});
    EXPECT_EQ(run.Code, 0) << run.Err;
    // Depth 1 for the grid, then 50, 2, 200, 300, 400 for the lists.
    EXPECT_EQ(run.Out.substr(0, run.Out.find("\n\n")), "\t3\n1\t13, 2, 4, 15, 17");
    std::vector<std::string> captions;
    // Each caption line, from its start to the end of the line, in output order.
    for (size_t at = run.Out.find("Кол-во\t"); at != std::string::npos; at = run.Out.find("Кол-во\t", at + 1))
        captions.push_back(run.Out.substr(at, run.Out.find('\n', at) - at));
    EXPECT_EQ(captions, (std::vector<std::string>{"Кол-во\t1 - 3", "Кол-во\t2 - 3", "Кол-во\t1 - 3",
                                                  "Кол-во\t1 - 3", "Кол-во\t1 - 3"}));
}

TEST_F(CliCardLayoutTest, WrongDepthsAreWrongCalls) {
    ImportThreeDraws();
    // Zero depths, a non-numeric or negative list depth, a negative offset and an extra argument
    // each give exit code 2 and nothing on standard output.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"card", "--rows", "0"},
                                               {"layout", "--len", "0"},
                                               {"layout", "--cmp", "50,x"},
                                               {"layout", "--cmp", "50,-1"},
                                               {"layout", "--offset", "-1"},
                                               {"card", "extra"}}) {
        const TRun run = Run(args);
        EXPECT_EQ(run.Code, 2) << args[1];
        EXPECT_EQ(run.Out, "") << args[1];
    }
}

}  // namespace
}  // namespace quintela::cli
