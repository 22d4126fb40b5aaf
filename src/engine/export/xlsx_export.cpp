/*
 * Writes the export to an .xlsx file with libxlsxwriter. ExportToXlsxFile opens a constant-memory
 * workbook on a temporary file next to the target. TSheetWriter then adds one sheet and fills it
 * from top to bottom: orientation and column formats, the heading lines placed by SheetLayoutOf,
 * the caption row, then each exported table row. All of these steps advance one shared
 * TProgressScope. On success the workbook is closed and the temporary file renamed over the
 * target; any exception removes the temporary file and is rethrown as an EQuintelaError headed by
 * the export error text.
 */
#include "export/xlsx_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/errors.h"
#include "support/atomic_file.h"
#include "support/progress_scope.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Passed through Tx when thrown, and the caught exception's text follows it.
constexpr const char* ExportError = TX_NOOP("Ошибка экспорта данных в Microsoft Excel!\r");

lxw_format_alignments HorizontalAlign(TExportAlign align) {
    switch (align) {
        case TExportAlign::Right:
            return LXW_ALIGN_RIGHT;
        case TExportAlign::Center:
            return LXW_ALIGN_CENTER;
        default:
            return LXW_ALIGN_LEFT;
    }
}

// Lets unique_ptr close the workbook when an exception leaves the try block before the explicit
// close.
struct TWorkbookClose {
    void operator()(lxw_workbook* book) const { workbook_close(book); }
};

// Turns a libxlsxwriter error code into an exception carrying the library's message, so the catch
// in ExportToXlsxFile handles it like any other failure.
void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) throw EQuintelaError(lxw_strerror(error));
}

lxw_format* NewFormat(lxw_workbook* book, int fontSize) {
    lxw_format* format = workbook_add_format(book);
    // The font size is kept at least 1: with base size 2, the top line's size of base - 2 would
    // otherwise be 0.
    format_set_font_size(format, std::max(1, fontSize));
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    return format;
}

lxw_format* HeadingFormat(lxw_workbook* book, int fontSize, bool bold, bool italic) {
    lxw_format* format = NewFormat(book, fontSize);
    format_set_align(format, LXW_ALIGN_LEFT);
    if (bold) format_set_bold(format);
    if (italic) format_set_italic(format);
    return format;
}

class TSheetWriter {
  public:
    // FFields holds only the included fields, so sheet column k is the k-th included field, not
    // source column k.
    TSheetWriter(lxw_workbook* book, const TExportTable& table, const TExportParams& params, IUserPort& port)
        : FBook(book), FTable(table), FParams(params), FFields(IncludedFields(params.Fields)), FPort(port) {}

    // Rows must go out strictly from top to bottom, because in constant-memory mode libxlsxwriter
    // flushes a row once a later row is written. That is why headings come first, then the caption
    // row, then the data.
    void Write(const TLocalDateTime& now, TProgressScope& progress) {
        FPort.ProgressText(Tx("Создание листа..."));
        FSheet = workbook_add_worksheet(FBook, SpreadsheetSheetName(FParams.SheetName).c_str());
        if (!FSheet) throw EQuintelaError(Tx("Ошибка создания листа Microsoft Excel!"));
        progress.Step();
        FPort.ProgressText(Tx("Форматирование листа..."));
        if (FParams.Orientation == TPageOrientation::Portrait) worksheet_set_portrait(FSheet);
        if (FParams.Orientation == TPageOrientation::Landscape) worksheet_set_landscape(FSheet);
        // The progress steps are one for the sheet, one per field here, one per field in
        // WriteHeader, and one per data row.
        FormatColumns(progress);
        const TSheetLayout layout = SheetLayoutOf(FParams);
        WriteHeadings(layout, now);
        WriteHeader(layout.HeaderRow - 1, progress);
        FPort.ProgressText(Tx("Передача данных в Microsoft Excel..."));
        WriteRows(layout.HeaderRow, progress);
    }

