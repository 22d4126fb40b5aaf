// The elements the serial and period families follow from draw to draw: the numbers
// themselves, their channels or their segments. A kind answers the element of every byte
// value through one table, so a number outside the game, or one the settings give no class,
// has none (0).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/byte_set.h"
#include "core/records.h"
#include "stats/stat_key.h"

namespace quintela {

class TStatList;

struct TElementKind {
    std::array<uint8_t, 256> Of{};  // element of each byte value, 1..50; 0 = none
    int First = 1;                  // the elements examined, both included (within 1..50)
    int Last = 0;
    bool TwoDigits = false;  // channels are written "03"

    // Bit e for every element of the draw's main numbers.
    uint64_t ElementsOf(const TDrawRec& draw) const {
        uint64_t elements = 0;
        for (uint8_t n : draw.Nums)
            if (Of[n] != 0) elements |= uint64_t{1} << Of[n];
        return elements;
    }
    // Whether one of five numbers has an element with its bit set in `elements`.
    bool AnyNumberWithElementIn(const uint8_t* nums, uint64_t elements) const {
        for (int j = 0; j < NumsInDraw; ++j)
            if (Of[nums[j]] != 0 && ((elements >> Of[nums[j]]) & 1) != 0) return true;
        return false;
    }
    // The byte values whose element has its bit set in `elements`.
    TByteSet NumbersWithElementIn(uint64_t elements) const {
        return TByteSet::Where([&](uint8_t n) { return Of[n] != 0 && ((elements >> Of[n]) & 1) != 0; });
    }
    std::string Text(int element) const;
};

// The numbers 1..50.
TElementKind NumberElementKind(const TStatList& list);
// The channels of the channel size in the settings: 1..CeilDiv(50, size).
TElementKind ChannelElementKind(const TStatList& list);
// The segments of the settings' segment map: from the smaller of 9 and the lowest segment of
// the map to the larger of 1 and the highest.
TElementKind SegmentElementKind(const TStatList& list);

// "14 x 3", "03 x 2": an element and a length or period (P1 and P2 of a key).
std::string ElementTimesText(const TElementKind& kind, const TStatKey& key);

}  // namespace quintela
