#include "systems/system_list_normaliser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/errors.h"
#include "core/game.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "systems/system_text.h"
#include "core/ui_texts.h"

namespace quintela {

TNormalisedSystemList NormaliseSystemList(const std::vector<std::string>& lines) {
    TNormalisedSystemList result;
    std::vector<std::string> kept;  // last line first
    int smallest = 255, largest = 0;
    for (size_t i = lines.size(); i-- > 0;) {
        const std::string line = Trim(lines[i]);
        const std::vector<std::string_view> words = SystemLineWords(line);
        if (words.size() != NumsInDraw) continue;
        std::string text;
        for (const std::string_view word : words) {
            const std::optional<int> value = ParseInt(word);
            if (!value)
                throw EQuintelaError(Tx("Строка ") + std::to_string(i + 1) + Tx(" списка комбинаций: \"") +
                                     std::string(word) + Tx("\" не является целым числом."));
            const int asByte = static_cast<uint8_t>(*value);
            smallest = std::min(smallest, asByte);
            largest = std::max(largest, asByte);
            char number[16];
            std::snprintf(number, sizeof number, "%.2d", *value);
            if (!text.empty()) text += ' ';
            text += number;
        }
        kept.push_back(std::move(text));
    }
    result.Lines.assign(kept.rbegin(), kept.rend());
    result.Combinations = static_cast<int>(result.Lines.size());
    result.Numbers = result.Lines.empty() ? 0 : largest - smallest + 1;
    return result;
}

}  // namespace quintela
