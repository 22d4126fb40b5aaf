/*
 * Reads and writes the archive's draws as semicolon-separated lines. Importing splits each line
 * into a vector of fields that is reused from line to line. FieldsToDraw turns the fields into a
 * record, and the draw number is then checked against a hash set seeded from the archive. Every
 * non-blank line lands in exactly one counter of TCsvImportResult. The archive is saved once after
 * the last line, and a skip report is shown only when some line was rejected. Exporting writes one
 * DrawToCsvLine per draw, in archive order, and both commands hold a busy scope while they run.
 */
#include "archive/draws_csv.h"

#include "archive/draws_archive.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/key_hash_set.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "support/atomic_file.h"
#include "support/text_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// The number and the date come first, then every main number and extra; the form without the
// number has one field less. The skip report's "8 and 9" match these counts for five numbers and
// two extras.
constexpr size_t FieldsWithNumber = 1 + 1 + NumsInDraw + ExtrasInDraw;
constexpr size_t FieldsWithoutNumber = FieldsWithNumber - 1;

// Bytes 1 to 32 are blank. NUL is not, because the splitter treats it as the end of the line.
// Bytes from 128 up (UTF-8 text) are not blank either, because of the unsigned cast.
bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

// Encloses the text in the quote and doubles each quote inside it, so the splitter's quoted-field
// rule gives the text back: a"b becomes "a""b".
std::string QuoteField(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

// True for an empty line or one made only of bytes up to the space, NUL included; ImportDrawsCsv
// drops such lines before splitting, so they count in no result field.
bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

// Accepts whatever ParseIntOrZero yields when it lies in 0..255; outside that range it returns
// false and leaves out as it was.
bool ReadByte(std::string_view field, uint8_t& out) {
    const int value = ParseIntOrZero(field);
    if (value < 0 || value > 255) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

}  // namespace

void SplitDelimitedTextInto(std::string_view line, std::vector<std::string>& fields, char delimiter,
                            char quote) {
    // The strings of a reused vector keep their room, so a file of short fields is split
    // without allocating.
    size_t used = 0;
    // Hands out the next slot of the vector, appending only when every existing slot is in use.
    // used counts the fields of this line, so the final resize drops slots left over from a longer
    // earlier line.
    auto next = [&fields, &used]() -> std::string& {
        if (used == fields.size()) fields.emplace_back();
        std::string& field = fields[used++];
        field.clear();
        return field;
    };
    size_t p = 0;
    const size_t n = line.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(line[p])) ++p;
    };
    skipBlanks();
    // A NUL byte ends the line just as its real end does.
    while (p < n && line[p] != '\0') {
        std::string& field = next();
        // A quoted field runs to the first quote that is not doubled; with no closing quote it
        // takes the rest of the line.
        if (line[p] == quote) {
            ++p;
            while (p < n) {
                if (line[p] == quote) {
                    // A doubled quote inside stands for one quote: "a""b" gives a"b.
                    if (p + 1 < n && line[p + 1] == quote) {
                        field += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += line[p++];
            }
        } else {
            // An unquoted field stops at a blank, a NUL or the delimiter, so "1 2" yields two
            // fields, "1" and "2", with no delimiter between them.
            const size_t start = p;
            while (p < n && !IsBlank(line[p]) && line[p] != '\0' && line[p] != delimiter) ++p;
            field.assign(line.substr(start, p - start));
        }
        skipBlanks();
        if (p < n && line[p] == delimiter) {
            // When the delimiter is the last byte, the empty last field is made here because the
            // loop ends before it would make one: "a;" gives "a" and "".
            if (p + 1 == n) next();
            ++p;
            skipBlanks();
        }
    }
    fields.resize(used);
}

// The same split into a fresh vector, for a single line.
std::vector<std::string> SplitDelimitedText(std::string_view line, char delimiter, char quote) {
    std::vector<std::string> fields;
    SplitDelimitedTextInto(line, fields, delimiter, quote);
    return fields;
}

std::string DrawToCsvLine(const TDrawRec& draw) {
    std::string line = std::to_string(draw.Number) + ";" + QuoteField(DrawDateText(draw), '"');
    // The uint8_t values reach to_string promoted to int, so they are written as decimal numbers,
    // not as characters. The date is the only quoted field, and CsvLineToDraw reads the line back
    // in the form with the number.
    for (uint8_t n : draw.Nums) line += ";" + std::to_string(n);
    for (uint8_t e : draw.Extras) line += ";" + std::to_string(e);
    return line;
}

namespace {

// The field count picks the form: with the number first, or without it, in which case
// numberIfMissing is used. f walks the fields in order, and the first main number or extra outside
// 0..255 ends the parse with ByteRange. The draw number's own range is not checked here;
// ImportDrawsCsv does that.
std::optional<TDrawRec> FieldsToDraw(const std::vector<std::string>& fields, int numberIfMissing,
                                     TCsvLineFault* fault) {
    auto fail = [fault](TCsvLineFault why) {
        if (fault) *fault = why;
        return std::nullopt;
    };
    // Set before any test so that a caller sees None after a success.
    if (fault) *fault = TCsvLineFault::None;
    size_t f = 0;
    TDrawRec draw;
    if (fields.size() == FieldsWithNumber) {
        draw.Number = ParseIntOrZero(fields[f++]);
    } else if (fields.size() == FieldsWithoutNumber) {
        draw.Number = numberIfMissing;
    } else {
        return fail(TCsvLineFault::FieldCount);
    }
    // The date text goes into the record as it stands; this routine does not check it.
    SetDrawDateText(draw, fields[f++]);
    for (uint8_t& n : draw.Nums)
        if (!ReadByte(fields[f++], n)) return fail(TCsvLineFault::ByteRange);
    for (uint8_t& e : draw.Extras)
        if (!ReadByte(fields[f++], e)) return fail(TCsvLineFault::ByteRange);
    return draw;
}

}  // namespace

// Splits with the default ';' and '"', as the written form uses.
std::optional<TDrawRec> CsvLineToDraw(std::string_view line, int numberIfMissing, TCsvLineFault* fault) {
    return FieldsToDraw(SplitDelimitedText(line), numberIfMissing, fault);
}

TCsvImportResult ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file) {
    // The busy scope covers reading, parsing and saving, and it ends when the function returns or
    // throws.
    TBusyScope busy(archive.Busy(), archive.Port(), ImportStatusText(file));
    const std::string text = DecodeTextFile(ReadWholeFile(file));

    // The numbers already present, so that each look-up is constant time however long the file.
    TKeyHashSet<int32_t> present;
    // Reserves room for the archive's numbers plus a guess of one new draw per 32 bytes of file
    // text, so the set seldom grows while lines are added.
    present.Reserve(archive.Draws().size() + text.size() / 32);
    for (const TDrawRec& draw : archive.Draws()) present.Insert(draw.Number);

    TCsvImportResult result;
    std::vector<std::string> fields;
    ForEachLine(text, [&](std::string_view line) {
        if (IsBlankLine(line)) return;
        SplitDelimitedTextInto(line, fields, ';', '"');
        TCsvLineFault fault;
        // The number for a line without one is taken anew for each line, after the previous line's
        // append, so the archive count at that moment decides it.
        const auto draw = FieldsToDraw(fields, archive.Count() + 1, &fault);
        // A failed parse is counted by its fault: FieldCount, or else ByteRange.
        if (!draw) {
            ++(fault == TCsvLineFault::FieldCount ? result.WrongFieldCount : result.ValueOutOfRange);
        } else if (draw->Number <= 0) {
            ++result.NumberNotPositive;
        } else if (draw->Number > MaxDrawNumber) {
            ++result.NumberTooLarge;
        } else if (!present.Insert(draw->Number)) {
            ++result.AlreadyInArchive;
        } else {
            archive.AppendDraw(*draw);
            ++result.Added;
        }
    });
    // The archive is saved once, after all lines, even when Added is 0.
    result.Saved = archive.SaveDrawsFile();
    if (result.Skipped() > 0) archive.Port().ShowMessage(TMessageKind::Information, ImportSkipReport(result));
    return result;
}

