/*
 * Registers the classes of the twenty repeat members of group 7, each with a fixed code, a
 * translatable caption and the mfRefDraw flag. Values and count members come in parallel sets. The
 * sets compare with the draw before, the draws two to four back, or the draw before moved by one
 * or two. The remaining sets cover the three-draw and no-more-than-two-draw forms over the two
 * draws before. The comments below pair each code with the template parameters its class takes in
 * repeat_family.h.
 */
#include "stats/families/repeat_family.h"

namespace quintela {

namespace {

// Every traits block below uses this group, so all twenty members appear together.
constexpr uint8_t RepeatGroup = 7;

}  // namespace

// Codes and captions are final texts: no member is indexed. Every member depends on the
// window's last draw (D) and has no full-set distribution.
constinit const TStatClass TstRepValues2::Class = MakeStatClass<TstRepValues2>({
    .CodeFormat = "RPV2",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа в 2-х тиражах подряд"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// RPV3 is TRepValues3Stat<true>: a number of draw i counts when it is in both draw i - 1 and draw
// i - 2.
constinit const TStatClass TstRepValues3::Class = MakeStatClass<TstRepValues3>({
    .CodeFormat = "RPV3",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа в 3-х тиражах подряд"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRL2 is the <false> form: the number is in draw i - 1 but not in draw i - 2.
constinit const TStatClass TstRepValues2B3::Class = MakeStatClass<TstRepValues2B3>({
    .CodeFormat = "PRL2",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа не более чем в 2-х тиражах"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV2O1 has shift 0 and distance 2, so draw 40 is compared with draw 38.
constinit const TStatClass TstRepValues2over1::Class = MakeStatClass<TstRepValues2over1>({
    .CodeFormat = "PRV2O1",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа в 2-х тиражах через 1 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV2O2 has distance 3.
constinit const TStatClass TstRepValues2over2::Class = MakeStatClass<TstRepValues2over2>({
    .CodeFormat = "PRV2O2",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа в 2-х тиражах через 2 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV2O3 has distance 4, the draw four back.
constinit const TStatClass TstRepValues2over3::Class = MakeStatClass<TstRepValues2over3>({
    .CodeFormat = "PRV2O3",
    .CaptionFormat = TX_NOOP("Повторяющиеся числа в 2-х тиражах через 3 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV+1 has shift +1 and distance 1; under the cyclic shift, a 50 in the draw before becomes 1.
constinit const TStatClass TstRepValues2P1::Class = MakeStatClass<TstRepValues2P1>({
    .CodeFormat = "PRV+1",
    .CaptionFormat = TX_NOOP("Данные предыдущего тиража + 1"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV-1 has shift -1; a 1 in the draw before becomes 50.
constinit const TStatClass TstRepValues2N1::Class = MakeStatClass<TstRepValues2N1>({
    .CodeFormat = "PRV-1",
    .CaptionFormat = TX_NOOP("Данные предыдущего тиража - 1"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV+2 has shift +2 and distance 1.
constinit const TStatClass TstRepValues2P2::Class = MakeStatClass<TstRepValues2P2>({
    .CodeFormat = "PRV+2",
    .CaptionFormat = TX_NOOP("Данные предыдущего тиража + 2"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRV-2 has shift -2 and distance 1.
constinit const TStatClass TstRepValues2N2::Class = MakeStatClass<TstRepValues2N2>({
    .CodeFormat = "PRV-2",
    .CaptionFormat = TX_NOOP("Данные предыдущего тиража - 2"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// RPC2 has shift 0 and distance 1; in the filter pass, the combination stands for draw last + 1
// and is compared with draw last.
constinit const TStatClass TstRepCount2::Class = MakeStatClass<TstRepCount2>({
    .CodeFormat = "RPC2",
    .CaptionFormat = TX_NOOP("Количество повторов в 2-х тиражах подряд"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// RPC3 gives weight 1 to numbers of draw i - 1 that are also in draw i - 2, so k counts numbers
// seen three draws running.
constinit const TStatClass TstRepCount3::Class = MakeStatClass<TstRepCount3>({
    .CodeFormat = "RPC3",
    .CaptionFormat = TX_NOOP("Количество повторов в 3-х тиражах подряд"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRB2 gives weight 1 to numbers of draw i - 1 that are absent from draw i - 2.
constinit const TStatClass TstRepCount2B3::Class = MakeStatClass<TstRepCount2B3>({
    .CodeFormat = "PRB2",
    .CaptionFormat = TX_NOOP("Количество повторов не более чем в 2-х тиражах"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// RPO1 is the count counterpart of PRV2O1, with distance 2.
constinit const TStatClass TstRepCount2over1::Class = MakeStatClass<TstRepCount2over1>({
    .CodeFormat = "RPO1",
    .CaptionFormat = TX_NOOP("Количество повторов в 2-х тиражах через 1 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC2O2 has distance 3.
constinit const TStatClass TstRepCount2over2::Class = MakeStatClass<TstRepCount2over2>({
    .CodeFormat = "PRC2O2",
    .CaptionFormat = TX_NOOP("Количество повторов в 2-х тиражах через 2 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC2O3 has distance 4.
constinit const TStatClass TstRepCount2over3::Class = MakeStatClass<TstRepCount2over3>({
    .CodeFormat = "PRC2O3",
    .CaptionFormat = TX_NOOP("Количество повторов в 2-х тиражах через 3 тираж(а)"),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC+1 weighs the draw before's numbers moved up by one, so a combination holding 11 scores for a
// 10 drawn before.
constinit const TStatClass TstRepCount2P1::Class = MakeStatClass<TstRepCount2P1>({
    .CodeFormat = "PRC+1",
    .CaptionFormat = TX_NOOP("Количество совпадений \"значений + 1\""),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC-1 moves them down by one, so a combination holding 9 scores for a 10 drawn before.
constinit const TStatClass TstRepCount2N1::Class = MakeStatClass<TstRepCount2N1>({
    .CodeFormat = "PRC-1",
    .CaptionFormat = TX_NOOP("Количество совпадений \"значений - 1\""),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC+2 has shift +2 and distance 1.
constinit const TStatClass TstRepCount2P2::Class = MakeStatClass<TstRepCount2P2>({
    .CodeFormat = "PRC+2",
    .CaptionFormat = TX_NOOP("Количество совпадений \"значений + 2\""),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});
// PRC-2 has shift -2 and distance 1.
constinit const TStatClass TstRepCount2N2::Class = MakeStatClass<TstRepCount2N2>({
    .CodeFormat = "PRC-2",
    .CaptionFormat = TX_NOOP("Количество совпадений \"значений - 2\""),
    .GroupIndex = RepeatGroup,
    .MethodFlags = mfRefDraw,
});

}  // namespace quintela
