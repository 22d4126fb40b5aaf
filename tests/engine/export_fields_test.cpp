/*
 * Covers the export settings layer. It decides whether a cell's text goes out as a number, builds
 * TExportParams from a table's columns and selection, and parses widths. It also writes and reads
 * the parameters in an INI section or a separate file. PrepareExportParams must run first to make
 * fields from the columns; ReadExportSection and the Load functions then lay saved values over
 * them. ThreeColumns gives five rows and three columns that differ in width and alignment.
 */
#include <gtest/gtest.h>

#include <optional>

#include "export/export_fields.h"
#include "settings/ini_file.h"
#include "test_support.h"

namespace quintela {
namespace {

// The request comes from ListExportRequest(title) with only the sheet name replaced.
TExportRequest Request(const std::string& title, const std::string& sheetName) {
    TExportRequest request = ListExportRequest(title);
    request.SheetName = sheetName;
    return request;
}

TRowsExportTable ThreeColumns(int64_t rows = 5) {
    return TRowsExportTable({{"Тираж", 48, TExportAlign::Right},
                             {"Дата", 100, TExportAlign::Left},
                             {"Сумма", 60, TExportAlign::Center}},
                            rows, [](int64_t row) {
                                // Each row's first cell is its own index, so rows can be told
                                // apart.
                                return std::vector<std::string>{std::to_string(row), "d", "s"};
                            });
}

TEST(ExportCellNumber, DecidesBetweenNumberAndText) {
    struct TCase {
        const char* Text;
        std::optional<double> Number;
    };
    const TCase cases[] = {
        {"=1+1", std::nullopt}, {"+7", std::nullopt},  {"-3", -3.0},          {"@x", std::nullopt},
        {"12,5", 12.5},         {"12.5", 12.5},         {"1234", 1234.0},      {"0", 0.0},
        {"0,25", 0.25},         {"-0.5", -0.5},         {"05", std::nullopt},  {"-", std::nullopt},
        {"1,", std::nullopt},   {",5", std::nullopt},   {"1.2.3", std::nullopt}, {"12.05.2020", std::nullopt},
        {"1 000", std::nullopt}, {"", std::nullopt},    {" 7", std::nullopt},  {"7 ", std::nullopt},
        {"1e5", std::nullopt},  {"-=3", std::nullopt},  {"123456789012345", 123456789012345.0},
        {"1234567890123456", std::nullopt},
    };
    for (const TCase& c : cases) {
        const std::optional<double> number = ExportCellNumber(c.Text);
        ASSERT_EQ(number.has_value(), c.Number.has_value()) << c.Text;
        if (number) {
            EXPECT_DOUBLE_EQ(*number, *c.Number) << c.Text;
        }
    }
}

TEST(ExportFields, StartModeAndRowCountsFollowTheSelection) {
    struct TCase {
        bool MultiSelect;
        std::vector<bool> Selected;
        int64_t SelectedCount;
        TTransferMode Mode;
    };
    const TCase cases[] = {
        {true, {}, 1, TTransferMode::AllRows},
        {true, {false, true}, 1, TTransferMode::AllRows},
        {true, {true, false, true, true}, 3, TTransferMode::SelectedRows},
        {false, {false, false, true}, 1, TTransferMode::AllRows},
    };
    for (const TCase& c : cases) {
        TRowsExportTable table = ThreeColumns();
        table.SetSelection(c.Selected, c.MultiSelect);
        const TExportRowCounts counts = ExportRowCounts(table);
        EXPECT_EQ(counts.All, 5);
        EXPECT_EQ(counts.Selected, c.SelectedCount);
        EXPECT_EQ(PrepareExportParams(table, {}).Mode, c.Mode);
    }
}

TEST(ExportFields, FieldsStartFromTheColumns) {
    const TRowsExportTable table = ThreeColumns();
    const TExportParams params = PrepareExportParams(table, Request("Архив тиражей", "Архив тиражей"));
    EXPECT_EQ(params.Title, "Архив тиражей");
    EXPECT_EQ(params.BaseFontSize, 8);
    ASSERT_EQ(params.Fields.size(), 3u);
    // Pixel widths become text with two decimals at 8 pixels per unit: 48 gives "6.00" and 100
    // gives "12.50". The base font size starts at 8.
    EXPECT_EQ(params.Fields[0].Width, "6.00");
    EXPECT_EQ(params.Fields[1].Width, "12.50");
    EXPECT_EQ(params.Fields[2].Align, TExportAlign::Center);
    EXPECT_EQ(params.Fields[1].Caption, "Дата");
    EXPECT_TRUE(params.Fields[1].Included);
    // The section name is a fixed prefix followed by the form and list names in upper case, joined
    // by a dot.
    EXPECT_EQ(ExportSectionName("TFormMain", "lvDraws"), "EXPORT_EXCEL_TFORMMAIN.LVDRAWS");
}

TEST(ExportFields, WidthTextGivesTheColumnWidth) {
    const std::pair<const char*, double> cases[] = {
        {"8.00", 8.0}, {"12,5", 12.5}, {"0", 0.0}, {"abc", 10.0}, {"", 10.0}, {"-1", 10.0}, {"300", 10.0}, {"7x", 10.0},
    };
    for (const auto& [text, width] : cases) EXPECT_DOUBLE_EQ(ExportColumnWidth(text), width) << text;
}

TEST(ExportFields, SectionKeepsOrderTicksAndTexts) {
    const TRowsExportTable table = ThreeColumns();
    TExportParams saved = PrepareExportParams(table, Request("Архив", "Лист"));
    std::swap(saved.Fields[0], saved.Fields[2]);
    saved.Fields[1].Included = false;
    saved.Fields[0].Caption = "Итог";
    saved.Fields[0].Width = "abc";
    saved.Fields[2].Align = TExportAlign::Center;
    saved.Notes = "примечание";
    saved.ShowCreateTime = false;
    saved.Orientation = TPageOrientation::Landscape;
    saved.BaseFontSize = 11;
    saved.SheetName = "Другой";
    TIniFile ini;
    WriteExportSection(ini, "S", saved);
    // An item is six ';' words: source column index, column caption, shown caption, the included
    // flag, the alignment code and the width text kept as typed, even "abc".
    EXPECT_EQ(ini.ReadString("S", "Item_0", ""), "2;Сумма;Итог;1;2;abc");

    TExportParams loaded = PrepareExportParams(table, Request("", "Лист"));
    const TSectionReadResult result = ReadExportSection(ini, "S", loaded, true);
    // Every item matched a column, so nothing is reported as changed and the field order, ticks
    // and texts come back as saved.
    EXPECT_FALSE(result.Changed);
    EXPECT_TRUE(result.FieldErrors.empty());
    // The caller gave an empty title, so the saved one fills it.
    EXPECT_EQ(loaded.Title, "Архив");
    EXPECT_EQ(loaded.Notes, "примечание");
    EXPECT_FALSE(loaded.ShowCreateTime);
    EXPECT_EQ(loaded.Orientation, TPageOrientation::Landscape);
    EXPECT_EQ(loaded.BaseFontSize, 11);
    EXPECT_EQ(loaded.SheetName, "Другой");
    ASSERT_EQ(loaded.Fields.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ExportItemText(loaded.Fields[i]), ExportItemText(saved.Fields[i])) << i;
}

TEST(ExportFields, SavedTitleOnlyFillsAnEmptyOneAndTheBoxGatesTheRest) {
    struct TCase {
        const char* Restore;
        const char* CallerTitle;
        const char* Title;
        int FontSize;
    };
    // A saved title only replaces an empty caller title. With RestoreParameters "0" the saved font
    // size and orientation are ignored and the defaults remain; Remember follows the flag.
    const TCase cases[] = {{"1", "", "Сохранено", 12}, {"1", "Архив", "Архив", 12}, {"0", "", "", 8}};
    for (const TCase& c : cases) {
        TIniFile ini;
        ini.WriteString("S", "RestoreParameters", c.Restore);
        ini.WriteString("S", "Title", "Сохранено");
        ini.WriteString("S", "BaseFontSize", "12");
        ini.WriteString("S", "PageOrientation", "2");
        TExportParams params = PrepareExportParams(ThreeColumns(), Request(c.CallerTitle, "Лист"));
        ReadExportSection(ini, "S", params, true);
        EXPECT_EQ(params.Remember, std::string(c.Restore) == "1");
        EXPECT_EQ(params.Title, c.Title);
        EXPECT_EQ(params.BaseFontSize, c.FontSize);
        EXPECT_EQ(params.Orientation, c.FontSize == 12 ? TPageOrientation::Landscape : TPageOrientation::Unchanged);
    }
}

TEST(ExportFields, OutOfRangeSavedValuesStayInTheDialogsLimits) {
    // The font size is held to 1..MaxBaseFontSize, and unparsable text keeps the default 8. An
    // unknown orientation code leaves the orientation unchanged.
    const std::pair<const char*, int> fontSizes[] = {{"0", 1}, {"500", MaxBaseFontSize}, {"x", 8}, {"10", 10}};
    for (const auto& [saved, want] : fontSizes) {
        TIniFile ini;
        ini.WriteString("S", "BaseFontSize", saved);
        ini.WriteString("S", "PageOrientation", "7");
        std::string longName;
        for (int i = 0; i < 200; ++i) longName += "ж";
        ini.WriteString("S", "SheetName", longName);
        TExportParams params = PrepareExportParams(ThreeColumns(), Request("Т", "Л"));
        ReadExportSection(ini, "S", params, true);
        EXPECT_EQ(params.BaseFontSize, want) << saved;
        EXPECT_EQ(params.Orientation, TPageOrientation::Unchanged);
        // The sheet name is cut to MaxSheetNameLength letters, and each Cyrillic letter takes two
        // bytes in UTF-8.
        EXPECT_EQ(params.SheetName.size(), 2u * MaxSheetNameLength);  // two bytes a letter
    }
}

TEST(ExportFields, StaleItemsLeaveTheSectionOnLoad) {
    test::TTempDir dir;
    const auto iniPath = ExportIniPath(dir.Path());
    {
        TIniFile ini(iniPath);
        // Export sections share the file with other settings, which must survive the rewrite.
        ini.WriteString("GLOBAL", "MatrixCols", "10");  // the settings' keys share the file
        ini.WriteString("S", "RestoreParameters", "1");
        ini.WriteString("S", "Item_0", "1;Дата;Когда;0;1;9");
        ini.WriteString("S", "Item_1", "0;Номер;Номер;1;1;6");  // the column was renamed since
        ini.WriteString("S", "Item_2", "5;Нет;Нет;1;0;6");      // no such column
        ini.WriteString("S", "Item_3", "2;Сумма;Сумма");        // not six words
        ini.WriteString("S", "Item_4", "2;Сумма;Сумма;1;7;6");  // alignment out of range
        ini.Save();
    }
    TExportParams params = PrepareExportParams(ThreeColumns(), Request("Архив", "Архив"));
    // Items with a renamed caption, an unknown column, the wrong word count or a bad alignment are
    // dropped. The section is rewritten without them, which sets Changed.
    const TSectionReadResult result = LoadExportParams(iniPath, "S", params);
    EXPECT_TRUE(result.Changed);
    ASSERT_EQ(result.FieldErrors.size(), 1u);
    EXPECT_EQ(result.FieldErrors[0], "Ошибка загрузки параметров экспортируемого поля ID=\"2\"!");
    EXPECT_EQ(params.Fields[0].Caption, "Когда");
    EXPECT_FALSE(params.Fields[0].Included);

    TIniFile reread(iniPath);
    reread.Load();
    // Only the flag and the one good item remain, and the other section is untouched.
    EXPECT_EQ(reread.SectionKeys("S"), (std::vector<std::string>{"RestoreParameters", "Item_0"}));
    EXPECT_EQ(reread.ReadString("GLOBAL", "MatrixCols", ""), "10");
}

TEST(ExportFields, ParameterFileRoundTripAndErrors) {
    test::TTempDir dir;
    const TRowsExportTable table = ThreeColumns();
    TExportParams saved = PrepareExportParams(table, Request("Архив", "Архив"));
    saved.Fields[2].Included = false;
    saved.Title = "Из файла";
    // Saved under one section name here and read under another below, so the file's section is
    // used whatever name the caller passes.
    SaveExportParamFile(dir / "p.exp", "EXPORT_EXCEL_A.B", saved);

    // Another list reads the file's section as well.
    TExportParams loaded = PrepareExportParams(table, Request("Своё", "Своё"));
    LoadExportParamFile(dir / "p.exp", "EXPORT_EXCEL_C.D", loaded);
    EXPECT_EQ(loaded.Title, "Из файла");
    EXPECT_FALSE(loaded.Fields[2].Included);

    try {
        LoadExportParamFile(dir / "missing.exp", "S", loaded);
        FAIL() << "a missing file loaded";
    } catch (const std::exception& e) {
        // Load and save failures throw messages that start with the quoted file path.
        EXPECT_EQ(std::string(e.what()).rfind("Ошибка загрузки параметров экспорта из файла \"", 0), 0u) << e.what();
    }
    try {
        SaveExportParams(dir / "no-folder" / "x.ini", "S", saved);
        FAIL() << "saved into a missing folder";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Ошибка сохранения параметров экспорта в файле \"", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace quintela
