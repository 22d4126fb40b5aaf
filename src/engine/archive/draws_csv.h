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
// The same into a vector that is reused from line to line.
void SplitDelimitedTextInto(std::string_view line, std::vector<std::string>& fields, char delimiter,
                            char quote);

// The written form of one draw.
std::string DrawToCsvLine(const TDrawRec& draw);

// Why a line gives no record.
enum class TCsvLineFault { None, FieldCount, ByteRange };
// A record from a 9-field or 8-field line (numberIfMissing for the 8-field form); nothing for
// any other field count or a number that does not fit its byte, with the reason in fault.
std::optional<TDrawRec> CsvLineToDraw(std::string_view line, int numberIfMissing,
                                      TCsvLineFault* fault = nullptr);

// What an import did with the lines of its file; blank lines count nowhere.
struct TCsvImportResult {
    int Added = 0;
    int AlreadyInArchive = 0;  // the draw number is in the archive (or earlier in the file)
    int WrongFieldCount = 0;
    int ValueOutOfRange = 0;    // a number field outside 0..255
    int NumberNotPositive = 0;  // draw number 0, negative or not a number
    int NumberTooLarge = 0;     // a draw number that no next draw could follow
    bool Saved = false;         // the archive file was written (false: the error was shown)
    int Skipped() const {
        return AlreadyInArchive + WrongFieldCount + ValueOutOfRange + NumberNotPositive + NumberTooLarge;
    }
};

// Appends the draws of the file whose numbers (above 0) are not yet in the archive, in file
// order, then saves the archive. A UTF-8 byte-order mark at the start is skipped. Lines that
// were skipped are reported through the user port (ImportSkipReport). A file that cannot be
// read throws EQuintelaError and adds nothing.
TCsvImportResult ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file);
// "Пропущено строк: N" with the count of each reason; empty when no line was skipped.
std::string ImportSkipReport(const TCsvImportResult& result);
// Writes the whole archive, oldest first, replacing the file. Throws EQuintelaError.
void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file);

// Status texts of the two commands.
std::string ImportStatusText(const std::filesystem::path& file);
std::string ExportStatusText(const std::filesystem::path& file);

}  // namespace quintela
