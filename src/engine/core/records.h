// Fixed-layout records shared by every subsystem; the same bytes go to the binary files.
#pragma once
#include <cstdint>
#include <vector>

#include "core/game.h"

namespace quintela {

#pragma pack(push, 1)

struct TDrawRec {
    int32_t Number = 0;               // lottery draw number
    uint8_t Nums[NumsInDraw] = {};    // drawn order, not sorted
    uint8_t Extras[ExtrasInDraw] = {};
    uint8_t DateLen = 0;              // length-prefixed "dd/mm/yyyy" or empty
    char Date[10] = {};
    uint8_t Reserved[2] = {};
};
static_assert(sizeof(TDrawRec) == 24);

struct TCombRec {
    uint8_t Nums[NumsInDraw] = {};
    bool operator==(const TCombRec&) const = default;
};
static_assert(sizeof(TCombRec) == 5);

struct TNumberSet {
    int32_t Count = 0;  // 0..8
    uint8_t Nums[8] = {};
};
static_assert(sizeof(TNumberSet) == 12);

struct TStatSimple {
    int32_t Value = 0;
    int32_t Count = 0;
};
static_assert(sizeof(TStatSimple) == 8);

struct TLastValue {
    int32_t LastDraw = 0;
    int32_t Zero = 0;
    int16_t Key[4] = {};
};
static_assert(sizeof(TLastValue) == 16);

#pragma pack(pop)

using TDrawsArray = std::vector<TDrawRec>;
using TCombsArray = std::vector<TCombRec>;
using TByteArray = std::vector<uint8_t>;
using TIntArray = std::vector<int32_t>;
using TStatSimpleArray = std::vector<TStatSimple>;
using TLastValueArray = std::vector<TLastValue>;

}  // namespace quintela
