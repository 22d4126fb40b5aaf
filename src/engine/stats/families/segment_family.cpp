/*
 * Registers the ten segment-family members, each with its code, translatable caption, group 5 and
 * method flags. The four single members get their traits spelled out. The six tuple members, of 2,
 * 3 and 4 segments, get theirs from TupleTraits. TX_NOOP only marks the captions for translation
 * and leaves the pointer as it is.
 */
#include "stats/families/segment_family.h"

namespace quintela {

namespace {

// Every member below shares this group index, so all ten are listed in one group.
constexpr uint8_t SegmentGroup = 5;

}  // namespace

// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* SGMSCaption = TX_NOOP("Сегменты матрицы");
constexpr const char* SGMVCaption = TX_NOOP("Количество чисел в сегменте матрицы");
constexpr const char* SGMCCaption = TX_NOOP("Количество не пустых сегментов в матрице");
// The %0:d takes the segment index of each member of the indexed SGMx family.
constexpr const char* SGMCaption = TX_NOOP("Количество чисел в %0:d сегменте матрицы");
constexpr const char* KGM2Caption = TX_NOOP("Сочетания из 2 сегментов по всем числам тиража");
constexpr const char* KGM3Caption = TX_NOOP("Сочетания из 3 сегментов по всем числам тиража");
constexpr const char* KGM4Caption = TX_NOOP("Сочетания из 4 сегментов по всем числам тиража");
constexpr const char* KGS2Caption = TX_NOOP("Сочетания из 2 сегментов по соседним числам");
constexpr const char* KGS3Caption = TX_NOOP("Сочетания из 3 сегментов по соседним числам");
constexpr const char* KGS4Caption = TX_NOOP("Сочетания из 4 сегментов по соседним числам");

}  // namespace

// SGMS keeps the single-value default.
template <>
constinit const TStatClass TstSegments::Class = MakeStatClass<TstSegments>({
    .CodeFormat = "SGMS",
    .CaptionFormat = SGMSCaption,
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
});
// With SingleValue false, one combination or draw may give SGMV several values.
template <>
constinit const TStatClass TstSegmValues::Class = MakeStatClass<TstSegmValues>({
    .CodeFormat = "SGMV",
    .CaptionFormat = SGMVCaption,
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstSegmCount::Class = MakeStatClass<TstSegmCount>({
    .CodeFormat = "SGMC",
    .CaptionFormat = SGMCCaption,
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
});
// One member exists per index in SegmentIndexRange. Its code comes from SGM%d with that index,
// while its help is looked up under the shared code SGMx.
template <>
constinit const TStatClass TstSgmValCnt::Class = MakeStatClass<TstSgmValCnt>({
    .CodeFormat = "SGM%d",
    .CaptionFormat = SGMCaption,
    .HelpCodeFormat = "SGMx",
    .GroupIndex = SegmentGroup,
    .MethodFlags = mfNorm,
    .IndexRange = SegmentIndexRange,
});
// TupleTraits builds the traits from code, caption and group alone. The KGM members differ from
// the KGS members only in their tuple type, mix or sequence.
template <>
constinit const TStatClass TstCombSegmMix2::Class = MakeStatClass<TstCombSegmMix2>(
    TupleTraits("KGM2", KGM2Caption, SegmentGroup));
template <>
constinit const TStatClass TstCombSegmMix3::Class = MakeStatClass<TstCombSegmMix3>(
    TupleTraits("KGM3", KGM3Caption, SegmentGroup));
template <>
constinit const TStatClass TstCombSegmMix4::Class = MakeStatClass<TstCombSegmMix4>(
    TupleTraits("KGM4", KGM4Caption, SegmentGroup));
// The sequence tuples, which the captions describe as built from neighbouring numbers.
template <>
constinit const TStatClass TstCombSegmSeq2::Class = MakeStatClass<TstCombSegmSeq2>(
    TupleTraits("KGS2", KGS2Caption, SegmentGroup));
template <>
constinit const TStatClass TstCombSegmSeq3::Class = MakeStatClass<TstCombSegmSeq3>(
    TupleTraits("KGS3", KGS3Caption, SegmentGroup));
template <>
constinit const TStatClass TstCombSegmSeq4::Class = MakeStatClass<TstCombSegmSeq4>(
    TupleTraits("KGS4", KGS4Caption, SegmentGroup));

}  // namespace quintela
