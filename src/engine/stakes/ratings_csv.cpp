#include "stakes/ratings_csv.h"

#include "settings/config_edit.h"
#include "stakes/rating_cells.h"

namespace quintela {

namespace {

bool LooksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    switch (text.front()) {
        case '=':
        case '+':
        case '-':
        case '@':
        case '\t':
        case '\r':
            return true;
        default:
            return false;
    }
}

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
    return line;
}

}  // namespace

std::string CsvTextField(std::string_view text) {
    std::string field = "\"";
    if (LooksLikeFormula(text)) field += '\'';
    for (char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + "\"";
}

std::vector<std::string> RatingsCsvLines(const TRatingsArray& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size() + 1);
    std::vector<std::string> header;
    for (int column = 0; column < RatingColumnCount; ++column)
        header.push_back(CsvTextField(RatingColumnFileCaption(column)));
    out.push_back(JoinFields(header));
    for (const TRatingRecord& line : lines) {
        std::vector<std::string> fields = {
            CsvTextField(RatingComment(line)), std::to_string(line.Stakes), std::to_string(line.Matched),
            RatingAverageText(line),           MoneyText(line.Profit),      RatingAverageProfitText(line)};
        for (uint32_t count : line.Histogram) fields.push_back(std::to_string(count));
        out.push_back(JoinFields(fields));
    }
    return out;
}

}  // namespace quintela
