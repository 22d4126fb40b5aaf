// What the export dialog edits: the sheet's headings and options and the field list (which
// source columns go out, in which order, with which caption, alignment and width), how the
// dialog starts, and the saved form of both in an INI section "EXPORT_EXCEL_<OWNER>.<LIST>"
// of the program's INI file or of an ".exp" parameter file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "export/export_table.h"
#include "core/ui_texts.h"

namespace quintela {

class TIniFile;

struct TExportField {
    int Column = 0;  // the source column
    std::string SourceCaption;
    TExportAlign SourceAlign = TExportAlign::Left;
    std::string Caption;
    bool Included = true;
    TExportAlign Align = TExportAlign::Left;
    std::string Width;  // as the user typed it; starts as pixels / 8 with two decimals
};

enum class TPageOrientation { Unchanged = 0, Portrait = 1, Landscape = 2 };
enum class TTransferMode { AllRows, SelectedRows };

struct TExportParams {
    std::string Title;
    std::string Notes;    // "Дополнительные сведения"
    std::string TopLine;  // the small italic line above the title
    bool ShowCreateTime = true;
    TPageOrientation Orientation = TPageOrientation::Unchanged;
    int BaseFontSize = 8;
    std::string SheetName;
    bool CanRemember = false;  // the caller keeps the parameters: the box and the file buttons
    bool Remember = false;     // the box "Сохранить параметры экспорта в файле конфигурации"
    TTransferMode Mode = TTransferMode::AllRows;
    std::vector<TExportField> Fields;
};

// What a command passes to the export.
struct TExportRequest {
    std::string Title;
    std::string SheetName;
    bool Remember = true;
    TPageOrientation Orientation = TPageOrientation::Unchanged;
    std::string Notes;
    std::string TopLine;
};

// What every list command passes: its tab caption as title and sheet name, the parameters
// remembered, the orientation left alone, no notes and no top line.
TExportRequest ListExportRequest(const std::string& caption);

struct TExportRowCounts {
    int64_t All = 0;
    // The selected rows of a multi-select list with more than one selected, otherwise 1.
    int64_t Selected = 1;
};

inline constexpr int MaxSheetNameLength = 128;  // the dialog's limit
inline constexpr int MaxBaseFontSize = 72;
inline constexpr const char* ExportParamFileFilter =
    TX_NOOP("Файлы параметров экспорта (*.exp)|*.exp|Все файлы (*.*)|*.*");

TExportRowCounts ExportRowCounts(const TExportTable& table);
// The first characters (not bytes) of a UTF-8 text.
std::string CutUtf8Characters(const std::string& text, size_t characters);
// "8.00" for 64 pixels; the text never depends on the locale.
std::string PixelsToWidthText(int pixels);
// The column width a width text gives: its number ("," or "." as the decimal mark) when it
// is one from 0 to 255, otherwise 10.
double ExportColumnWidth(const std::string& widthText);
std::string AlignmentCaption(TExportAlign align);

// The fields of the source's columns in their order, every one included.
std::vector<TExportField> DefaultExportFields(const TExportTable& table);
// The dialog's starting state before any saved section is read: the request's texts, base
// font size 8, the field list, and mode "selected" exactly when more than one row is selected.
TExportParams PrepareExportParams(const TExportTable& table, const TExportRequest& request);
// The included fields in field-list order.
std::vector<TExportField> IncludedFields(const std::vector<TExportField>& fields);

std::string ExportSectionName(const std::string& ownerName, const std::string& listName);
std::string ExportItemText(const TExportField& field);

// How a saved section is read into the dialog.
struct TSectionReadResult {
    std::vector<std::string> FieldErrors;  // one message per field that could not be read
    bool Changed = false;                   // items were deleted from the section
};
// Reads the section into params. FromConfig: the box follows RestoreParameters and the rest
// is read only when it is on, the title and the notes only when they are empty; otherwise
// (a parameter file the user opened) everything is read. Items that do not fit the source's
// columns are deleted from the section.
TSectionReadResult ReadExportSection(TIniFile& ini, const std::string& section, TExportParams& params,
                                     bool fromConfig);
// Replaces the section with the params.
void WriteExportSection(TIniFile& ini, const std::string& section, const TExportParams& params);

// The program's own INI file: the program name + ".ini" in the program folder.
std::filesystem::path ExportIniPath(const std::filesystem::path& programDir);

// Reads the section of the program's INI (a stale item deleted goes back to the file).
// Throws EQuintelaError "Ошибка загрузки параметров экспорта из файла ..." with the reason.
TSectionReadResult LoadExportParams(const std::filesystem::path& iniPath, const std::string& section,
                                    TExportParams& params);
// Throws EQuintelaError "Ошибка сохранения параметров экспорта в файле ..." with the reason.
void SaveExportParams(const std::filesystem::path& iniPath, const std::string& section,
                      const TExportParams& params);
// The same for a parameter file of the user's choice. A file without the list's own section
// gives the first export section it holds, so parameters can pass between lists.
TSectionReadResult LoadExportParamFile(const std::filesystem::path& file, const std::string& section,
                                       TExportParams& params);
void SaveExportParamFile(const std::filesystem::path& file, const std::string& section,
                         const TExportParams& params);

}  // namespace quintela
