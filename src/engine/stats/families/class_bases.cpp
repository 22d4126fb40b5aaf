/*
 * Builds the channel label and defines the constructors of the channel, matrix and segment bases.
 * Each reads its layout setting from the list's config once and derives its number classes from
 * that setting. Every base is then instantiated over both the numbers and the graph stat bases.
 */
#include "stats/families/class_bases.h"

#include <cstdio>

#include "core/game.h"
#include "stats/stat_list.h"

namespace quintela {

std::string ChannelText(int channel, int size) {
    // Channel c covers size*(c-1)+1 to size*c, computed in long long so large sizes cannot
    // overflow: size 5, channel 3 gives "03 [11-15]".
    const long long first = static_cast<long long>(size) * (channel - 1) + 1;
    const long long last = static_cast<long long>(size) * channel;
    char text[64];
    std::snprintf(text, sizeof text, "%.2d [%lld-%lld]", channel, first, last);
    return text;
}

// FChannelSize is declared before FChannels, so it is initialised first and can feed
// ChannelClasses.
template <typename TBase>
TChannelsOf<TBase>::TChannelsOf(const TStatList& list, const TStatClass& statClass, int index)
    : TBase(list, statClass, index),
      FChannelSize(list.Config().ChannelSize),
      FChannels(ChannelClasses(FChannelSize)) {}

// FRows is MaxNumber divided by FCols, rounded up: 50 numbers in 7 columns need 8 rows. Fewer than
// one column gives 0 rows.
template <typename TBase>
TMatrixOf<TBase>::TMatrixOf(const TStatList& list, const TStatClass& statClass, int index)
    : TBase(list, statClass, index),
      FCols(list.Config().MatrixCols),
      FRows(FCols >= 1 ? (MaxNumber + FCols - 1) / FCols : 0),
      FColumns(ColumnClasses(FCols)),
      FRowClasses(RowClasses(FCols)) {}

template <typename TBase>
TSegmentsOf<TBase>::TSegmentsOf(const TStatList& list, const TStatClass& statClass, int index)
    : TBase(list, statClass, index), FMap(list.Config().Segments), FSegments(SegmentClasses(FMap)) {}

// The constructors are defined only in this file, so each base used elsewhere must be instantiated
// here.
template class TChannelsOf<TCustomNumbersStat>;
template class TChannelsOf<TCustomGraphStat>;
template class TMatrixOf<TCustomNumbersStat>;
template class TMatrixOf<TCustomGraphStat>;
template class TSegmentsOf<TCustomNumbersStat>;
template class TSegmentsOf<TCustomGraphStat>;

}  // namespace quintela
