// Draws CSV files: one draw per line, fields separated by ";", no header line.
// Written form: number;"dd/mm/yyyy";n1;n2;n3;n4;n5;e1;e2. Read forms: that, or the same
// without the number (the draw then gets the number archive size + 1).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace quintela {

class TDrawsArchive;

// Delimited-text splitting: leading spaces and control characters are skipped; a field that
// starts with the quote runs to the closing quote (a doubled quote inside stands for one);
// an unquoted field ends at the delimiter or at any space or control character; ";;" gives
// an empty field and a delimiter at the very end adds an empty last field.
std::vector<std::string> SplitDelimitedText(std::string_view line, char delimiter = ';', char quote = '"');

// The written form of one draw.
std::string DrawToCsvLine(const TDrawRec& draw);
// A record from a 9-field or 8-field line (numberIfMissing for the 8-field form); nothing for
// any other field count or a number that does not fit its byte.
std::optional<TDrawRec> CsvLineToDraw(std::string_view line, int numberIfMissing);

// Appends the draws of the file whose numbers (above 0) are not yet in the archive, in file
// order, then saves the archive. Returns the number of draws added. A file that cannot be
// read throws EQuintelaError and adds nothing.
int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file);
// Writes the whole archive, oldest first, replacing the file. Throws EQuintelaError.
void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file);

// Status texts of the two commands.
std::string ImportStatusText(const std::filesystem::path& file);
std::string ExportStatusText(const std::filesystem::path& file);

}  // namespace quintela
