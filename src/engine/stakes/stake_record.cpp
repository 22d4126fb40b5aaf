#include "stakes/stake_record.h"

#include <algorithm>
#include <cstring>

#include "core/draw_routines.h"
#include "stakes/short_text.h"

namespace quintela {

std::string StakeKindText(uint8_t kind) {
    switch (kind) {
        case StakeKindManual:
            return "Вручную";
        case StakeKindRegular:
            return "Регуляр";
        case StakeKindScenario:
            return "Сценарий";
        case StakeKindSystem:
            return "Система";
        default:
            return {};
    }
}

TStakeRecord MakeSeparatorRecord() {
    TStakeRecord record;
    record.Version = StakeRecordVersion;
    record.Kind = StakeKindNone;
    record.Draw = -1;
    record.Matched.Count = -1;
    return record;
}

TStakeRecord MakeStakeRecord(TStakeKind kind, int32_t draw, const TNumberSet& numbers, int32_t selection,
                             int64_t cost, std::string_view commentUtf8) {
    TStakeRecord record;
    record.Version = StakeRecordVersion;
    record.Kind = kind;
    record.Draw = draw;
    record.Selection = selection;
    record.Numbers = numbers;
    SortNumberSet(record.Numbers);
    record.Matched.Count = -1;
    record.Profit = -cost;
    SetStakeComment(record, commentUtf8);
    return record;
}

std::string StakeComment(const TStakeRecord& record) { return ShortTextOf(record.Comment, record.CommentLen); }

void SetStakeComment(TStakeRecord& record, std::string_view utf8) {
    StoreShortText(utf8, record.Comment, record.CommentLen);
}

}  // namespace quintela
