#include "archive/draws_csv.h"

#include "archive/draws_archive.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"

namespace quintela {

namespace {

constexpr size_t FieldsWithNumber = 1 + 1 + NumsInDraw + ExtrasInDraw;
constexpr size_t FieldsWithoutNumber = FieldsWithNumber - 1;

bool IsBlank(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 1 && u <= ' ';
}

std::string QuoteField(std::string_view text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

bool ReadByte(std::string_view field, uint8_t& out) {
    const int value = ParseIntOrZero(field);
    if (value < 0 || value > 255) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

}  // namespace

std::vector<std::string> SplitDelimitedText(std::string_view line, char delimiter, char quote) {
    std::vector<std::string> fields;
    size_t p = 0;
    const size_t n = line.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(line[p])) ++p;
    };
    skipBlanks();
    while (p < n && line[p] != '\0') {
        std::string field;
        if (line[p] == quote) {
            ++p;
            while (p < n) {
                if (line[p] == quote) {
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
            const size_t start = p;
            while (p < n && !IsBlank(line[p]) && line[p] != '\0' && line[p] != delimiter) ++p;
            field.assign(line.substr(start, p - start));
        }
        fields.push_back(std::move(field));
        skipBlanks();
        if (p < n && line[p] == delimiter) {
            if (p + 1 == n) fields.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return fields;
}

std::string DrawToCsvLine(const TDrawRec& draw) {
    std::string line = std::to_string(draw.Number) + ";" + QuoteField(DrawDateText(draw), '"');
    for (uint8_t n : draw.Nums) line += ";" + std::to_string(n);
    for (uint8_t e : draw.Extras) line += ";" + std::to_string(e);
    return line;
}

std::optional<TDrawRec> CsvLineToDraw(std::string_view line, int numberIfMissing) {
    const auto fields = SplitDelimitedText(line);
    size_t f = 0;
    TDrawRec draw;
    if (fields.size() == FieldsWithNumber) {
        draw.Number = ParseIntOrZero(fields[f++]);
    } else if (fields.size() == FieldsWithoutNumber) {
        draw.Number = numberIfMissing;
    } else {
        return std::nullopt;
    }
    SetDrawDateText(draw, fields[f++]);
    for (uint8_t& n : draw.Nums)
        if (!ReadByte(fields[f++], n)) return std::nullopt;
    for (uint8_t& e : draw.Extras)
        if (!ReadByte(fields[f++], e)) return std::nullopt;
    return draw;
}

int ImportDrawsCsv(TDrawsArchive& archive, const std::filesystem::path& file) {
    TBusyScope busy(archive.Busy(), archive.Port(), ImportStatusText(file));
    const std::vector<std::string> lines = ReadTextFileLines(file.string());
    int added = 0;
    for (const std::string& line : lines) {
        if (Trim(line).empty()) continue;
        const auto draw = CsvLineToDraw(line, archive.Count() + 1);
        if (!draw || draw->Number <= 0 || archive.FindDrawIndex(draw->Number) >= 0) continue;
        archive.AppendDraw(*draw);
        ++added;
    }
    archive.SaveDrawsFile();
    return added;
}

void ExportDrawsCsv(const TDrawsArchive& archive, const std::filesystem::path& file) {
    TBusyScope busy(archive.Busy(), archive.Port(), ExportStatusText(file));
    std::vector<std::string> lines;
    lines.reserve(archive.Draws().size());
    for (const TDrawRec& draw : archive.Draws()) lines.push_back(DrawToCsvLine(draw));
    WriteTextFileLines(file.string(), lines);
}

std::string ImportStatusText(const std::filesystem::path& file) {
    return "Импорт тиражей из файла \"" + file.string() + "\"...";
}

std::string ExportStatusText(const std::filesystem::path& file) {
    return "Экспорт тиражей в файл \"" + file.string() + "\"...";
}

}  // namespace quintela
