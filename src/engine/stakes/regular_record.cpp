#include "stakes/regular_record.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/draw_routines.h"
#include "core/text_forms.h"
#include "stakes/short_text.h"
#include "core/ui_texts.h"

namespace quintela {

const char* const RegularCaptions[RegularColumns] = {TX_NOOP("Комментарий"), TX_NOOP("Стартовая комбинация"), TX_NOOP("Шаг"),
                                                    TX_NOOP("Текущая комбинация"), TX_NOOP("Ставок")};

std::string RegularComment(const TTableStakeRecord& record) { return ShortTextOf(record.Comment, record.CommentLen); }

void SetRegularComment(TTableStakeRecord& record, std::string_view utf8) {
    StoreShortText(utf8, record.Comment, record.CommentLen);
}

std::string RegularCell(const TTableStakeRecord& record, int column) {
    switch (column) {
        case 0: return RegularComment(record);
        case 1: return CombToText(std::bit_cast<TCombRec>(record.Start));
        case 2: return std::to_string(record.Step);
        case 3: return CombToText(std::bit_cast<TCombRec>(record.Current));
        case 4: return std::to_string(record.Stakes);
        default: return {};
    }
}

void AdvanceRegular(TTableStakeRecord& record, const uint8_t (&drawBase)[NumsInDraw]) {
    uint8_t next[NumsInDraw];
    for (int i = 0; i < NumsInDraw; ++i) {
        const int base = record.LastDraw != 0 ? drawBase[i] : record.Current[i];
        next[i] = static_cast<uint8_t>(ShiftNumber(base, record.Step));
    }
    std::sort(std::begin(next), std::end(next));
    std::copy(std::begin(next), std::end(next), record.Current);
    ++record.Stakes;
}

}  // namespace quintela
