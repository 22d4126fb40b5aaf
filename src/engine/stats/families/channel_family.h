// The channel family (group 3): which channels of ChannelSize consecutive numbers the
// numbers of a draw fall in, how many numbers each holds, how many channels a draw touches,
// and which channel tuples occur.
#pragma once
#include <string_view>

#include "stats/families/class_members.h"
#include "stats/families/tuple_stat.h"

namespace quintela {

// CHAN: the channel of each number.
class TstChannels final : public TClassOfEachStat<TCustomChannelsStat, TChannelAxis> {
  public:
    static const TStatClass Class;
    TstChannels(const TStatList& list, int index) : TClassOfEachStat(list, Class, index) {}
    // The first word of the text ("03" of "03 [11-15]").
    int32_t ParseValue(std::string_view text) const override;
};

// CHNV: (channel, numbers in it) for every channel; CHNC: how many channels the numbers
// occupy; CHN i: how many numbers lie in channel i.
using TstChanValues = TRegisteredMember<TClassValuesStat, TCustomChannelsStat, TChannelAxis>;
using TstChanCount = TRegisteredMember<TClassCountStat, TCustomChannelsGraphStat, TChannelAxis>;
using TstChnValCnt = TRegisteredMember<TClassMemberCountStat, TCustomChannelsGraphStat, TChannelAxis>;
template <> const TStatClass TstChanValues::Class;
template <> const TStatClass TstChanCount::Class;
template <> const TStatClass TstChnValCnt::Class;

// KCM2..4 and KCS2..4: channel tuples of any positions and of neighbouring positions.
using TstCombChnMix2 = TClassMixMember<TCustomChannelsStat, TChannelAxis, 2>;
using TstCombChnMix3 = TClassMixMember<TCustomChannelsStat, TChannelAxis, 3>;
using TstCombChnMix4 = TClassMixMember<TCustomChannelsStat, TChannelAxis, 4>;
using TstCombChnSeq2 = TClassSequenceMember<TCustomChannelsStat, TChannelAxis, 2>;
using TstCombChnSeq3 = TClassSequenceMember<TCustomChannelsStat, TChannelAxis, 3>;
using TstCombChnSeq4 = TClassSequenceMember<TCustomChannelsStat, TChannelAxis, 4>;
template <> const TStatClass TstCombChnMix2::Class;
template <> const TStatClass TstCombChnMix3::Class;
template <> const TStatClass TstCombChnMix4::Class;
template <> const TStatClass TstCombChnSeq2::Class;
template <> const TStatClass TstCombChnSeq3::Class;
template <> const TStatClass TstCombChnSeq4::Class;

}  // namespace quintela
