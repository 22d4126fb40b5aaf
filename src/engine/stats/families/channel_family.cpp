/*
 * Registers the stat classes of the channel family, each with its code, translatable caption and
 * the shared group index. CHAN also reads a value back from its display text. The explicit
 * specializations of Class defined here match the declarations in the header, so other units do
 * not instantiate their own.
 */
#include "stats/families/channel_family.h"

#include "core/text_forms.h"

namespace quintela {

namespace {

// Group index shared by every class registered below.
constexpr uint8_t ChannelGroup = 3;

}  // namespace

constinit const TStatClass TstChannels::Class = MakeStatClass<TstChannels>({
    .CodeFormat = "CHAN",
    .CaptionFormat = TX_NOOP("Каналы"),
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
});
// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* CHNVCaption = TX_NOOP("Количество чисел в канале");
constexpr const char* CHNCCaption = TX_NOOP("Количество каналов в тираже");
constexpr const char* CHNCaption = TX_NOOP("Количество чисел в %0:d канале");
constexpr const char* KCM2Caption = TX_NOOP("Сочетания из 2 каналов по всем числам тиража");
constexpr const char* KCM3Caption = TX_NOOP("Сочетания из 3 каналов по всем числам тиража");
constexpr const char* KCM4Caption = TX_NOOP("Сочетания из 4 каналов по всем числам тиража");
constexpr const char* KCS2Caption = TX_NOOP("Сочетания из 2 каналов по соседним числам");
constexpr const char* KCS3Caption = TX_NOOP("Сочетания из 3 каналов по соседним числам");
constexpr const char* KCS4Caption = TX_NOOP("Сочетания из 4 каналов по соседним числам");

}  // namespace

// SingleValue is set to false here, unlike CHNC and CHN i.
template <>
constinit const TStatClass TstChanValues::Class = MakeStatClass<TstChanValues>({
    .CodeFormat = "CHNV",
    .CaptionFormat = CHNVCaption,
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstChanCount::Class = MakeStatClass<TstChanCount>({
    .CodeFormat = "CHNC",
    .CaptionFormat = CHNCCaption,
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
});
// One member per channel index in ChannelIndexRange; its code is CHN followed by the index, while
// help is looked up under the single code CHNx.
template <>
constinit const TStatClass TstChnValCnt::Class = MakeStatClass<TstChnValCnt>({
    .CodeFormat = "CHN%d",
    .CaptionFormat = CHNCaption,
    .HelpCodeFormat = "CHNx",
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
    .IndexRange = ChannelIndexRange,
});

// The six tuple classes share one traits shape built from code, caption and group.
template <>
constinit const TStatClass TstCombChnMix2::Class = MakeStatClass<TstCombChnMix2>(
    TupleTraits("KCM2", KCM2Caption, ChannelGroup));
template <>
constinit const TStatClass TstCombChnMix3::Class = MakeStatClass<TstCombChnMix3>(
    TupleTraits("KCM3", KCM3Caption, ChannelGroup));
template <>
constinit const TStatClass TstCombChnMix4::Class = MakeStatClass<TstCombChnMix4>(
    TupleTraits("KCM4", KCM4Caption, ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq2::Class = MakeStatClass<TstCombChnSeq2>(
    TupleTraits("KCS2", KCS2Caption, ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq3::Class = MakeStatClass<TstCombChnSeq3>(
    TupleTraits("KCS3", KCS3Caption, ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq4::Class = MakeStatClass<TstCombChnSeq4>(
    TupleTraits("KCS4", KCS4Caption, ChannelGroup));

int32_t TstChannels::ParseValue(std::string_view text) const {
    // With no space, find returns npos and the whole text is parsed.
    return ParseIntOrZero(text.substr(0, text.find(' ')));
}

}  // namespace quintela
