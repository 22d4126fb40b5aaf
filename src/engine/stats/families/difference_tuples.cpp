#include "stats/families/difference_tuples.h"

namespace quintela {

namespace {

constexpr uint8_t DifferenceGroup = 2;

}  // namespace

// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* KDS2Caption = TX_NOOP("Сочетания из 2 разностей между числами");
constexpr const char* KDS3Caption = TX_NOOP("Сочетания из 3 разностей между числами");
constexpr const char* KDS4Caption = TX_NOOP("Сочетания из 4 разностей между числами");

}  // namespace

template <>
constinit const TStatClass TstCombDiffSeq2::Class = MakeStatClass<TstCombDiffSeq2>(
    TupleTraits("KDS2", KDS2Caption, DifferenceGroup));
template <>
constinit const TStatClass TstCombDiffSeq3::Class = MakeStatClass<TstCombDiffSeq3>(
    TupleTraits("KDS3", KDS3Caption, DifferenceGroup));
template <>
constinit const TStatClass TstCombDiffSeq4::Class = MakeStatClass<TstCombDiffSeq4>(
    TupleTraits("KDS4", KDS4Caption, DifferenceGroup));

}  // namespace quintela
