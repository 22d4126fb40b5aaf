#include "stats/families/channel_family.h"

#include "core/text_forms.h"

namespace quintela {

namespace {

constexpr uint8_t ChannelGroup = 3;

}  // namespace

constinit const TStatClass TstChannels::Class = MakeStatClass<TstChannels>({
    .CodeFormat = "CHAN",
    .CaptionFormat = "Каналы",
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstChanValues::Class = MakeStatClass<TstChanValues>({
    .CodeFormat = "CHNV",
    .CaptionFormat = "Количество чисел в канале",
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
});
template <>
constinit const TStatClass TstChanCount::Class = MakeStatClass<TstChanCount>({
    .CodeFormat = "CHNC",
    .CaptionFormat = "Количество каналов в тираже",
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
});
template <>
constinit const TStatClass TstChnValCnt::Class = MakeStatClass<TstChnValCnt>({
    .CodeFormat = "CHN%d",
    .CaptionFormat = "Количество чисел в %0:d канале",
    .HelpCodeFormat = "CHNx",
    .GroupIndex = ChannelGroup,
    .MethodFlags = mfNorm,
    .IndexRange = ChannelIndexRange,
});

template <>
constinit const TStatClass TstCombChnMix2::Class = MakeStatClass<TstCombChnMix2>(
    TupleTraits("KCM2", "Сочетания из 2 каналов по всем числам тиража", ChannelGroup));
template <>
constinit const TStatClass TstCombChnMix3::Class = MakeStatClass<TstCombChnMix3>(
    TupleTraits("KCM3", "Сочетания из 3 каналов по всем числам тиража", ChannelGroup));
template <>
constinit const TStatClass TstCombChnMix4::Class = MakeStatClass<TstCombChnMix4>(
    TupleTraits("KCM4", "Сочетания из 4 каналов по всем числам тиража", ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq2::Class = MakeStatClass<TstCombChnSeq2>(
    TupleTraits("KCS2", "Сочетания из 2 каналов по соседним числам", ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq3::Class = MakeStatClass<TstCombChnSeq3>(
    TupleTraits("KCS3", "Сочетания из 3 каналов по соседним числам", ChannelGroup));
template <>
constinit const TStatClass TstCombChnSeq4::Class = MakeStatClass<TstCombChnSeq4>(
    TupleTraits("KCS4", "Сочетания из 4 каналов по соседним числам", ChannelGroup));

int32_t TstChannels::ParseValue(std::string_view text) const {
    return ParseIntOrZero(text.substr(0, text.find(' ')));
}

}  // namespace quintela
