#include "stats/families/difference_tuples.h"

namespace quintela {

namespace {

constexpr uint8_t DifferenceGroup = 2;

}  // namespace

template <>
constinit const TStatClass TstCombDiffSeq2::Class = MakeStatClass<TstCombDiffSeq2>(
    TupleTraits("KDS2", "Сочетания из 2 разностей между числами", DifferenceGroup));
template <>
constinit const TStatClass TstCombDiffSeq3::Class = MakeStatClass<TstCombDiffSeq3>(
    TupleTraits("KDS3", "Сочетания из 3 разностей между числами", DifferenceGroup));
template <>
constinit const TStatClass TstCombDiffSeq4::Class = MakeStatClass<TstCombDiffSeq4>(
    TupleTraits("KDS4", "Сочетания из 4 разностей между числами", DifferenceGroup));

}  // namespace quintela
