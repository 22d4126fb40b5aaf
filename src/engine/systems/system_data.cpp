#include "systems/system_data.h"

#include <algorithm>
#include <cctype>

#include "systems/system_block.h"

namespace quintela {

namespace {

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<TSystemDataFailure> CheckSystemData(const TSystemData& data) {
    using F = TSystemDataField;
    if (Blank(data.Title))
        return TSystemDataFailure{F::Title, "Название системы должно быть указано обязательно!"};
    if (data.Numbers < MinDialogSystemNumbers || data.Numbers > MaxSystemNumbers)
        return TSystemDataFailure{F::Numbers, "Указано недопустмое количество используемых чисел!"};
    if (data.Block < 0 || data.Block > MaxSystemBlock)
        return TSystemDataFailure{F::Block, "Указан недопустмый размер блока!"};
    if (Blank(data.Author))
        return TSystemDataFailure{F::Author, "Имя автора должно быть указано обязательно!"};
    if (Blank(data.Description))
        return TSystemDataFailure{F::Description, "Описание системы должно быть указано обязательно!"};
    if (Blank(data.ListText))
        return TSystemDataFailure{F::List, "Содержимое системы должно быть указано обязательно!"};
    return std::nullopt;
}

}  // namespace quintela
