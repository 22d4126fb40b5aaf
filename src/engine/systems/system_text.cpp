#include "systems/system_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// The block of a line, or nothing when the line is not five different positions 1..numbers.
std::optional<TSystemBlock> LineBlock(std::string_view line, int numbers) {
    const std::vector<std::string_view> words = SystemLineWords(line);
    if (words.size() != NumsInDraw) return std::nullopt;
    TSystemBlock block{};
    for (size_t j = 0; j < words.size(); ++j) {
        const std::optional<int> position = ParseInt(words[j]);
        if (!position || *position < 1 || *position > numbers) return std::nullopt;
        block[j] = static_cast<uint8_t>(*position);
        if (std::find(block.begin(), block.begin() + j, block[j]) != block.begin() + j) return std::nullopt;
    }
    return block;
}

}  // namespace

bool IsSystemSeparator(char c) {
    static constexpr std::string_view separators = " *+,-./:;=\\_|~";
    return separators.find(c) != std::string_view::npos;
}

std::vector<std::string_view> SystemLineWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSystemSeparator(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsSystemSeparator(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string SystemBlockText(const TSystemBlock& block) {
    std::string text;
    for (size_t j = 0; j < block.size(); ++j) {
        char word[8];
        std::snprintf(word, sizeof word, "%.2d", block[j]);
        if (j) text += ' ';
        text += word;
    }
    return text;
}

TSystemBlocks ParseSystemLines(const std::vector<std::string>& lines, int numbers,
                               const std::string& fileName) {
    TSystemBlocks blocks;
    blocks.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty()) continue;
        const std::optional<TSystemBlock> block = LineBlock(line, numbers);
        if (!block)
            throw EQuintelaError(Tx("Файл \"") + fileName + Tx("\", строка ") + std::to_string(i + 1) +
                                 Tx(": нужны пять разных позиций от 1 до ") + std::to_string(numbers) +
                                 Tx(", а не \"") + line + "\".");
        blocks.push_back(*block);
    }
    if (blocks.empty()) throw EQuintelaError(Tx("Файл \"") + fileName + Tx("\" не содержит ни одной комбинации."));
    return blocks;
}

}  // namespace quintela
