// The chain family (group 10): transitions between draws. In the past, when the draws looked
// like the last one or two draws of the window look now, what came next? The members compare
// numbers, channels, segments or the count of numbers in one channel or segment, at equal
// positions, at one position or without position; four more follow numbers inside their
// channel. chain_bases.h has what the passes read, chain_members.h the shapes.
#pragma once
#include "stats/families/chain_members.h"

namespace quintela {

// ---- chains of numbers --------------------------------------------------------------------

// SDV2: numbers between two draws, without position.
class TstChain2DrawsAll final : public TChainWithoutPositionOf<TCustomChainValues2Stat> {
  public:
    static const TStatClass Class;
    TstChain2DrawsAll(const TStatList& list, int index) : TChainWithoutPositionOf(list, Class, index) {}
};
// SDP2: numbers between two draws, at equal positions.
class TstChain2DrawsPos final : public TChainAtPositionsOf<TCustomChainValues2Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain2DrawsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SDNi: numbers between two draws at position Index.
class TstChain2Pos final : public TChainAtPositionsOf<TCustomChainValues2Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain2Pos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SDP3: numbers over three draws, at equal positions.
class TstChain3DrawsPos final : public TChainAtPositionsOf<TCustomChainValues3Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain3DrawsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SDMi: numbers over three draws at position Index.
class TstChain3Pos final : public TChainAtPositionsOf<TCustomChainValues3Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain3Pos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// ---- chains of channels -------------------------------------------------------------------

// SCV2: channels between two draws, without position.
class TstChain2ChannelsAll final : public TChainWithoutPositionOf<TCustomChainChannels2Stat> {
  public:
    static const TStatClass Class;
    TstChain2ChannelsAll(const TStatList& list, int index) : TChainWithoutPositionOf(list, Class, index) {}
};
// SCP2: channels between two draws, at equal positions.
class TstChain2ChannelsPos final
    : public TChainAtPositionsOf<TCustomChainChannels2Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain2ChannelsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SCNi: channels between two draws at position Index.
class TstChain2Channel final
    : public TChainAtPositionsOf<TCustomChainChannels2Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain2Channel(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SCP3: channels over three draws, at equal positions.
class TstChain3ChannelsPos final
    : public TChainAtPositionsOf<TCustomChainChannels3Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain3ChannelsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SCMi: channels over three draws at position Index.
class TstChain3Channel final
    : public TChainAtPositionsOf<TCustomChainChannels3Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain3Channel(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SC2Ci: the count of numbers in channel Index between two draws.
class TstChain2CnlCnt final : public TChainClassCountOf<TCustomChainChannelsStat, 2> {
  public:
    static const TStatClass Class;
    TstChain2CnlCnt(const TStatList& list, int index) : TChainClassCountOf(list, Class, index) {}
};
// SC3Ci: the count of numbers in channel Index over three draws.
class TstChain3CnlCnt final : public TChainClassCountOf<TCustomChainChannelsStat, 3> {
  public:
    static const TStatClass Class;
    TstChain3CnlCnt(const TStatList& list, int index) : TChainClassCountOf(list, Class, index) {}
};
// ---- numbers staying inside their channel --------------------------------------------------

// SDA2: numbers inside their channel: successes and failures.
class TstChainChannels2InsideAll final : public TChainInsideOf<imAll> {
  public:
    static const TStatClass Class;
    TstChainChannels2InsideAll(const TStatList& list, int index) : TChainInsideOf(list, Class, index) {}
};
// SDG2: successes only.
class TstChainChannels2InsideSuc final : public TChainInsideOf<imSuccessful> {
  public:
    static const TStatClass Class;
    TstChainChannels2InsideSuc(const TStatList& list, int index) : TChainInsideOf(list, Class, index) {}
};
// SDZ2: failures only.
class TstChainChannels2InsideBad final : public TChainInsideOf<imUnsuccessful> {
  public:
    static const TStatClass Class;
    TstChainChannels2InsideBad(const TStatList& list, int index) : TChainInsideOf(list, Class, index) {}
};
// SDC2: the count of successes.
class TstChainChannels2InsideCnt final : public TChainInsideOf<imCount> {
  public:
    static const TStatClass Class;
    TstChainChannels2InsideCnt(const TStatList& list, int index) : TChainInsideOf(list, Class, index) {}
};
// ---- chains of segments -------------------------------------------------------------------

// SSV2: segments between two draws, without position.
class TstChain2SegmentsAll final : public TChainWithoutPositionOf<TCustomChainSegments2Stat> {
  public:
    static const TStatClass Class;
    TstChain2SegmentsAll(const TStatList& list, int index) : TChainWithoutPositionOf(list, Class, index) {}
};
// SSP2: segments between two draws, at equal positions.
class TstChain2SegmentsPos final
    : public TChainAtPositionsOf<TCustomChainSegments2Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain2SegmentsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SSNi: segments between two draws at position Index.
class TstChain2Segment final
    : public TChainAtPositionsOf<TCustomChainSegments2Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain2Segment(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SSP3: segments over three draws, at equal positions.
class TstChain3SegmentsPos final
    : public TChainAtPositionsOf<TCustomChainSegments3Stat, TChainPositions::All> {
  public:
    static const TStatClass Class;
    TstChain3SegmentsPos(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SSMi: segments over three draws at position Index.
class TstChain3Segment final
    : public TChainAtPositionsOf<TCustomChainSegments3Stat, TChainPositions::OfIndex> {
  public:
    static const TStatClass Class;
    TstChain3Segment(const TStatList& list, int index) : TChainAtPositionsOf(list, Class, index) {}
};
// SS2Ci: the count of numbers in segment Index between two draws.
class TstChain2SgmCnt final : public TChainClassCountOf<TCustomChainSegmentsStat, 2> {
  public:
    static const TStatClass Class;
    TstChain2SgmCnt(const TStatList& list, int index) : TChainClassCountOf(list, Class, index) {}
};
// SS3Ci: the count of numbers in segment Index over three draws.
class TstChain3SgmCnt final : public TChainClassCountOf<TCustomChainSegmentsStat, 3> {
  public:
    static const TStatClass Class;
    TstChain3SgmCnt(const TStatList& list, int index) : TChainClassCountOf(list, Class, index) {}
};

}  // namespace quintela
