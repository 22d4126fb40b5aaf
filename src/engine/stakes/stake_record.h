// One record of the stakes file Quintela_5r50.lsk: the same 312 bytes in memory and on disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

namespace quintela {

enum TStakeKind : uint8_t {
    StakeKindNone = 0,  // separator row
    StakeKindManual = 1,
    StakeKindRegular = 2,
    StakeKindScenario = 3,
    StakeKindSystem = 4,
};

constexpr uint8_t StakeRecordVersion = 2;

#pragma pack(push, 1)
struct TStakeRecord {
    uint8_t Version = 0;
    uint8_t Kind = 0;
    uint8_t Reserved1[2] = {};
    int32_t Draw = 0;  // -1 in a separator; any value <= 0 is a row without a stake
    uint8_t Checked = 0;
    uint8_t Reserved2[3] = {};
    int32_t Selection = 0;              // size of the working combination list when the stake was made
    TNumberSet Numbers;                 // ascending
    uint8_t DrawNums[NumsInDraw] = {};  // as stored in the draw record; zero until checked
    uint8_t Reserved3[3] = {};
    TNumberSet Matched;      // ascending; Count -1 until checked
    int64_t Profit = 0;      // money x 10000: minus the cost until checked, then cost + prize
    uint8_t CommentLen = 0;  // code page 1251
    char Comment[255] = {};
};
#pragma pack(pop)

constexpr size_t StakeRecordSize = 312;
static_assert(sizeof(TStakeRecord) == StakeRecordSize);
static_assert(offsetof(TStakeRecord, Kind) == 1);
static_assert(offsetof(TStakeRecord, Draw) == 4);
static_assert(offsetof(TStakeRecord, Checked) == 8);
static_assert(offsetof(TStakeRecord, Selection) == 12);
static_assert(offsetof(TStakeRecord, Numbers) == 16);
static_assert(offsetof(TStakeRecord, DrawNums) == 28);
static_assert(offsetof(TStakeRecord, Matched) == 36);
static_assert(offsetof(TStakeRecord, Profit) == 48);
static_assert(offsetof(TStakeRecord, CommentLen) == 56);

// "Вручную", "Регуляр", "Сценарий", "Система"; empty for separators and unknown kinds.
std::string StakeKindText(uint8_t kind);

TStakeRecord MakeSeparatorRecord();
// A new, unchecked stake: numbers sorted, match count -1, profit = -cost.
TStakeRecord MakeStakeRecord(TStakeKind kind, int32_t draw, const TNumberSet& numbers, int32_t selection,
                             int64_t cost, std::string_view commentUtf8);

inline bool IsStakeRow(const TStakeRecord& record) { return record.Draw > 0; }

// The comment as UTF-8; storing cuts the converted text to 255 bytes.
std::string StakeComment(const TStakeRecord& record);
void SetStakeComment(TStakeRecord& record, std::string_view utf8);

}  // namespace quintela
