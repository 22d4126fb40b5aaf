/*
 * Tests the `export` command, which writes xlsx workbooks of the draws, the stakes or a method's
 * statistics. Each file is read back with the test xlsx reader, which checks the sheet name, the
 * title rows, the cell types ('n' for number, 's' for text) and the last row. Every test starts
 * from the three draws of ImportThreeDraws. Wrong calls end with code 2 and a list too long for a
 * sheet with code 1, and neither leaves the target file or a .tmp file beside it.
 */
#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "xlsx_reader.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

// Only the shared fixture's helpers are needed.
class CliExportTest : public TCliTest {};

TEST_F(CliExportTest, DrawsListOfASmallArchiveReadsBack) {
    ImportThreeDraws();
    const auto file = Dir / "draws.xlsx";
    const TRun run = Run({"export", "draws", file.string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // The output is the count of rows written: one per draw.
    EXPECT_EQ(run.Out, "3\n");
    const test::TXlsxSheet sheet = test::ReadXlsxSheet(file);
    EXPECT_EQ(sheet.Name, "Архив тиражей");
    EXPECT_EQ(sheet.Cells.at("A1").Value, "Архив тиражей");
    EXPECT_EQ(sheet.Cells.at("A2").Value.rfind("Отчет построен: ", 0), 0u);
    // The header row is row 4, the newest draw first below it.
    EXPECT_EQ(sheet.Cells.at("A4").Value, "Тираж");
    // Draw numbers are written as numeric cells, so A5 holds the number 3 rather than text.
    EXPECT_EQ(sheet.Cells.at("A5").Type, 'n');
    EXPECT_EQ(sheet.Cells.at("A5").Value, "3");
    // B5 is the first drawn number of draw 3, which is 13.
    EXPECT_EQ(sheet.Cells.at("B5").Value, "13");
    EXPECT_EQ(sheet.Cells.at("A7").Value, "1");
    // Four rows of title and header, then three draws: 4 + 3 = 7.
    EXPECT_EQ(sheet.MaxRow, 7);
    // The date column stays text.
    EXPECT_EQ(sheet.Cells.at("J5").Type, 's');
}

TEST_F(CliExportTest, StakeCommentThatLooksLikeAFormulaStaysText) {
    ImportThreeDraws();
    // A stake for draw 4, the next one after the three imported, with a comment that starts with
    // '='.
    ASSERT_EQ(Run({"stakes", "add", "4", "1,2,3,4,5", "--comment", "=1+1"}).Code, 0);
    const auto file = Dir / "stakes.xlsx";
    const TRun run = Run({"export", "stakes", file.string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const test::TXlsxSheet sheet = test::ReadXlsxSheet(file);
    EXPECT_EQ(sheet.Name, "Ставки");
    bool found = false;
    for (const auto& [name, cell] : sheet.Cells)
        if (cell.Value == "=1+1") found = cell.Type == 's';
    EXPECT_TRUE(found);
}

TEST_F(CliExportTest, WrongCallsAndTooLongLists) {
    ImportThreeDraws();
    const struct {
        std::vector<std::string> Args;
        int Code;
    } cases[] = {
        {{"export", "stats", (Dir / "x.xlsx").string()}, 2},                      // no --method
        {{"export", "draws", "--method", "NUMS", (Dir / "x.xlsx").string()}, 2},  // --method elsewhere
        {{"export", "nothing", (Dir / "x.xlsx").string()}, 2},
        {{"export", "combs", (Dir / "x.xlsx").string()}, 1},  // the full list is longer than a sheet
    };
    // The full combinations list has 2118760 rows, more than the 1048576 rows an xlsx sheet can
    // hold, so that call fails with code 1.
    for (const auto& c : cases) EXPECT_EQ(Run(c.Args).Code, c.Code) << c.Args[1];
    EXPECT_FALSE(std::filesystem::exists(Dir / "x.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(Dir / "x.xlsx.tmp"));
}

TEST_F(CliExportTest, StatisticsOfAMethod) {
    ImportThreeDraws();
    const auto file = Dir / "stats.xlsx";
    const TRun run = Run({"export", "stats", "--method", "NUMS", "--len", "3", file.string()});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // 50 rows of statistics are written, placed below the same four rows of title and header as in
    // the draws sheet.
    EXPECT_EQ(run.Out, "50\n");
    const test::TXlsxSheet sheet = test::ReadXlsxSheet(file);
    EXPECT_EQ(sheet.Name, "Статистика");
    EXPECT_EQ(sheet.MaxRow, 4 + 50);
}

}  // namespace
}  // namespace quintela::cli
