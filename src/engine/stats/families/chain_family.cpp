/*
 * Builds the constant descriptor of each chain-family statistic class at compile time (constinit).
 * ChainTraits gives every descriptor the same group and marks its values as not single, so
 * TextToValue yields 0. It also carries each member's code and caption formats and its method
 * flags. Indexed members, whose code and caption hold "%d", add a help code shared by all their
 * indices and a function that derives the valid indices from the settings. Members fall into
 * number, channel, channel-count, inside-channel, segment and segment-count kinds, each described
 * over two or three draws.
 */
#include "stats/families/chain_family.h"

#include "stats/families/number_classes.h"

namespace quintela {

namespace {

// Every descriptor in this file gets this group through ChainTraits.
constexpr uint8_t ChainGroup = 10;

// Position members are indexed 1..NumsInDraw whatever the settings say, so the argument is not
// read.
constexpr TIndexRange PositionRange(const TConfigData&) { return {1, NumsInDraw}; }
// The channels 1..ceil(50 / size); none, written (0, -1), without a usable size.
TIndexRange ChainChannelRange(const TConfigData& config) {
    // A size of zero or less would make the channel count undefined. The pair (0, -1) ends below
    // its start, so such a member has no index. With a size of 7, ChannelIndexRange gives 1..8,
    // since ceil(50 / 7) = 8.
    if (config.ChannelSize <= 0) return {0, -1};
    return ChannelIndexRange(config);
}

// A chain value has several parts and cannot be typed.
constexpr TStatTraits ChainTraits(const char* code, const char* caption, uint8_t flags,
                                  const char* helpCode = nullptr,
                                  TIndexRange (*indexRange)(const TConfigData&) = nullptr) {
    // Designated initializers fill the traits by name. Unindexed members pass neither a help code
    // nor a range and keep the nullptr defaults.
    return {.CodeFormat = code,
            .CaptionFormat = caption,
            .HelpCodeFormat = helpCode,
            .GroupIndex = ChainGroup,
            .MethodFlags = flags,
            .SingleValue = false,
            .IndexRange = indexRange};
}

}  // namespace

// The captions are the texts with the chain length put in; indexed ones keep "%d" for the
// index. No member has a full-set distribution or a graph.
constinit const TStatClass TstChain2DrawsAll::Class = MakeStatClass<TstChain2DrawsAll>(
    ChainTraits("SDV2", TX_NOOP("Переходы чисел между 2 тиражами без учета позиции"), mfRefDraw));
// Every member carries mfRefDraw, so LoadDraws also loads the window's last draw. Only the
// positional members, the per-position ones included, add mfSorted; the "All", count and
// inside-channel members do not.
constinit const TStatClass TstChain2DrawsPos::Class = MakeStatClass<TstChain2DrawsPos>(
    ChainTraits("SDP2", TX_NOOP("Переходы чисел между 2 тиражами с учетом позиции"), mfSorted | mfRefDraw));
// The index from PositionRange replaces "%d" in code and caption, while all indices share the help
// code "SDNx".
constinit const TStatClass TstChain2Pos::Class = MakeStatClass<TstChain2Pos>(ChainTraits(
    "SDN%d", TX_NOOP("Переходы чисел между 2 тиражами в %d позиции"), mfSorted | mfRefDraw, "SDNx", PositionRange));
// Three-draw members exist only as positional and per-position kinds; no three-draw "All" member
// is registered.
constinit const TStatClass TstChain3DrawsPos::Class = MakeStatClass<TstChain3DrawsPos>(
    ChainTraits("SDP3", TX_NOOP("Переходы чисел между 3 тиражами с учетом позиции"), mfSorted | mfRefDraw));
constinit const TStatClass TstChain3Pos::Class = MakeStatClass<TstChain3Pos>(ChainTraits(
    "SDM%d", TX_NOOP("Переходы чисел между 3 тиражами в %d позиции"), mfSorted | mfRefDraw, "SDMx", PositionRange));
constinit const TStatClass TstChain2ChannelsAll::Class = MakeStatClass<TstChain2ChannelsAll>(
    ChainTraits("SCV2", TX_NOOP("Переходы каналов между 2 тиражами без учета позиции"), mfRefDraw));
constinit const TStatClass TstChain2ChannelsPos::Class = MakeStatClass<TstChain2ChannelsPos>(
    ChainTraits("SCP2", TX_NOOP("Переходы каналов между 2 тиражами с учетом позиции"), mfSorted | mfRefDraw));
constinit const TStatClass TstChain2Channel::Class = MakeStatClass<TstChain2Channel>(ChainTraits(
    "SCN%d", TX_NOOP("Переходы каналов между 2 тиражами в %d позиции"), mfSorted | mfRefDraw, "SCNx", PositionRange));
constinit const TStatClass TstChain3ChannelsPos::Class = MakeStatClass<TstChain3ChannelsPos>(
    ChainTraits("SCP3", TX_NOOP("Переходы каналов между 3 тиражами с учетом позиции"), mfSorted | mfRefDraw));
constinit const TStatClass TstChain3Channel::Class = MakeStatClass<TstChain3Channel>(ChainTraits(
    "SCM%d", TX_NOOP("Переходы каналов между 3 тиражами в %d позиции"), mfSorted | mfRefDraw, "SCMx", PositionRange));
// Channel-count members take ChainChannelRange, so settings without a usable channel size give
// them no instances.
constinit const TStatClass TstChain2CnlCnt::Class = MakeStatClass<TstChain2CnlCnt>(ChainTraits(
    "SC2C%d", TX_NOOP("Переходы кол-ва чисел в %d канале между 2 тиражами"), mfRefDraw, "SC2Cx", ChainChannelRange));
constinit const TStatClass TstChain3CnlCnt::Class = MakeStatClass<TstChain3CnlCnt>(ChainTraits(
    "SC3C%d", TX_NOOP("Переходы кол-ва чисел в %d канале между 3 тиражами"), mfRefDraw, "SC3Cx", ChainChannelRange));
// The four inside-channel members are unindexed and have no help code.
constinit const TStatClass TstChainChannels2InsideAll::Class = MakeStatClass<TstChainChannels2InsideAll>(
    ChainTraits("SDA2", TX_NOOP("Переходы чисел в пределах каналов (все)"), mfRefDraw));
constinit const TStatClass TstChainChannels2InsideSuc::Class = MakeStatClass<TstChainChannels2InsideSuc>(
    ChainTraits("SDG2", TX_NOOP("Переходы чисел в пределах каналов (N-M, удачные)"), mfRefDraw));
constinit const TStatClass TstChainChannels2InsideBad::Class = MakeStatClass<TstChainChannels2InsideBad>(
    ChainTraits("SDZ2", TX_NOOP("Переходы чисел в пределах каналов (N-0, не удачные)"), mfRefDraw));
constinit const TStatClass TstChainChannels2InsideCnt::Class = MakeStatClass<TstChainChannels2InsideCnt>(
    ChainTraits("SDC2", TX_NOOP("Переходы чисел в пределах каналов (количество)"), mfRefDraw));
// The segment members mirror the channel ones, with the same flags and index kinds.
constinit const TStatClass TstChain2SegmentsAll::Class = MakeStatClass<TstChain2SegmentsAll>(
    ChainTraits("SSV2", TX_NOOP("Переходы сегментов между 2 тиражами без учета позиции"), mfRefDraw));
constinit const TStatClass TstChain2SegmentsPos::Class = MakeStatClass<TstChain2SegmentsPos>(
    ChainTraits("SSP2", TX_NOOP("Переходы сегментов между 2 тиражами с учетом позиции"), mfSorted | mfRefDraw));
constinit const TStatClass TstChain2Segment::Class =
    MakeStatClass<TstChain2Segment>(ChainTraits("SSN%d", TX_NOOP("Переходы сегментов между 2 тиражами в %d позиции"),
                                                mfSorted | mfRefDraw, "SSNx", PositionRange));
constinit const TStatClass TstChain3SegmentsPos::Class = MakeStatClass<TstChain3SegmentsPos>(
    ChainTraits("SSP3", TX_NOOP("Переходы сегментов между 3 тиражами с учетом позиции"), mfSorted | mfRefDraw));
constinit const TStatClass TstChain3Segment::Class =
    MakeStatClass<TstChain3Segment>(ChainTraits("SSM%d", TX_NOOP("Переходы сегментов между 3 тиражами в %d позиции"),
                                                mfSorted | mfRefDraw, "SSMx", PositionRange));
// Segment-count members use SegmentIndexRange as it is, without the guard the channel counts have.
constinit const TStatClass TstChain2SgmCnt::Class = MakeStatClass<TstChain2SgmCnt>(ChainTraits(
    "SS2C%d", TX_NOOP("Переходы кол-ва чисел в %d сегменте между 2 тиражами"), mfRefDraw, "SS2Cx", SegmentIndexRange));
constinit const TStatClass TstChain3SgmCnt::Class = MakeStatClass<TstChain3SgmCnt>(ChainTraits(
    "SS3C%d", TX_NOOP("Переходы кол-ва чисел в %d сегменте между 3 тиражами"), mfRefDraw, "SS3Cx", SegmentIndexRange));

}  // namespace quintela
