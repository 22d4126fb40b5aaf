#include "stats/families/segment_family.h"

namespace quintela {

namespace {

constexpr uint8_t SegmentGroup = 5;

}  // namespace

template <>
constinit const TStatClass TstSegments::Class = MakeStatClass<TstSegments>({
    .CodeFormat = "SGMS",
    .CaptionFormat = "Сегменты матрицы",
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstSegmValues::Class = MakeStatClass<TstSegmValues>({
    .CodeFormat = "SGMV",
    .CaptionFormat = "Количество чисел в сегменте матрицы",
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstSegmCount::Class = MakeStatClass<TstSegmCount>({
    .CodeFormat = "SGMC",
    .CaptionFormat = "Количество не пустых сегментов в матрице",
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstSgmValCnt::Class = MakeStatClass<TstSgmValCnt>({
    .CodeFormat = "SGM%d",
    .CaptionFormat = "Количество чисел в %0:d сегменте матрицы",
    .HelpCodeFormat = "SGMx",
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
    .IndexRange = SegmentIndexRange,
});
template <>
constinit const TStatClass TstCombSegmMix2::Class = MakeStatClass<TstCombSegmMix2>(
    TupleTraits("KGM2", "Сочетания из 2 сегментов по всем числам тиража", SegmentGroup));
template <>
constinit const TStatClass TstCombSegmMix3::Class = MakeStatClass<TstCombSegmMix3>(
    TupleTraits("KGM3", "Сочетания из 3 сегментов по всем числам тиража", SegmentGroup));
template <>
constinit const TStatClass TstCombSegmMix4::Class = MakeStatClass<TstCombSegmMix4>(
    TupleTraits("KGM4", "Сочетания из 4 сегментов по всем числам тиража", SegmentGroup));
template <>
constinit const TStatClass TstCombSegmSeq2::Class = MakeStatClass<TstCombSegmSeq2>(
    TupleTraits("KGS2", "Сочетания из 2 сегментов по соседним числам", SegmentGroup));
template <>
constinit const TStatClass TstCombSegmSeq3::Class = MakeStatClass<TstCombSegmSeq3>(
    TupleTraits("KGS3", "Сочетания из 3 сегментов по соседним числам", SegmentGroup));
template <>
constinit const TStatClass TstCombSegmSeq4::Class = MakeStatClass<TstCombSegmSeq4>(
    TupleTraits("KGS4", "Сочетания из 4 сегментов по соседним числам", SegmentGroup));

}  // namespace quintela
