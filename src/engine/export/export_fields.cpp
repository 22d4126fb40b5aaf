/*
 * Builds the export dialog's parameters and saves them as INI sections. PrepareExportParams turns
 * a request and a table into a starting TExportParams whose field list follows the table's
 * columns. ReadExportSection then lays a saved section over it: each Item_<row> entry is matched
 * to a field by column index and source caption, and that field is moved to its saved row.
 * WriteExportSection replaces the whole section with the params. The Load and Save wrappers open
 * the program's INI or a parameter file the user picked, and rethrow any std::exception as an
 * EQuintelaError that names the file.
 */
#include "export/export_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "core/errors.h"
#include "core/game.h"
#include "settings/ini_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Item keys are this prefix plus the zero-based row of the field in the list, e.g. "Item_0";
// ItemRow parses the row back out.
constexpr const char* ItemPrefix = "Item_";
// Every export section name starts with this, which is how LoadExportParamFile recognises a
// section saved by another list.
constexpr const char* SectionPrefix = "EXPORT_EXCEL_";

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which UTF-8 bytes take where char is signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The result always has at least one word: "" gives {""} and "a;;b" gives {"a","","b"}. Empty
// fields keep their positions, and index 0 always exists.
std::vector<std::string> SplitWords(const std::string& text, char separator) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == separator)
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12x" fails. "", " 12" and "+12" also fail, because
    // from_chars accepts neither a sign "+" nor leading spaces.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseBool(const std::string& text, bool& value) {
    const std::string word = Upper(text);
    // 1, -1 and TRUE (in any case) read as true; 0 and FALSE read as false. Any other text leaves
    // value unchanged and returns false, and ApplyItem then treats the item as broken.
    if (word == "1" || word == "-1" || word == "TRUE") return value = true, true;
    if (word == "0" || word == "FALSE") return value = false, true;
    return false;
}

std::string FieldError(int column) {
    return Tx("Ошибка загрузки параметров экспортируемого поля ID=\"") + std::to_string(column) + "\"!";
}

// The row an "Item_%d" key names, or -1.
int ItemRow(const std::string& key) {
    const std::string prefix = ItemPrefix;
    int row = -1;
    // Keys such as "Item_x" or "Other" give -1, and so does "Item_-1". ReadItems skips all of
    // them.
    if (key.compare(0, prefix.size(), prefix) != 0 || !ParseInt(key.substr(prefix.size()), row)) return -1;
    return row;
}

enum class TItemResult { Applied, Stale, Broken };

// Six words: column;source caption;caption;included;alignment;width. The field of the column
// moves to the row.
TItemResult ApplyItem(const std::string& value, int row, std::vector<TExportField>& fields) {
    const std::vector<std::string> words = SplitWords(value, ';');
    int column = 0;
    // Stale means the item no longer matches the table: the word count is wrong, or no field has
    // this column with this original caption. A stale item is dropped without a message.
    if (words.size() != 6 || !ParseInt(words[0], column)) return TItemResult::Stale;
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const TExportField& field) {
        return field.Column == column && field.SourceCaption == words[1];
    });
    if (found == fields.end()) return TItemResult::Stale;
    bool included = true;
    int align = 0;
    // Broken means the item matches a field but its values are unusable. The row is checked
    // against the full size before the erase; after the erase, insert at row is still within the
    // new size.
    if (!ParseBool(words[3], included) || !ParseInt(words[4], align) || align < 0 || align > 2 || row < 0 ||
        row >= static_cast<int>(fields.size()))
        return TItemResult::Broken;
    // The field is copied first because the erase below invalidates found. Example: fields [A,B,C]
    // and an item placing C at row 0 give [C,A,B].
    TExportField field = *found;
    field.Caption = words[2];
    field.Included = included;
    field.Align = static_cast<TExportAlign>(align);
    field.Width = words[5];
    fields.erase(found);
    fields.insert(fields.begin() + row, std::move(field));
    return TItemResult::Applied;
}

void ReadItems(TIniFile& ini, const std::string& section, TExportParams& params, TSectionReadResult& result) {
    std::map<int, std::string> items;  // by row, so the fields settle in the saved order
    for (const std::string& key : ini.SectionKeys(section)) {
        const int row = ItemRow(key);
        if (row >= 0) items[row] = key;
    }
    // The ascending row order matters. Each field is inserted at its row after all lower rows are
    // already placed, so the list ends up in the saved order.
    for (const auto& [row, key] : items) {
        const std::string value = ini.ReadString(section, key, "");
        const TItemResult applied = ApplyItem(value, row, params.Fields);
        if (applied == TItemResult::Applied) continue;
        if (applied == TItemResult::Broken) {
            // A broken item always has a parsable column, so this second parse gets the column for
            // the message.
            int column = -1;
            ParseInt(SplitWords(value, ';')[0], column);
            result.FieldErrors.push_back(FieldError(column));
        }
        // Stale and broken items are both removed, so they are not reported again. Changed tells
        // LoadExportParams to write the file back.
        ini.DeleteKey(section, key);
        result.Changed = true;
    }
}

