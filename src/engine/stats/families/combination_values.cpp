#include "stats/families/combination_values.h"

namespace quintela {

namespace {

constexpr uint8_t NumberGroup = 0;

template <int K>
constexpr TIndexRange FirstPositions(const TConfigData&) {
    return {1, TPositionElements<K>::FirstPositions};
}

constexpr TStatTraits PositionTraits(const char* code, const char* caption, const char* helpCode,
                                     TIndexRange (*range)(const TConfigData&)) {
    TStatTraits traits = TupleTraits(code, caption, NumberGroup);
    traits.HelpCodeFormat = helpCode;
    traits.IndexRange = range;
    return traits;
}

constexpr TStatTraits AscendingTraits(const char* code, const char* caption) {
    TStatTraits traits = TupleTraits(code, caption, NumberGroup);
    traits.Available = false;
    return traits;
}

}  // namespace

template <>
constinit const TStatClass TstCombValMix2::Class = MakeStatClass<TstCombValMix2>(
    TupleTraits("KNM2", "Сочетания из 2 чисел по всем числам тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValMix3::Class = MakeStatClass<TstCombValMix3>(
    TupleTraits("KNM3", "Сочетания из 3 чисел по всем числам тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValMix4::Class = MakeStatClass<TstCombValMix4>(
    TupleTraits("KNM4", "Сочетания из 4 чисел по всем числам тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValSeq2::Class = MakeStatClass<TstCombValSeq2>(
    TupleTraits("KNS2", "Сочетания из 2 соседних чисел тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValSeq3::Class = MakeStatClass<TstCombValSeq3>(
    TupleTraits("KNS3", "Сочетания из 3 соседних чисел тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValSeq4::Class = MakeStatClass<TstCombValSeq4>(
    TupleTraits("KNS4", "Сочетания из 4 соседних чисел тиража", NumberGroup));
template <>
constinit const TStatClass TstCombValPos2::Class = MakeStatClass<TstCombValPos2>(PositionTraits(
    "KNP2%d", "Сочетания из 2-х чисел тиража начиная с %0:d позиции", "KNP2", FirstPositions<2>));
template <>
constinit const TStatClass TstCombValPos3::Class = MakeStatClass<TstCombValPos3>(PositionTraits(
    "KNP3%d", "Сочетания из 3-х чисел тиража начиная с %0:d позиции", "KNP3", FirstPositions<3>));
template <>
constinit const TStatClass TstCombValPos4::Class = MakeStatClass<TstCombValPos4>(PositionTraits(
    "KNP4%d", "Сочетания из 4-х чисел тиража начиная с %0:d позиции", "KNP4", FirstPositions<4>));
template <>
constinit const TStatClass TstCombValOrd2::Class = MakeStatClass<TstCombValOrd2>(
    AscendingTraits("KNO2", "Сочетания из 2 чисел тиража по возрастанию"));
template <>
constinit const TStatClass TstCombValOrd3::Class = MakeStatClass<TstCombValOrd3>(
    AscendingTraits("KNO3", "Сочетания из 3 чисел тиража по возрастанию"));
template <>
constinit const TStatClass TstCombValOrd4::Class = MakeStatClass<TstCombValOrd4>(
    AscendingTraits("KNO4", "Сочетания из 4 чисел тиража по возрастанию"));

}  // namespace quintela
