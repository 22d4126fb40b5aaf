#include "systems/system_data.h"

#include <algorithm>
#include <cctype>

#include "systems/system_block.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<TSystemDataFailure> CheckSystemData(const TSystemData& data) {
    using F = TSystemDataField;
    if (Blank(data.Title))
        return TSystemDataFailure{F::Title, Tx("Название системы должно быть указано обязательно!")};
    if (data.Numbers < MinDialogSystemNumbers || data.Numbers > MaxSystemNumbers)
        return TSystemDataFailure{F::Numbers, Tx("Указано недопустмое количество используемых чисел!")};
    if (data.Block < 0 || data.Block > MaxSystemBlock)
        return TSystemDataFailure{F::Block, Tx("Указан недопустмый размер блока!")};
    if (Blank(data.Author))
        return TSystemDataFailure{F::Author, Tx("Имя автора должно быть указано обязательно!")};
    if (Blank(data.Description))
        return TSystemDataFailure{F::Description, Tx("Описание системы должно быть указано обязательно!")};
    if (Blank(data.ListText))
        return TSystemDataFailure{F::List, Tx("Содержимое системы должно быть указано обязательно!")};
    return std::nullopt;
}

}  // namespace quintela
