// The 8-byte key of a statistic value: four unsigned 16-bit parts P1..P4.
#pragma once
#include <cstdint>

namespace quintela {

#pragma pack(push, 1)
struct TStatKey {
    uint16_t P1 = 0;
    uint16_t P2 = 0;
    uint16_t P3 = 0;
    uint16_t P4 = 0;

    // A single 16-bit value in P1.
    static constexpr TStatKey Of(uint16_t p1) { return {p1, 0, 0, 0}; }
    // A 32-bit value in P1-P2 (low half in P1) and another in P3-P4.
    static constexpr TStatKey OfHalves(uint32_t half1, uint32_t half2 = 0) {
        return {static_cast<uint16_t>(half1), static_cast<uint16_t>(half1 >> 16),
                static_cast<uint16_t>(half2), static_cast<uint16_t>(half2 >> 16)};
    }

    // A single value low..high in P1, the other parts zero.
    constexpr bool IsSingleIn(uint16_t low, uint16_t high) const {
        return P1 >= low && P1 <= high && P2 == 0 && P3 == 0 && P4 == 0;
    }

    constexpr uint16_t Part(int part) const {  // part 1..4
        return part == 1 ? P1 : part == 2 ? P2 : part == 3 ? P3 : P4;
    }
    constexpr uint32_t Half1() const { return uint32_t(P1) | (uint32_t(P2) << 16); }
    constexpr uint32_t Half2() const { return uint32_t(P3) | (uint32_t(P4) << 16); }
    // Byte 1..8 of the key in memory order (little-endian parts).
    constexpr uint8_t Byte(int index) const {
        const uint16_t p = Part((index + 1) / 2);
        return static_cast<uint8_t>(index % 2 == 1 ? p : p >> 8);
    }
    // One integer whose unsigned order is the key order (P1, then P2, P3, P4).
    constexpr uint64_t Ordinal() const {
        return (uint64_t(P1) << 48) | (uint64_t(P2) << 32) | (uint64_t(P3) << 16) | uint64_t(P4);
    }
    static constexpr TStatKey FromOrdinal(uint64_t v) {
        return {static_cast<uint16_t>(v >> 48), static_cast<uint16_t>(v >> 32),
                static_cast<uint16_t>(v >> 16), static_cast<uint16_t>(v)};
    }

    constexpr bool operator==(const TStatKey&) const = default;
    constexpr bool operator<(const TStatKey& other) const { return Ordinal() < other.Ordinal(); }
};
#pragma pack(pop)
static_assert(sizeof(TStatKey) == 8);

}  // namespace quintela
