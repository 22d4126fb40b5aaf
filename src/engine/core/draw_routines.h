// Small routines on draws, combinations and number sets: shifts, membership, matching,
// sorting and distinct numbers. The matching and sorting ones run millions of times per
// filter pass, so they are inline plain loops that allocate nothing.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "core/combinatorics.h"
#include "core/game.h"
#include "core/records.h"

namespace quintela {

// ---- shifts --------------------------------------------------------------------------

// n + k wrapped once round 1..50.
constexpr int ShiftNumber(int n, int k) {
    if (k == 0) return n;
    const int m = n + k;
    if (k > 0) return m > MaxNumber ? m - MaxNumber : m;
    return m <= 0 ? m + MaxNumber : m;
}
TCombRec ShiftComb(const TCombRec& comb, int k);

// ---- membership and matching -----------------------------------------------------------

inline bool NumberInDraw(int n, const TDrawRec& draw) {
    for (uint8_t x : draw.Nums)
        if (x == n) return true;
    return false;
}
inline bool ChannelInDraw(int channel, const TDrawRec& draw, int channelSize) {
    for (uint8_t x : draw.Nums)
        if (CeilDiv(x, channelSize) == channel) return true;
    return false;
}
// segments: entry i is the segment of number i + 1; numbers outside 1..50 belong to none.
inline bool SegmentInDraw(const std::array<uint8_t, MaxNumber>& segments, int segment, const TDrawRec& draw) {
    for (uint8_t x : draw.Nums)
        if (x >= 1 && x <= MaxNumber && segments[x - 1] == segment) return true;
    return false;
}
inline bool NumberInComb(int n, const TCombRec& comb) {
    for (uint8_t x : comb.Nums)
        if (x == n) return true;
    return false;
}
bool NumberInList(int n, const TByteArray& list);
// Appends n unless it is already there / always.
void AddUnique(TByteArray& list, uint8_t n);
void AppendNumber(TByteArray& list, uint8_t n);

// Equal pairs over all 5 x 5 positions; 5 means the combination is the draw.
inline int CountMatches(const TDrawRec& draw, const TCombRec& comb) {
    int count = 0;
    for (uint8_t d : draw.Nums)
        for (uint8_t c : comb.Nums) count += (d == c);
    return count;
}
inline int CountDrawMatches(const TDrawRec& a, const TDrawRec& b) {
    int count = 0;
    for (uint8_t x : a.Nums)
        for (uint8_t y : b.Nums) count += (x == y);
    return count;
}
// The draw's main numbers that occur in the set, sorted ascending.
TNumberSet IntersectDrawSet(const TDrawRec& draw, const TNumberSet& set);
// Equal counts and every number of a occurs in b.
bool SameNumberSet(const TNumberSet& a, const TNumberSet& b);
inline TCombRec DrawToComb(const TDrawRec& draw) {
    TCombRec comb;
    for (int i = 0; i < NumsInDraw; ++i) comb.Nums[i] = draw.Nums[i];
    return comb;
}
TNumberSet CombToNumberSet(const TCombRec& comb);

// ---- sorting: stable straight insertion sorts ------------------------------------------

inline void SortBytes(uint8_t* values, int count) {
    for (int i = 1; i < count; ++i) {
        const uint8_t v = values[i];
        int j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}
inline void SortComb(TCombRec& comb) { SortBytes(comb.Nums, NumsInDraw); }
inline void SortDrawNumbers(TDrawRec& draw) { SortBytes(draw.Nums, NumsInDraw); }
// The first count bytes (count clamped to 0..8).
void SortNumberSet(TNumberSet& set);
void SortIntsDesc(TIntArray& values);

// ---- distinct numbers of a list ---------------------------------------------------------
// Only numbers 1..50 count; both stop as soon as all fifty were seen.

int UniqueNumbersCount(std::span<const TCombRec> combs);
TByteArray UniqueNumbers(std::span<const TCombRec> combs);

// Count of a number set clamped to 0..8, so a damaged record never reads past its bytes.
inline int NumberSetCount(const TNumberSet& set) {
    return set.Count < 0 ? 0 : (set.Count > 8 ? 8 : set.Count);
}

}  // namespace quintela