std::string LoadError(const std::filesystem::path& file, const std::string& reason) {
    // The caught exception's text is appended as the reason.
    return Tx("Ошибка загрузки параметров экспорта из файла \"") + file.string() + "\"!\r\r" + reason;
}

std::string SaveError(const std::filesystem::path& file, const std::string& reason) {
    return Tx("Ошибка сохранения параметров экспорта в файле \"") + file.string() + "\"!\r\r" + reason;
}

}  // namespace

TExportRequest ListExportRequest(const std::string& caption) {
    TExportRequest request;
    request.Title = caption;
    request.SheetName = caption;
    return request;
}

std::string CutUtf8Characters(const std::string& text, size_t characters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters) return text.substr(0, i);
    return text;
}

TExportRowCounts ExportRowCounts(const TExportTable& table) {
    TExportRowCounts counts;
    counts.All = table.RowCount();
    const int64_t selected = table.SelectedCount();
    // 5 selected in a multi-select list give 5; 1 or 0 selected, or any single-select list, give
    // 1.
    counts.Selected = table.MultiSelect() && selected > 1 ? selected : 1;
    return counts;
}

std::string PixelsToWidthText(int pixels) {
    char buffer[32];
    // 100 pixels give "12.50". The result is empty only if to_chars fails.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, pixels / 8.0, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

double ExportColumnWidth(const std::string& widthText) {
    std::string plain = widthText;
    std::replace(plain.begin(), plain.end(), ',', '.');
    double width = 0;
    const char* end = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(plain.data(), end, width);
    // "12,5" gives 12.5, while "", "abc", "-1", "300" and "12.5cm" all give 10.
    if (plain.empty() || ec != std::errc() || ptr != end || width < 0 || width > 255) return 10;
    return width;
}

std::string AlignmentCaption(TExportAlign align) {
    switch (align) {
        case TExportAlign::Right:
            return Tx("по правому краю");
        case TExportAlign::Center:
            return Tx("по центру");
        // Left and any value outside the enum both show as left.
        default:
            return Tx("по левому краю");
    }
}

std::vector<TExportField> DefaultExportFields(const TExportTable& table) {
    std::vector<TExportField> fields;
    const std::vector<TExportColumn>& columns = table.Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        TExportField field;
        // Column is the source index. It stays fixed while the field moves in the list, and
        // ApplyItem and WriteRows use it to find the field and its cells.
        field.Column = static_cast<int>(i);
        field.SourceCaption = columns[i].Caption;
        field.SourceAlign = columns[i].Align;
        field.Caption = columns[i].Caption;
        field.Align = columns[i].Align;
        field.Width = PixelsToWidthText(columns[i].PixelWidth);
        fields.push_back(std::move(field));
    }
    return fields;
}

TExportParams PrepareExportParams(const TExportTable& table, const TExportRequest& request) {
    TExportParams params;
    params.Title = request.Title;
    // Only the dialog's limit is applied here; the spreadsheet's own limit of 31 characters is
    // applied later, by SpreadsheetSheetName.
    params.SheetName = CutUtf8Characters(request.SheetName, MaxSheetNameLength);
    params.Notes = request.Notes;
    params.TopLine = request.TopLine;
    params.Orientation = request.Orientation;
    // Both come from request.Remember, so a caller that does not ask to remember gets neither the
    // box nor the file buttons.
    params.CanRemember = request.Remember;
    params.Remember = request.Remember;
    // This repeats the rule ExportRowCounts uses, so the default mode agrees with the count the
    // dialog shows.
    params.Mode = table.MultiSelect() && table.SelectedCount() > 1 ? TTransferMode::SelectedRows
                                                                     : TTransferMode::AllRows;
    params.Fields = DefaultExportFields(table);
    return params;
}

std::vector<TExportField> IncludedFields(const std::vector<TExportField>& fields) {
    std::vector<TExportField> included;
    std::copy_if(fields.begin(), fields.end(), std::back_inserter(included),
                 [](const TExportField& field) { return field.Included; });
    return included;
}

std::string ExportSectionName(const std::string& ownerName, const std::string& listName) {
    // Owner "Main" and list "Orders" give "EXPORT_EXCEL_MAIN.ORDERS". Because of Upper, names that
    // differ only in case share a section.
    return SectionPrefix + Upper(ownerName) + "." + Upper(listName);
}

std::string ExportItemText(const TExportField& field) {
    // Writes the six words ApplyItem reads, with Included as 1 or 0 and Align as its number, e.g.
    // "2;Sum;Total;1;1;12.50".
    return std::to_string(field.Column) + ";" + field.SourceCaption + ";" + field.Caption + ";" +
           (field.Included ? "1" : "0") + ";" + std::to_string(static_cast<int>(field.Align)) + ";" + field.Width;
}

