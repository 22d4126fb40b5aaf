// The combination-value members of the number group: the pairs, triples and quadruples of a
// draw's numbers, taken at every choice of positions (KNM), at neighbouring positions (KNS)
// or at the positions from a given one on (KNP). Only tuples that occurred are listed and
// there is no full-set distribution: the rows are those of the draws alone.
#pragma once
#include <algorithm>
#include <cstdint>

#include "stats/families/tuple_stat.h"

namespace quintela {

// The named base of the family: a value of several parts, which cannot be typed as one
// integer (the class traits say so; TextToValue gives 0).
class TCustomCombValuesStat : public TCustomStat {
  public:
    using TCustomStat::TCustomStat;
};

// The five numbers as read.
struct TNumberElements : TElementKindDefaults {
    static constexpr int Count = NumsInDraw;
    template <typename TStat>
    static void Of(const TStat&, const uint8_t* nums, TTupleElementValues& out) {
        for (int i = 0; i < Count; ++i) out[i] = nums[i];
    }
    template <typename TStat>
    static uint16_t Last(const TStat&, const uint8_t* nums) {
        return nums[NumsInDraw - 1];
    }
};

// The K numbers from the object's position (its index, 1..6 - K) on; none for another index.
template <int K>
struct TPositionElements : TElementKindDefaults {
    static constexpr int Count = K;
    static constexpr int FirstPositions = NumsInDraw - K + 1;
    template <typename TStat>
    static bool FifthNumberCounts(const TStat& stat) {
        return stat.Index() == FirstPositions;
    }
    template <typename TStat>
    static void Of(const TStat& stat, const uint8_t* nums, TTupleElementValues& out) {
        const bool valid = HasPosition(stat);
        for (int i = 0; i < Count; ++i) out[i] = valid ? nums[stat.Index() - 1 + i] : NoElement;
    }
    template <typename TStat>
    static uint16_t Last(const TStat& stat, const uint8_t* nums) {
        return HasPosition(stat) ? nums[stat.Index() - 1 + K - 1] : NoElement;
    }

  private:
    template <typename TStat>
    static bool HasPosition(const TStat& stat) {
        return stat.Index() >= 1 && stat.Index() <= FirstPositions;
    }
};

// The five numbers in ascending order, whatever the order read: every element may change
// with the fifth number.
struct TAscendingNumberElements : TElementKindDefaults {
    static constexpr int Count = NumsInDraw;
    static constexpr bool PrefixDecidesAllButLast = false;
    template <typename TStat>
    static void Of(const TStat&, const uint8_t* nums, TTupleElementValues& out) {
        for (int i = 0; i < Count; ++i) out[i] = nums[i];
        std::sort(out.begin(), out.begin() + Count);
    }
    template <typename TStat>
    static uint16_t Last(const TStat&, const uint8_t* nums) {
        return *std::max_element(nums, nums + NumsInDraw);
    }
};

template <int K>
using TCombValMixMember = TTupleMember<TCustomCombValuesStat, TNumberElements, TTupleShape::Mix, K, true>;
template <int K>
using TCombValSeqMember = TTupleMember<TCustomCombValuesStat, TNumberElements, TTupleShape::Sequence, K, true>;
template <int K>
using TCombValPosMember = TTupleMember<TCustomCombValuesStat, TPositionElements<K>, TTupleShape::Sequence, K, true>;
template <int K>
using TCombValOrdMember = TTupleMember<TCustomCombValuesStat, TAscendingNumberElements, TTupleShape::Mix, K, true>;

// KNM2..KNM4: every choice of k positions.
using TstCombValMix2 = TCombValMixMember<2>;
using TstCombValMix3 = TCombValMixMember<3>;
using TstCombValMix4 = TCombValMixMember<4>;
// KNS2..KNS4: every window of k neighbouring positions.
using TstCombValSeq2 = TCombValSeqMember<2>;
using TstCombValSeq3 = TCombValSeqMember<3>;
using TstCombValSeq4 = TCombValSeqMember<4>;
// KNP2i, KNP3i, KNP4i: the k numbers from position i on.
using TstCombValPos2 = TCombValPosMember<2>;
using TstCombValPos3 = TCombValPosMember<3>;
using TstCombValPos4 = TCombValPosMember<4>;
// KNO2..KNO4: every choice of k of the numbers in ascending order; not offered (never
// registered).
using TstCombValOrd2 = TCombValOrdMember<2>;
using TstCombValOrd3 = TCombValOrdMember<3>;
using TstCombValOrd4 = TCombValOrdMember<4>;

template <> const TStatClass TstCombValMix2::Class;
template <> const TStatClass TstCombValMix3::Class;
template <> const TStatClass TstCombValMix4::Class;
template <> const TStatClass TstCombValSeq2::Class;
template <> const TStatClass TstCombValSeq3::Class;
template <> const TStatClass TstCombValSeq4::Class;
template <> const TStatClass TstCombValPos2::Class;
template <> const TStatClass TstCombValPos3::Class;
template <> const TStatClass TstCombValPos4::Class;
template <> const TStatClass TstCombValOrd2::Class;
template <> const TStatClass TstCombValOrd3::Class;
template <> const TStatClass TstCombValOrd4::Class;

}  // namespace quintela
