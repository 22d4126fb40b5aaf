// Reads a spreadsheet file back through python3's openpyxl, so the tests check the file as
// another program sees it, not as the writer meant it.
#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace quintela::test {

struct TXlsxCell {
    char Type = 's';  // 'n' number, 's' text
    std::string Value;
    bool Bold = false;
    bool Italic = false;
    double Size = 0;
    std::string HAlign;  // "left", "right", "center" or "None"
    std::string VAlign;
    bool Bordered = false;  // all four sides
};

struct TXlsxSheet {
    int SheetCount = 0;
    std::string Name;
    std::string Orientation;  // "portrait", "landscape" or "None"
    std::map<std::string, double> Widths;  // by column letter
    std::map<std::string, TXlsxCell> Cells;  // by cell name ("A1")
    int MaxRow = 0;
};

// Throws std::runtime_error when python3 or openpyxl cannot read the file.
TXlsxSheet ReadXlsxSheet(const std::filesystem::path& file);

}  // namespace quintela::test
