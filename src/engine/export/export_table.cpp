/*
 * Implements the selection count of TRowsExportTable, read from its row flags, and the test that
 * decides whether a cell's text goes to the sheet as a number.
 */
#include "export/export_table.h"

#include <algorithm>
#include <charconv>

namespace quintela {

int64_t TRowsExportTable::SelectedCount() const {
    // Flags past the row count are ignored, and rows past the flags count as unselected: 10 rows
    // with 12 flags count only the first 10.
    const auto limit = std::min<int64_t>(FRowCount, static_cast<int64_t>(FSelected.size()));
    return std::count(FSelected.begin(), FSelected.begin() + limit, true);
}

std::optional<double> ExportCellNumber(const std::string& text) {
    size_t pos = text.empty() || text[0] != '-' ? 0 : 1;
    const size_t intStart = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    const size_t intDigits = pos - intStart;
    if (intDigits == 0) return std::nullopt;
    // "0" and "0,5" pass, while "05" and "-007" stay text.
    if (intDigits > 1 && text[intStart] == '0') return std::nullopt;
    size_t fracDigits = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        const size_t fracStart = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        fracDigits = pos - fracStart;
        if (fracDigits == 0) return std::nullopt;
    }
    // Trailing characters and more than 15 digits in total are rejected. "-1234,56" has 6 digits
    // and gives -1234.56; "1." and ".5" already failed above for lacking digits on one side.
    if (pos != text.size() || intDigits + fracDigits > 15) return std::nullopt;
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), ',', '.');
    // from_chars, unlike strtod, does not follow the C library's locale (the window sets it).
    double value = 0;
    // The text has already matched the pattern, so the result of from_chars is not checked.
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
}

}  // namespace quintela
