/*
 * Maps a saved mode value to a generation mode, cuts the mode parameter to
 * GenerateParameterMaxLength characters, and reads a set of chosen numbers from it. The captions
 * table is indexed by TGenerateMode, so its entries must stay in the enum's order.
 */
#include "combs/generate_settings.h"

#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

const std::array<const char*, GenerateModeCount> GenerateModeCaptions = {
    TX_NOOP("Полный список (все возможные для данного лото варианты)"),
    TX_NOOP("Мои числа - должно присутствовать любое из указанных"),
    TX_NOOP("Мои числа - комбинации только из списка указанных"),
    TX_NOOP("Мои числа - исключить комбинации с любым из указанных"),
    TX_NOOP("Загрузить список из заранее подготовленного CSV-файла"),
};

TGenerateMode EffectiveGenerateMode(int savedMode) {
    return savedMode >= 0 && savedMode < GenerateModeCount ? static_cast<TGenerateMode>(savedMode)
                                                           : GenerateFull;
}

std::string CutGenerateParameter(std::string_view text) {
    // Count characters, not bytes: UTF-8 continuation bytes do not start a character.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The cut falls at byte i, where character 256 starts, so a multi-byte character is never
        // split. For example, 256 two-byte characters keep their first 510 bytes.
        if (++characters > GenerateParameterMaxLength) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

TChosenNumbers ParseChosenNumbers(std::string_view parameter) {
    TChosenNumbers chosen;
    size_t start = 0;
    while (true) {
        // Each pass reads the word from start to the next ',' or ';'. When none is left, npos
        // makes substr take the rest of the text.
        const size_t end = parameter.find_first_of(",;", start);
        const int value =
            ParseIntOrZero(Trim(parameter.substr(start, end == std::string_view::npos ? end : end - start)));
        // Values outside 0..255 are dropped instead of set, so bitset::set never throws
        // out_of_range.
        if (value >= 0 && value < int(chosen.size())) chosen.set(size_t(value));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return chosen;
}

}  // namespace quintela
