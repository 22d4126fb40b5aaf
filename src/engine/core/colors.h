// Plain RGB colour values; the GUI turns them into its own colour type.
#pragma once
#include <cstdint>

namespace quintela {

struct TRgb {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;

    constexpr uint32_t Value() const { return (uint32_t(R) << 16) | (uint32_t(G) << 8) | B; }
    constexpr bool operator==(const TRgb&) const = default;
};

constexpr TRgb RgbWhite{0xFF, 0xFF, 0xFF};
constexpr TRgb RgbRed{0xFF, 0x00, 0x00};
// Background of the current draw's row in the draws list.
constexpr TRgb RgbCurrentDraw{0xFF, 0xAA, 0xAA};

}  // namespace quintela
