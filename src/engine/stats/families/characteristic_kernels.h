// The characteristic number of numbers taken in the order given: what remains of them after
// repeated absolute differences of neighbours, and its block kernels. Any byte values may
// come in.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/records.h"
#include "stats/families/measure_kernels.h"

namespace quintela {

// What the last two values x, y of the differences give, with d = |y - x|.
enum class TVarnelMode : uint8_t {
    Difference = 0,    // d
    SumWhenClose = 1,  // x + y when d < 2, else d
    Dynamic = 2,       // x + y when d = 0, the two values 1 and x + y when d = 1, else d
};

struct TCharacteristicNumber {
    std::array<uint16_t, 2> Values{};
    int Count = 0;  // 1, or 2 for the two values of the dynamic mode
    constexpr bool operator==(const TCharacteristicNumber&) const = default;
};

// The characteristic number of the first `count` numbers (at most five; fewer than two
// leave no difference and give 0). Differences of bytes are at most 255, so x + y is at
// most 510.
constexpr TCharacteristicNumber CharacteristicNumber(const uint8_t* numbers, int count, TVarnelMode mode) {
    if (count < 2) return {{0, 0}, 1};
    if (count > NumsInDraw) count = NumsInDraw;
    std::array<int, NumsInDraw> values{};
    for (int i = 0; i < count; ++i) values[i] = numbers[i];
    for (int m = count; m > 2; --m)
        for (int i = 0; i + 1 < m; ++i)
            values[i] = values[i + 1] > values[i] ? values[i + 1] - values[i] : values[i] - values[i + 1];
    const int x = values[0], y = values[1];
    const auto d = static_cast<uint16_t>(x > y ? x - y : y - x);
    const auto sum = static_cast<uint16_t>(x + y);
    switch (mode) {
        case TVarnelMode::Difference:
            return {{d, 0}, 1};
        case TVarnelMode::SumWhenClose:
            return {{d < 2 ? sum : d, 0}, 1};
        case TVarnelMode::Dynamic:
            if (d == 1) return {{1, sum}, 2};
            return {{d == 0 ? sum : d, 0}, 1};
    }
    return {{d, 0}, 1};
}

inline constexpr uint16_t MaxCharacteristicValue = 2 * 255;
using TCharacteristicCounts = TMeasureCounts<MaxCharacteristicValue + 1>;
using TCharacteristicAnswers = TMeasureAnswers<MaxCharacteristicValue + 1>;

// The first value of the characteristic number of five numbers in a mode as a measure
// (measured_stat.h); the kernels are there for the modes Difference and SumWhenClose.
template <TVarnelMode Mode>
struct TCharacteristicMeasure {
    static constexpr size_t Limit = MaxCharacteristicValue + 1;
    static int Of(const uint8_t* nums) { return CharacteristicNumber(nums, NumsInDraw, Mode).Values[0]; }
    static void Count(std::span<const TCombRec> combs, TCharacteristicCounts& counts);
    static void Match(const TCharacteristicAnswers& answers, const TCombRec* combs, size_t count,
                      uint8_t* flags);
};

}  // namespace quintela