  private:
    void FormatColumns(TProgressScope& progress) {
        for (size_t k = 0; k < FFields.size(); ++k) {
            // Each field gets two formats: an unbordered one as the sheet column's default, and a
            // bordered one kept in FCellFormats for the data cells.
            lxw_format* format = NewFormat(FBook, FParams.BaseFontSize);
            format_set_align(format, HorizontalAlign(FFields[k].Align));
            Check(worksheet_set_column(FSheet, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k),
                                       ExportColumnWidth(FFields[k].Width), format));
            lxw_format* cell = NewFormat(FBook, FParams.BaseFontSize);
            format_set_align(cell, HorizontalAlign(FFields[k].Align));
            format_set_border(cell, LXW_BORDER_THIN);
            FCellFormats.push_back(cell);
            progress.Step();
        }
    }

    void WriteText(int row, int column, const std::string& text, lxw_format* format) {
        Check(worksheet_write_string(FSheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                     text.c_str(), format));
    }

    // Layout rows are 1-based, and 0 means the line is absent, hence the - 1 and the if tests. The
    // top line is base - 2 italic, the title base + 4 bold, the notes bold, and the creation time
    // italic.
    void WriteHeadings(const TSheetLayout& layout, const TLocalDateTime& now) {
        const int base = FParams.BaseFontSize;
        if (layout.TopLineRow)
            WriteText(layout.TopLineRow - 1, 0, FParams.TopLine, HeadingFormat(FBook, base - 2, false, true));
        WriteText(layout.TitleRow - 1, 0, FParams.Title, HeadingFormat(FBook, base + 4, true, false));
        if (layout.NotesRow) WriteText(layout.NotesRow - 1, 0, FParams.Notes, HeadingFormat(FBook, base, true, false));
        if (layout.CreatedRow)
            WriteText(layout.CreatedRow - 1, 0, CreationLineText(now), HeadingFormat(FBook, base, false, true));
    }

    // row is zero-based, since Write passes HeaderRow - 1.
    void WriteHeader(int row, TProgressScope& progress) {
        lxw_format* format = NewFormat(FBook, FParams.BaseFontSize);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        for (size_t k = 0; k < FFields.size(); ++k) {
            WriteText(row, static_cast<int>(k), FFields[k].Caption, format);
            progress.Step();
        }
    }

    void WriteCell(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format) {
        // Numbers and blanks also get the bordered format, so empty cells keep their grid lines.
        if (const std::optional<double> number = ExportCellNumber(text))
            Check(worksheet_write_number(FSheet, row, column, *number, format));
        else if (text.empty())
            Check(worksheet_write_blank(FSheet, row, column, format));
        else
            Check(worksheet_write_string(FSheet, row, column, text.c_str(), format));
    }

    // firstRow is HeaderRow, which as a zero-based index is the row right under the caption row.
    void WriteRows(int firstRow, TProgressScope& progress) {
        const bool selectedOnly = FParams.Mode == TTransferMode::SelectedRows;
        auto row = static_cast<lxw_row_t>(firstRow);
        for (int64_t source = 0; source < FTable.RowCount(); ++source) {
            if (selectedOnly && !FTable.RowSelected(source)) continue;
            const std::vector<std::string> cells = FTable.RowCells(source);
            for (size_t k = 0; k < FFields.size(); ++k) {
                const auto column = static_cast<size_t>(FFields[k].Column);
                // A source row with fewer cells than the field's column gives a blank cell.
                WriteCell(row, static_cast<lxw_col_t>(k), column < cells.size() ? cells[column] : std::string(),
                          FCellFormats[k]);
            }
            // The sheet row advances only for written rows, so selected rows come out without
            // gaps.
            ++row;
            progress.Step();
        }
    }

    lxw_workbook* FBook;
    const TExportTable& FTable;
    const TExportParams& FParams;
    std::vector<TExportField> FFields;
    IUserPort& FPort;
    lxw_worksheet* FSheet = nullptr;
    std::vector<lxw_format*> FCellFormats;
};

// "report.xlsx" becomes "report.xlsx.tmp" in the same folder, so the final rename never has to
// cross file systems.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

}  // namespace

TSheetLayout SheetLayoutOf(const TExportParams& params) {
    TSheetLayout layout;
    // The top line takes two rows, itself and a blank row under it.
    const int r = params.TopLine.empty() ? 0 : 2;
    const int s = (params.Notes.empty() ? 0 : 1) + (params.ShowCreateTime ? 1 : 0);
    if (r) layout.TopLineRow = 1;
    layout.TitleRow = r + 1;
    if (!params.Notes.empty()) layout.NotesRow = r + 2;
    if (params.ShowCreateTime) layout.CreatedRow = r + s + 1;
    layout.HeaderRow = r + s + 3;
    return layout;
}

