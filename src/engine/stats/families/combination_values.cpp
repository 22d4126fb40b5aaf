/*
 * Builds the class records of the twelve combination-value members at compile time, each from its
 * code, its caption and group 0. KNM and KNS use plain tuple traits. KNP codes carry a %d for the
 * starting position and get an index range. KNO members are marked unavailable.
 */
#include "stats/families/combination_values.h"

namespace quintela {

namespace {

// Every record below is put in this group, the number group of the header.
constexpr uint8_t NumberGroup = 0;

// The config is ignored; the signature only has to fit the IndexRange pointer. The range is
// 1..NumsInDraw - K + 1: for K = 4 and five numbers it is 1..2, covering positions 1-4 and 2-5.
template <int K>
constexpr TIndexRange FirstPositions(const TConfigData&) {
    return {1, TPositionElements<K>::FirstPositions};
}

// The help code is the fixed code without the %d, so all starting positions of one size share one
// help entry. The code format and the caption still take the position.
constexpr TStatTraits PositionTraits(const char* code, const char* caption, const char* helpCode,
                                     TIndexRange (*range)(const TConfigData&)) {
    TStatTraits traits = TupleTraits(code, caption, NumberGroup);
    traits.HelpCodeFormat = helpCode;
    traits.IndexRange = range;
    return traits;
}

// Available false keeps these members out of what is offered, although their class records are
// still built.
constexpr TStatTraits AscendingTraits(const char* code, const char* caption) {
    TStatTraits traits = TupleTraits(code, caption, NumberGroup);
    traits.Available = false;
    return traits;
}

}  // namespace

// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* KNM2Caption = TX_NOOP("Сочетания из 2 чисел по всем числам тиража");
constexpr const char* KNM3Caption = TX_NOOP("Сочетания из 3 чисел по всем числам тиража");
constexpr const char* KNM4Caption = TX_NOOP("Сочетания из 4 чисел по всем числам тиража");
constexpr const char* KNS2Caption = TX_NOOP("Сочетания из 2 соседних чисел тиража");
constexpr const char* KNS3Caption = TX_NOOP("Сочетания из 3 соседних чисел тиража");
constexpr const char* KNS4Caption = TX_NOOP("Сочетания из 4 соседних чисел тиража");
// The KNP captions take the starting position through %0:d, as their codes take it through %d.
constexpr const char* KNP2Caption = TX_NOOP("Сочетания из 2-х чисел тиража начиная с %0:d позиции");
constexpr const char* KNP3Caption = TX_NOOP("Сочетания из 3-х чисел тиража начиная с %0:d позиции");
constexpr const char* KNP4Caption = TX_NOOP("Сочетания из 4-х чисел тиража начиная с %0:d позиции");
constexpr const char* KNO2Caption = TX_NOOP("Сочетания из 2 чисел тиража по возрастанию");
constexpr const char* KNO3Caption = TX_NOOP("Сочетания из 3 чисел тиража по возрастанию");
constexpr const char* KNO4Caption = TX_NOOP("Сочетания из 4 чисел тиража по возрастанию");

}  // namespace

// constinit forces constant initialization, so these records are ready before any dynamic
// initializer could read them.
template <>
constinit const TStatClass TstCombValMix2::Class = MakeStatClass<TstCombValMix2>(
    TupleTraits("KNM2", KNM2Caption, NumberGroup));
template <>
constinit const TStatClass TstCombValMix3::Class = MakeStatClass<TstCombValMix3>(
    TupleTraits("KNM3", KNM3Caption, NumberGroup));
template <>
constinit const TStatClass TstCombValMix4::Class = MakeStatClass<TstCombValMix4>(
    TupleTraits("KNM4", KNM4Caption, NumberGroup));
template <>
constinit const TStatClass TstCombValSeq2::Class = MakeStatClass<TstCombValSeq2>(
    TupleTraits("KNS2", KNS2Caption, NumberGroup));
template <>
constinit const TStatClass TstCombValSeq3::Class = MakeStatClass<TstCombValSeq3>(
    TupleTraits("KNS3", KNS3Caption, NumberGroup));
template <>
constinit const TStatClass TstCombValSeq4::Class = MakeStatClass<TstCombValSeq4>(
    TupleTraits("KNS4", KNS4Caption, NumberGroup));
// FirstPositions<2> gives the starting positions 1..4; KNP3 gets 1..3 and KNP4 gets 1..2.
template <>
constinit const TStatClass TstCombValPos2::Class = MakeStatClass<TstCombValPos2>(PositionTraits(
    "KNP2%d", KNP2Caption, "KNP2", FirstPositions<2>));
template <>
constinit const TStatClass TstCombValPos3::Class = MakeStatClass<TstCombValPos3>(PositionTraits(
    "KNP3%d", KNP3Caption, "KNP3", FirstPositions<3>));
template <>
constinit const TStatClass TstCombValPos4::Class = MakeStatClass<TstCombValPos4>(PositionTraits(
    "KNP4%d", KNP4Caption, "KNP4", FirstPositions<4>));
// Ascending members are defined like the others but carry Available false.
template <>
constinit const TStatClass TstCombValOrd2::Class = MakeStatClass<TstCombValOrd2>(
    AscendingTraits("KNO2", KNO2Caption));
template <>
constinit const TStatClass TstCombValOrd3::Class = MakeStatClass<TstCombValOrd3>(
    AscendingTraits("KNO3", KNO3Caption));
template <>
constinit const TStatClass TstCombValOrd4::Class = MakeStatClass<TstCombValOrd4>(
    AscendingTraits("KNO4", KNO4Caption));

}  // namespace quintela
