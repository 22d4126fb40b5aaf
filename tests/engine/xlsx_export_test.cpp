/*
 * Tests the spreadsheet export. SheetLayoutOf places the heading rows from the export parameters,
 * and SpreadsheetSheetName makes a sheet name the file format accepts. ExportToXlsxFile writes a
 * table through the field list from PrepareExportParams, and the test reader opens the file back
 * into cells, styles and widths. The Export helper writes at a fixed time and checks that no
 * temporary file is left, and the last test shows that a failed export keeps the old file.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "export/xlsx_export.h"
#include "test_support.h"
#include "xlsx_reader.h"

namespace quintela {
namespace {

// Starts from the list request for the title and overrides only the sheet name.
TExportRequest Request(const std::string& title, const std::string& sheetName) {
    TExportRequest request = ListExportRequest(title);
    request.SheetName = sheetName;
    return request;
}

// A fixed time makes the text of the creation line exact.
constexpr TLocalDateTime ExportTime{2026, 3, 7, 9, 5, 1};

TRowsExportTable SampleTable() {
    // Values that look like formulas, signed numbers, a decimal comma and a leading zero, to check
    // which of them the export writes as numbers.
    static const std::vector<std::vector<std::string>> rows = {
        {"1", "=1+1", "12,5"},
        {"2", "-3", "@x"},
        {"3", "+7"},  // a short row
        {"4", "текст", "05"},
    };
    // Three fields with pixel widths and alignments. The row callback indexes the static rows by
    // position.
    return TRowsExportTable({{"Номер", 40, TExportAlign::Right},
                             {"Значение", 96, TExportAlign::Left},
                             {"Прочее", 64, TExportAlign::Center}},
                            static_cast<int64_t>(rows.size()), [](int64_t row) { return rows[static_cast<size_t>(row)]; });
}

test::TXlsxSheet Export(const test::TTempDir& dir, const TExportTable& table, const TExportParams& params) {
    const auto file = dir / "out.xlsx";
    ExportToXlsxFile(file, table, params, ExportTime, SilentUserPort());
    // The export writes through out.xlsx.tmp next to the file, and none may be left after a
    // success.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx.tmp"));
    return test::ReadXlsxSheet(file);
}

TEST(SheetLayout, HeadingRowsFollowTopLineNotesAndCreationLine) {
    struct TCase {
        bool TopLine, Notes, Created;
        TSheetLayout Rows;  // top line, title, notes, creation line, header
    };
    // Rows count from 1, and 0 means the row is absent. One empty row follows the top line and one
    // comes before the header, so with everything shown the header lands on row 7.
    const TCase cases[] = {
        {false, false, true, {0, 1, 0, 2, 4}},
        {false, false, false, {0, 1, 0, 0, 3}},
        {false, true, false, {0, 1, 2, 0, 4}},
        {false, true, true, {0, 1, 2, 3, 5}},
        {true, true, true, {1, 3, 4, 5, 7}},
        {true, false, false, {1, 3, 0, 0, 5}},
    };
    for (const TCase& c : cases) {
        TExportParams params;
        params.TopLine = c.TopLine ? "top" : "";
        params.Notes = c.Notes ? "notes" : "";
        params.ShowCreateTime = c.Created;
        const TSheetLayout rows = SheetLayoutOf(params);
        const int got[] = {rows.TopLineRow, rows.TitleRow, rows.NotesRow, rows.CreatedRow, rows.HeaderRow};
        const int want[] = {c.Rows.TopLineRow, c.Rows.TitleRow, c.Rows.NotesRow, c.Rows.CreatedRow, c.Rows.HeaderRow};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], want[i]) << c.TopLine << c.Notes << c.Created << " line " << i;
    }
}

TEST(SheetLayout, SheetNamesFitTheFileFormat) {
    // Names are cut to 31 letters, the characters [ ] : / and ' become _, and an empty name
    // becomes Лист1.
    const std::pair<std::string, std::string> cases[] = {
        {"Архив тиражей", "Архив тиражей"},
        {std::string(40, 'x'), std::string(31, 'x')},
        {"Ставки за [март]: 1/2", "Ставки за _март__ 1_2"},
        {"", "Лист1"},
        {"'цитата'", "_цитата_"},
    };
    for (const auto& [name, want] : cases) EXPECT_EQ(SpreadsheetSheetName(name), want) << name;
    // 40 Cyrillic letters are 80 bytes: the cut counts letters.
    std::string letters;
    for (int i = 0; i < 40; ++i) letters += "ж";
    EXPECT_EQ(SpreadsheetSheetName(letters).size(), 31u * 2);
}

TEST(XlsxExport, WritesHeadingsHeaderAndTypedCells) {
    test::TTempDir dir;
    const TRowsExportTable table = SampleTable();
    // The fields come from the table in order. Changing params.Fields afterwards changes the
    // columns, widths and alignment the file gets.
    TExportParams params = PrepareExportParams(table, Request("Отчет", "Мой лист"));
    params.Fields[0].Width = "abc";         // typed as text: width 10
    params.Fields[2].Align = TExportAlign::Right;
    std::swap(params.Fields[0], params.Fields[1]);  // "Значение" goes first
    params.BaseFontSize = 9;
    params.Orientation = TPageOrientation::Landscape;
    const test::TXlsxSheet sheet = Export(dir, table, params);

    EXPECT_EQ(sheet.SheetCount, 1);
    EXPECT_EQ(sheet.Name, "Мой лист");
    EXPECT_EQ(sheet.Orientation, "landscape");
    // Title in row 1, creation line in row 2, row 3 empty, header in row 4.
    const test::TXlsxCell title = sheet.Cells.at("A1");
    EXPECT_EQ(title.Value, "Отчет");
    EXPECT_TRUE(title.Bold);
    EXPECT_DOUBLE_EQ(title.Size, 13);
    EXPECT_EQ(title.HAlign, "left");
    const test::TXlsxCell created = sheet.Cells.at("A2");
    EXPECT_EQ(created.Value, "Отчет построен: 07.03.2026 09:05:01.");
    EXPECT_TRUE(created.Italic);
    EXPECT_EQ(sheet.Cells.count("A3"), 0u);
    for (const auto& [name, caption] : {std::pair{"A4", "Значение"}, {"B4", "Номер"}, {"C4", "Прочее"}}) {
        const test::TXlsxCell& header = sheet.Cells.at(name);
        EXPECT_EQ(header.Value, caption);
        EXPECT_EQ(header.HAlign, "center");
        EXPECT_TRUE(header.Bordered) << name;
        EXPECT_DOUBLE_EQ(header.Size, 9);
    }
    struct TExpected {
        const char* Cell;
        char Type;
        const char* Value;
    };
    // Only plain numbers, "-3" among them, become numeric cells, and the decimal comma is written
    // as a point. Formula-like text, the @ and + prefixes, a leading zero and the short row's
    // missing cell all stay text.
    const TExpected cells[] = {
        {"A5", 's', "=1+1"}, {"B5", 'n', "1"},   {"C5", 'n', "12.5"}, {"A6", 'n', "-3"},
        {"C6", 's', "@x"},   {"A7", 's', "+7"},  {"C7", 's', ""},     {"C8", 's', "05"},
    };
    for (const TExpected& want : cells) {
        const test::TXlsxCell& cell = sheet.Cells.at(want.Cell);
        EXPECT_EQ(cell.Type, want.Type) << want.Cell;
        EXPECT_EQ(cell.Value, want.Value) << want.Cell;
        EXPECT_TRUE(cell.Bordered) << want.Cell;
        EXPECT_EQ(cell.VAlign, "center") << want.Cell;
    }
    // B holds Номер, right-aligned by its field. C was set to right above, and A holds Значение,
    // which is left-aligned.
    EXPECT_EQ(sheet.Cells.at("B5").HAlign, "right");
    EXPECT_EQ(sheet.Cells.at("C5").HAlign, "right");
    EXPECT_EQ(sheet.Cells.at("A5").HAlign, "left");
    // The header on row 4 plus four data rows ends at row 8.
    EXPECT_EQ(sheet.MaxRow, 8);
    // The expected widths fit pixels/8 in characters: 96 gives 12 and 64 gives 8.
    EXPECT_NEAR(sheet.Widths.at("A"), 12.0, 0.75);
    EXPECT_NEAR(sheet.Widths.at("B"), 10.0, 0.75);
    EXPECT_NEAR(sheet.Widths.at("C"), 8.0, 0.75);
}

TEST(XlsxExport, SelectedRowsAndUntickedFieldsStayOut) {
    test::TTempDir dir;
    TRowsExportTable table = SampleTable();
    // Rows 2 and 4 are selected, and PrepareExportParams takes the selected-rows mode from that.
    table.SetSelection({false, true, false, true}, true);
    TExportParams params = PrepareExportParams(table, Request("Т", "Л"));
    ASSERT_EQ(params.Mode, TTransferMode::SelectedRows);
    // Unticking Значение leaves two columns, Номер and Прочее, so nothing is written in column C.
    params.Fields[1].Included = false;
    params.Notes = "Пояснение";
    params.TopLine = "Сверху";
    const test::TXlsxSheet sheet = Export(dir, table, params);
    // With a top line, notes and the creation line, the title falls on row 3 and the header on row
    // 7. The creation line is on because the request leaves it on.
    EXPECT_EQ(sheet.Cells.at("A1").Value, "Сверху");
    EXPECT_DOUBLE_EQ(sheet.Cells.at("A1").Size, 6);
    EXPECT_EQ(sheet.Cells.at("A3").Value, "Т");
    EXPECT_EQ(sheet.Cells.at("A4").Value, "Пояснение");
    EXPECT_TRUE(sheet.Cells.at("A4").Bold);
    EXPECT_EQ(sheet.Cells.at("A7").Value, "Номер");
    EXPECT_EQ(sheet.Cells.at("B7").Value, "Прочее");
    // Only the selected rows 2 and 4 follow the header, on rows 8 and 9.
    EXPECT_EQ(sheet.Cells.at("A8").Value, "2");
    EXPECT_EQ(sheet.Cells.at("B8").Value, "@x");
    EXPECT_EQ(sheet.Cells.at("A9").Value, "4");
    EXPECT_EQ(sheet.MaxRow, 9);
    EXPECT_EQ(sheet.Cells.count("C7"), 0u);
}

TEST(XlsxExport, AFailureLeavesTheOldFileAndNoTemporaryFile) {
    test::TTempDir dir;
    const auto file = dir / "out.xlsx";
    test::WriteFileBytes(file, "old");
    // One row more than a sheet holds below the heading block.
    const TRowsExportTable tooLong({{"A", 64, TExportAlign::Left}}, SpreadsheetMaxRows,
                                   [](int64_t) { return std::vector<std::string>{"x"}; });
    const TExportParams params = PrepareExportParams(tooLong, Request("Т", "Л"));
    try {
        ExportToXlsxFile(file, tooLong, params, ExportTime, SilentUserPort());
        FAIL() << "the export ran";
    } catch (const EQuintelaError& e) {
        // The message must begin with the export error text followed by \r.
        EXPECT_EQ(std::string(e.what()).rfind("Ошибка экспорта данных в Microsoft Excel!\r", 0), 0u) << e.what();
    }
    // The failed write leaves the old bytes in place and no temporary file.
    EXPECT_EQ(test::ReadFileBytes(file), "old");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xlsx.tmp"));
    // A path inside a directory that does not exist also fails with EQuintelaError.
    EXPECT_THROW(ExportToXlsxFile(dir / "missing" / "out.xlsx", SampleTable(), params, ExportTime, SilentUserPort()),
                 EQuintelaError);
}

}  // namespace
}  // namespace quintela
