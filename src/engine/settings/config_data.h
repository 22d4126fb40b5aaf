// The analysis parameters: the in-memory form of the GLOBAL, STAKES and CDL sections.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace quintela {

// Money: signed fixed-point with four decimals (value x 10000).
using TMoney = int64_t;
constexpr TMoney MoneyScale = 10000;

struct TProfitEntry {
    uint8_t Overlap = 0;  // matched main numbers
    TMoney Prize = 0;
    bool operator==(const TProfitEntry&) const = default;
};

// Weight coefficients of the statistics view's "Вес" column.
struct TCDLCoefficients {
    long double Count = 0;
    long double Deviation = -1;
    long double Level = 1;
    bool UsePercents = false;
    bool UseAbsValues = false;
    bool operator==(const TCDLCoefficients&) const = default;
};

struct TConfigData {
    int32_t MatrixCols = 5;
    int32_t ChannelSize = 5;
    TMoney Cost = 0;
    int32_t MaxStake = 5;
    std::vector<TProfitEntry> Profits;
    TCDLCoefficients CDL;
    std::array<uint8_t, 50> Segments = FilledSegments();  // entry i = segment of number i + 1

    bool operator==(const TConfigData&) const = default;

private:
    static std::array<uint8_t, 50> FilledSegments() {
        std::array<uint8_t, 50> s{};
        s.fill(1);
        return s;
    }
};

}  // namespace quintela
