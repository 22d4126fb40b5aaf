// A set of byte values (0..255) as four 64-bit words, the form the combination kernels
// read: numbers of the game lie in the first word.
#pragma once
#include <array>
#include <cstdint>

namespace quintela {

struct TByteSet {
    std::array<uint64_t, 4> Words{};

    constexpr bool Test(uint8_t v) const { return (Words[v >> 6] >> (v & 63)) & 1; }
    constexpr void Set(uint8_t v) { Words[v >> 6] |= uint64_t{1} << (v & 63); }
    constexpr bool Empty() const { return (Words[0] | Words[1] | Words[2] | Words[3]) == 0; }
    constexpr bool operator==(const TByteSet&) const = default;

    // The values v for which has(v) is true.
    template <typename THas>
    static constexpr TByteSet Where(THas has) {
        TByteSet set;
        for (int v = 0; v < 256; ++v)
            if (has(static_cast<uint8_t>(v))) set.Set(static_cast<uint8_t>(v));
        return set;
    }
};

}  // namespace quintela