// After the total, each reason with a nonzero count adds its own "\r"-separated line. For 2
// duplicates and 1 line of wrong length, the text holds the total 3 and those two reasons.
std::string ImportSkipReport(const TCsvImportResult& result) {
    if (result.Skipped() == 0) return {};
    std::string text = Tx("Пропущено строк: ") + std::to_string(result.Skipped());
    auto reason = [&text](int count, const std::string& why) {
        if (count > 0) text += "\r" + why + ": " + std::to_string(count);
    };
    reason(result.AlreadyInArchive, Tx("тираж с таким номером уже есть в архиве"));
    reason(result.WrongFieldCount, Tx("число полей не 8 и не 9"));
    reason(result.ValueOutOfRange, Tx("число вне пределов 0..255"));
    reason(result.NumberNotPositive, Tx("номер тиража не больше 0 или не число"));
    reason(result.NumberTooLarge, Tx("номер тиража больше ") + std::to_string(MaxDrawNumber));
    return text;
}

// Writes one line per draw in archive order, with the vector sized up front; WriteTextFileLines
// receives the whole list at once.
void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file) {
    TBusyScope busy(archive.Busy(), archive.Port(), ExportStatusText(file));
    std::vector<std::string> lines;
    lines.reserve(archive.Draws().size());
    for (const TDrawRec& draw : archive.Draws()) lines.push_back(DrawToCsvLine(draw));
    WriteTextFileLines(file.string(), lines);
}

// The file path appears in double quotes after the translated prefix; ExportStatusText follows the
// same pattern.
std::string ImportStatusText(const std::filesystem::path& file) {
    return Tx("Импорт тиражей из файла \"") + file.string() + "\"...";
}

std::string ExportStatusText(const std::filesystem::path& file) {
    return Tx("Экспорт тиражей в файл \"") + file.string() + "\"...";
}

}  // namespace quintela