std::string SpreadsheetSheetName(const std::string& name) {
    std::string clean;
    // These characters are not allowed in sheet names, so each one becomes "_".
    for (char c : name) clean += std::string("[]:*?/\\").find(c) == std::string::npos ? c : '_';
    // 31 is the spreadsheet's limit on sheet names. It is counted in characters, after the
    // replacement.
    clean = CutUtf8Characters(clean, 31);
    // A name may not begin or end with an apostrophe.
    if (!clean.empty() && clean.front() == '\'') clean.front() = '_';
    if (!clean.empty() && clean.back() == '\'') clean.back() = '_';
    // An empty or fully stripped name falls back to "Лист1".
    return clean.empty() ? "Лист1" : clean;
}

std::string CreationLineText(const TLocalDateTime& now) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:%02d", now.Day, now.Month, now.Year, now.Hour,
                  now.Minute, now.Second);
    return std::string("Отчет построен: ") + buffer + ".";
}

int64_t ExportedRowCount(const TExportTable& table, TTransferMode mode) {
    if (mode == TTransferMode::AllRows) return table.RowCount();
    // Only the count is returned here; WriteRows still walks every row and skips the unselected
    // ones.
    return table.SelectedCount();
}

void ExportToXlsxFile(const std::filesystem::path& target, const TExportTable& table,
                      const TExportParams& params, const TLocalDateTime& now, IUserPort& port) {
    const std::filesystem::path temporary = TemporaryBeside(target);
    const auto fields = static_cast<int>(IncludedFields(params.Fields).size());
    const int64_t rows = ExportedRowCount(table, params.Mode);
    // The total matches every Step: 1 for the workbook, 1 for the sheet, fields twice, rows, and 3
    // at the end. It is capped to fit an int.
    TProgressScope progress(port, Tx("Вызов Microsoft Excel..."), static_cast<int>(std::min<int64_t>(
                                                                  2 * fields + rows + 5, INT32_MAX)));
    try {
        // HeaderRow is 1-based and the last data row lands at HeaderRow + rows, so that sum must
        // not exceed the sheet limit.
        if (SheetLayoutOf(params).HeaderRow + rows > SpreadsheetMaxRows)
            throw EQuintelaError(Tx("На листе помещается не более ") + std::to_string(SpreadsheetMaxRows) +
                                 Tx(" строк, а строк для экспорта ") + std::to_string(rows) + ".");
        port.ProgressText(Tx("Создание рабочей книги..."));
        // Constant-memory mode keeps its row data in temporary files in tmpdir. This uses the
        // target's folder, or "." for a bare file name.
        const std::string tmpdir = target.parent_path().empty() ? std::string(".") : target.parent_path().string();
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;  // rows go to the disk as they are written
        // tmpdir lives until the end of the try block, which is after the workbook is closed.
        options.tmpdir = const_cast<char*>(tmpdir.c_str());
        lxw_workbook* book = workbook_new_opt(temporary.string().c_str(), &options);
        if (!book) throw EQuintelaError(Tx("Ошибка создания книги Microsoft Excel!"));
        std::unique_ptr<lxw_workbook, TWorkbookClose> closer(book);
        progress.Step();
        TSheetWriter(book, table, params, port).Write(now, progress);
        port.ProgressText(Tx("Сохранение файла..."));
        // The pointer is released before closing, so the deleter cannot close the workbook a
        // second time. The close writes the file, and its error is checked.
        Check(workbook_close(closer.release()));
        SyncExistingFile(temporary);
        // The target is replaced only after the whole file was written, so a failed export leaves
        // the old target as it was.
        std::filesystem::rename(temporary, target);
        // The last three steps complete the total of 2 * fields + rows + 5.
        progress.Step(3);
    } catch (const std::exception& e) {
        std::error_code ignored;
        // Errors from the removal are ignored, so the original exception is the one reported.
        std::filesystem::remove(temporary, ignored);
        throw EQuintelaError(Tx(ExportError) + e.what());
    }
}

}  // namespace quintela
