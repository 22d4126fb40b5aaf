// The intermediate bases of the channel, matrix and segment families. Each copies the
// settings it needs from the registry when the object is made, so one pass always sees one
// layout, and answers the classes of the numbers under it. The axis policies at the end let
// one member template serve channels, columns, rows and segments alike.
#pragma once
#include <cstdint>
#include <string>

#include "stats/families/number_classes.h"
#include "stats/stat_bases.h"

namespace quintela {

// "03 [11-15]": the channel and its first and last number (the last may lie above 50).
std::string ChannelText(int channel, int size);

template <typename TBase>
class TChannelsOf : public TBase {
  public:
    TChannelsOf(const TStatList& list, const TStatClass& statClass, int index);
    int ChannelSize() const { return FChannelSize; }
    const TNumberClasses& Channels() const { return FChannels; }

  private:
    int32_t FChannelSize;
    TNumberClasses FChannels;
};

template <typename TBase>
class TMatrixOf : public TBase {
  public:
    TMatrixOf(const TStatList& list, const TStatClass& statClass, int index);
    int MatrixCols() const { return FCols; }
    int MatrixRows() const { return FRows; }
    const TNumberClasses& Columns() const { return FColumns; }
    const TNumberClasses& Rows() const { return FRowClasses; }

  private:
    int32_t FCols;
    int32_t FRows;
    TNumberClasses FColumns;
    TNumberClasses FRowClasses;
};

template <typename TBase>
class TSegmentsOf : public TBase {
  public:
    TSegmentsOf(const TStatList& list, const TStatClass& statClass, int index);
    const TSegmentMap& SegmentMap() const { return FMap; }
    const TNumberClasses& Segments() const { return FSegments; }

  private:
    TSegmentMap FMap;
    TNumberClasses FSegments;
};

class TCustomChannelsStat : public TChannelsOf<TCustomNumbersStat> {
    using TChannelsOf::TChannelsOf;
};
class TCustomChannelsGraphStat : public TChannelsOf<TCustomGraphStat> {
    using TChannelsOf::TChannelsOf;
};
class TCustomMatrixStat : public TMatrixOf<TCustomNumbersStat> {
    using TMatrixOf::TMatrixOf;
};
class TCustomMatrixGraphStat : public TMatrixOf<TCustomGraphStat> {
    using TMatrixOf::TMatrixOf;
};
class TCustomSegmentsStat : public TSegmentsOf<TCustomNumbersStat> {
    using TSegmentsOf::TSegmentsOf;
};
class TCustomSegmentsGraphStat : public TSegmentsOf<TCustomGraphStat> {
    using TSegmentsOf::TSegmentsOf;
};

// ---- axes: which classes a member reads and how a class is written -------------------------
// Classes(stat): the map; Text(stat, c): the class in a value text; CountListing(stat): the
// counts of classes 1..min(it, 5) the class-count member lists in advance (0 = none);
// MatchesLowByte: the class-of-each member compares the key's first byte, not its P1.
struct TChannelAxis {
    static constexpr bool MatchesLowByte = true;
    template <typename TStat>
    static const TNumberClasses& Classes(const TStat& stat) { return stat.Channels(); }
    template <typename TStat>
    static int CountListing(const TStat& stat) { return stat.ChannelSize(); }
    template <typename TStat>
    static std::string Text(const TStat& stat, int channel) { return ChannelText(channel, stat.ChannelSize()); }
};
struct TColumnAxis {
    static constexpr bool MatchesLowByte = false;
    template <typename TStat>
    static const TNumberClasses& Classes(const TStat& stat) { return stat.Columns(); }
    template <typename TStat>
    static int CountListing(const TStat& stat) { return stat.MatrixCols(); }
    template <typename TStat>
    static std::string Text(const TStat&, int column) { return std::to_string(column); }
};
struct TRowAxis {
    static constexpr bool MatchesLowByte = false;
    template <typename TStat>
    static const TNumberClasses& Classes(const TStat& stat) { return stat.Rows(); }
    template <typename TStat>
    static int CountListing(const TStat& stat) { return stat.MatrixRows(); }
    template <typename TStat>
    static std::string Text(const TStat&, int row) { return std::to_string(row); }
};
struct TSegmentAxis {
    static constexpr bool MatchesLowByte = false;
    template <typename TStat>
    static const TNumberClasses& Classes(const TStat& stat) { return stat.Segments(); }
    template <typename TStat>
    static int CountListing(const TStat&) { return 0; }
    template <typename TStat>
    static std::string Text(const TStat&, int segment) { return std::to_string(segment); }
};

}  // namespace quintela
