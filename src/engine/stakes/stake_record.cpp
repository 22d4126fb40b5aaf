#include "stakes/stake_record.h"

#include <algorithm>
#include <cstring>

#include "core/draw_routines.h"
#include "core/text_encoding.h"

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

std::string StakeComment(const TStakeRecord& record) {
    return Cp1251ToUtf8(std::string_view(record.Comment, record.CommentLen));
}

void SetStakeComment(TStakeRecord& record, std::string_view utf8) {
    const std::string bytes = Utf8ToCp1251(utf8);
    const size_t length = std::min(bytes.size(), sizeof record.Comment);
    std::memset(record.Comment, 0, sizeof record.Comment);
    std::memcpy(record.Comment, bytes.data(), length);
    record.CommentLen = static_cast<uint8_t>(length);
}

}  // namespace quintela
