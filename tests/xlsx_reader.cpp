/*
 * Runs an embedded Python script through openpyxl on the given workbook, captures its
 * tab-separated output and parses it into a TXlsxSheet. Only the first worksheet is described: its
 * name, orientation, row count and column widths, and each cell that has a value or a style, with
 * its type, text, font, alignment and whether all four borders are set.
 */
#include "xlsx_reader.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quintela::test {

namespace {

// One line per fact, tab-separated.
constexpr const char* DumpScript = R"PY(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
print("sheets", len(book.worksheets), sep="\t")
print("name", sheet.title, sep="\t")
print("orientation", sheet.page_setup.orientation, sep="\t")
print("maxrow", sheet.max_row, sep="\t")
for letter, dim in sheet.column_dimensions.items():
    print("width", letter, dim.width, sep="\t")
for row in sheet.iter_rows():
    for c in row:
        if c.value is None and not c.has_style:
            continue
        b = c.border
        boxed = all(side is not None and side.style is not None for side in (b.left, b.right, b.top, b.bottom))
        kind = "n" if isinstance(c.value, (int, float)) else "s"
        value = "" if c.value is None else repr(c.value) if kind == "n" else c.value
        print("cell", c.coordinate, kind, value, int(bool(c.font.b)), int(bool(c.font.i)), c.font.sz,
              c.alignment.horizontal, c.alignment.vertical, int(boxed), sep="\t")
)PY";

// Starts with one empty word, so a line with no tabs still yields one element and w[0] is valid;
// "a\t\tb" gives "a", "", "b".
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> words(1);
    for (char c : line) {
        if (c == '\t')
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

// Each embedded single quote becomes '\'' (close, escaped quote, reopen), so the script and paths
// reach the shell unchanged.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TXlsxSheet ReadXlsxSheet(const std::filesystem::path& file) {
    const std::string python = QUINTELA_TEST_PYTHON;
    if (python.empty()) throw std::runtime_error("no python3 with openpyxl was found when the build was configured");
    const std::string command = ShellQuoted(python) + " -c " + ShellQuoted(DumpScript) + " " + ShellQuoted(file.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start python3");
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A nonzero exit status, such as from a Python exception, becomes an exception here.
    if (pclose(pipe) != 0) throw std::runtime_error("openpyxl could not read " + file.string());

    TXlsxSheet sheet;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::vector<std::string> w = SplitTabs(line);
        if (w[0] == "sheets") sheet.SheetCount = std::stoi(w[1]);
        if (w[0] == "name") sheet.Name = w[1];
        if (w[0] == "orientation") sheet.Orientation = w[1];
        if (w[0] == "maxrow") sheet.MaxRow = std::stoi(w[1]);
        if (w[0] == "width") sheet.Widths[w[1]] = std::stod(w[2]);
        // Only lines with exactly ten fields are taken, so a cell value that itself holds a tab is
        // skipped.
        if (w[0] == "cell" && w.size() == 10) {
            TXlsxCell cell;
            cell.Type = w[2][0];
            cell.Value = w[3];
            cell.Bold = w[4] == "1";
            cell.Italic = w[5] == "1";
            cell.Size = std::stod(w[6]);
            cell.HAlign = w[7];
            cell.VAlign = w[8];
            cell.Bordered = w[9] == "1";
            sheet.Cells[w[1]] = cell;
        }
    }
    return sheet;
}

}  // namespace quintela::test
