// Writes a list to a spreadsheet file (.xlsx): the heading block, the header row of the
// included fields and the rows (all, or the selected ones), with the widths, alignments and
// font sizes of the dialog. The file appears whole or not at all.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "export/export_fields.h"
#include "support/clock.h"
#include "support/user_port.h"

namespace quintela {

// Rows of the heading block, counted from 1; 0 for a line that is not there.
struct TSheetLayout {
    int TopLineRow = 0;
    int TitleRow = 0;
    int NotesRow = 0;
    int CreatedRow = 0;
    int HeaderRow = 0;  // the data follow from the next row
};
TSheetLayout SheetLayoutOf(const TExportParams& params);

// A spreadsheet file holds at most this many rows on a sheet.
inline constexpr int64_t SpreadsheetMaxRows = 1048576;
// A sheet name the file format accepts: at most 31 characters (the dialog allows 128),
// none of []:*?/\ and not empty.
std::string SpreadsheetSheetName(const std::string& name);
// "Отчет построен: 16.12.2026 14:05:09."
std::string CreationLineText(const TLocalDateTime& now);
// The rows that go: all, or the selected ones (for a list without multiple selection its
// one selected row).
int64_t ExportedRowCount(const TExportTable& table, TTransferMode mode);

// Writes the file through a temporary file beside it, shows the steps in the progress
// window and throws EQuintelaError "Ошибка экспорта данных в Microsoft Excel!\r%s" with the
// reason; then no file is left behind and an older file of the name is untouched.
void ExportToXlsxFile(const std::filesystem::path& target, const TExportTable& table,
                      const TExportParams& params, const TLocalDateTime& now, IUserPort& port);

}  // namespace quintela