TSectionReadResult ReadExportSection(TIniFile& ini, const std::string& section, TExportParams& params,
                                     bool fromConfig) {
    TSectionReadResult result;
    if (fromConfig) {
        params.Remember = ini.ReadBool(section, "RestoreParameters", params.Remember);
        // With RestoreParameters off, only the box is updated and the values from
        // PrepareExportParams stay as they are.
        if (!params.Remember) return result;
    }
    const std::string title = ini.ReadString(section, "Title", params.Title);
    // From the config, a title passed in by the request wins over the saved one; a parameter file
    // always overrides it. Notes follow the same rule.
    if (!fromConfig || params.Title.empty()) params.Title = title;
    const std::string notes = ini.ReadString(section, "Notes", params.Notes);
    if (!fromConfig || params.Notes.empty()) params.Notes = notes;
    params.ShowCreateTime = ini.ReadBool(section, "ShowCreateTime", params.ShowCreateTime);
    params.SheetName = CutUtf8Characters(ini.ReadString(section, "SheetName", params.SheetName), MaxSheetNameLength);
    const int orientation = ini.ReadInt(section, "PageOrientation", static_cast<int>(params.Orientation));
    // An orientation outside 0..2 keeps the current value.
    if (orientation >= 0 && orientation <= 2) params.Orientation = static_cast<TPageOrientation>(orientation);
    // Clamped to 1..MaxBaseFontSize, so 0 gives 1 and 100 gives 72.
    params.BaseFontSize = std::clamp(ini.ReadInt(section, "BaseFontSize", params.BaseFontSize), 1, MaxBaseFontSize);
    ReadItems(ini, section, params, result);
    return result;
}

void WriteExportSection(TIniFile& ini, const std::string& section, const TExportParams& params) {
    // Erasing first removes items left by a longer earlier list: after a list of 5 fields shrinks
    // to 3, Item_3 and Item_4 would otherwise remain.
    ini.EraseSection(section);
    ini.WriteBool(section, "RestoreParameters", params.Remember);
    ini.WriteString(section, "Title", params.Title);
    ini.WriteString(section, "Notes", params.Notes);
    ini.WriteBool(section, "ShowCreateTime", params.ShowCreateTime);
    ini.WriteString(section, "SheetName", params.SheetName);
    ini.WriteInt(section, "PageOrientation", static_cast<int>(params.Orientation));
    ini.WriteInt(section, "BaseFontSize", params.BaseFontSize);
    // Rows are numbered from 0 in the list's current order, which is the order ReadItems restores.
    for (size_t row = 0; row < params.Fields.size(); ++row)
        ini.WriteString(section, ItemPrefix + std::to_string(row), ExportItemText(params.Fields[row]));
}

std::filesystem::path ExportIniPath(const std::filesystem::path& programDir) {
    return programDir / (std::string(ProgramName) + ".ini");
}

TSectionReadResult LoadExportParams(const std::filesystem::path& iniPath, const std::string& section,
                                    TExportParams& params) {
    try {
        TIniFile ini(iniPath);
        ini.Load();
        TSectionReadResult result = ReadExportSection(ini, section, params, true);
        // The file is written back only when stale or broken items were deleted.
        if (result.Changed) ini.Save();
        return result;
    } catch (const std::exception& e) {
        throw EQuintelaError(LoadError(iniPath, e.what()));
    }
}

void SaveExportParams(const std::filesystem::path& iniPath, const std::string& section,
                      const TExportParams& params) {
    try {
        // Re-read first: the settings dialogs write other sections of the same file.
        TIniFile ini(iniPath);
        ini.Load();
        WriteExportSection(ini, section, params);
        ini.Save();
    } catch (const std::exception& e) {
        throw EQuintelaError(SaveError(iniPath, e.what()));
    }
}

TSectionReadResult LoadExportParamFile(const std::filesystem::path& file, const std::string& section,
                                       TExportParams& params) {
    try {
        if (!std::filesystem::exists(file)) throw EQuintelaError(Tx("Файл не найден."));
        TIniFile ini(file);
        ini.Load();
        std::string found = section;
        // A section that has no keys counts as missing.
        if (ini.SectionKeys(section).empty()) {
            const std::vector<std::string> sections = ini.Sections();
            const auto other = std::find_if(sections.begin(), sections.end(), [](const std::string& name) {
                // rfind with position 0 tests only whether the name starts with the prefix.
                return name.rfind(SectionPrefix, 0) == 0;
            });
            if (other == sections.end()) throw EQuintelaError(Tx("В файле нет параметров экспорта."));
            found = *other;
        }
        // Items deleted here are not saved back to the user's file, because this function never
        // calls Save.
        return ReadExportSection(ini, found, params, false);
    } catch (const std::exception& e) {
        throw EQuintelaError(LoadError(file, e.what()));
    }
}

void SaveExportParamFile(const std::filesystem::path& file, const std::string& section,
                         const TExportParams& params) {
    try {
        TIniFile ini(file);
        // The section name is the current list's, so LoadExportParamFile finds it directly when
        // the same list reads the file.
        WriteExportSection(ini, section, params);
        ini.Save();
    } catch (const std::exception& e) {
        throw EQuintelaError(SaveError(file, e.what()));
    }
}

}  // namespace quintela
