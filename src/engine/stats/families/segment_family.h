// The segment family (group 5): the user's segments of the number matrix, read like the
// channels: the segment of each number, how many numbers each holds, how many are used,
// and the segment tuples.
#pragma once

#include "stats/families/class_members.h"
#include "stats/families/tuple_stat.h"

namespace quintela {

using TstSegments = TRegisteredMember<TClassOfEachStat, TCustomSegmentsStat, TSegmentAxis>;
using TstSegmValues = TRegisteredMember<TClassValuesStat, TCustomSegmentsStat, TSegmentAxis>;
using TstSegmCount = TRegisteredMember<TClassCountStat, TCustomSegmentsGraphStat, TSegmentAxis>;
using TstSgmValCnt = TRegisteredMember<TClassMemberCountStat, TCustomSegmentsGraphStat, TSegmentAxis>;
using TstCombSegmMix2 = TClassMixMember<TCustomSegmentsStat, TSegmentAxis, 2>;
using TstCombSegmMix3 = TClassMixMember<TCustomSegmentsStat, TSegmentAxis, 3>;
using TstCombSegmMix4 = TClassMixMember<TCustomSegmentsStat, TSegmentAxis, 4>;
using TstCombSegmSeq2 = TClassSequenceMember<TCustomSegmentsStat, TSegmentAxis, 2>;
using TstCombSegmSeq3 = TClassSequenceMember<TCustomSegmentsStat, TSegmentAxis, 3>;
using TstCombSegmSeq4 = TClassSequenceMember<TCustomSegmentsStat, TSegmentAxis, 4>;

template <> const TStatClass TstSegments::Class;
template <> const TStatClass TstSegmValues::Class;
template <> const TStatClass TstSegmCount::Class;
template <> const TStatClass TstSgmValCnt::Class;
template <> const TStatClass TstCombSegmMix2::Class;
template <> const TStatClass TstCombSegmMix3::Class;
template <> const TStatClass TstCombSegmMix4::Class;
template <> const TStatClass TstCombSegmSeq2::Class;
template <> const TStatClass TstCombSegmSeq3::Class;
template <> const TStatClass TstCombSegmSeq4::Class;

}  // namespace quintela
