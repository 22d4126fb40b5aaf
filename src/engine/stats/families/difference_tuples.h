// KDS2..KDS4 of the difference family: tuples of neighbouring differences of a draw. Only
// the first window of a draw tracks periods.
#pragma once

#include "stats/families/tuple_stat.h"

namespace quintela {

using TstCombDiffSeq2 = TTupleMember<TCustomStat, TDifferenceElements, TTupleShape::Sequence, 2, false>;
using TstCombDiffSeq3 = TTupleMember<TCustomStat, TDifferenceElements, TTupleShape::Sequence, 3, false>;
using TstCombDiffSeq4 = TTupleMember<TCustomStat, TDifferenceElements, TTupleShape::Sequence, 4, false>;
template <> const TStatClass TstCombDiffSeq2::Class;
template <> const TStatClass TstCombDiffSeq3::Class;
template <> const TStatClass TstCombDiffSeq4::Class;

}  // namespace quintela
