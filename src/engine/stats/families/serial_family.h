// The serial family (group 8): unbroken series of consecutive draws in which an element (a
// number, a channel, a segment) is present, or absent. A row is (element, series length):
// how many series of that length ended inside the window. Only the elements of the window's
// last draw get rows.
#pragma once
#include <cstdint>
#include <string>

#include "core/game.h"
#include "stats/families/element_kinds.h"
#include "stats/stat_bases.h"

namespace quintela {

class TCustomSerialStat : public TCustomStat {
  public:
    enum TMode : uint8_t { Pauses = 0, Repeats = 1 };

    TCustomSerialStat(const TStatList& list, const TStatClass& statClass, int index, TElementKind kind,
                      TMode mode);
    TMode Mode() const { return FMode; }
    int FirstElement() const { return FKind.First; }
    int LastElement() const { return FKind.Last; }
    // The element of a number (the position does not change it); 0 = none.
    uint8_t ElementOf(int position, uint8_t number) const {
        (void)position;
        return FKind.Of[number];
    }
    // Whether the element occurs in the window's last draw.
    bool ElementInRef(int element) const { return ((FKind.ElementsOf(FRefDraw) >> element) & 1) != 0; }

    // "14 x 3": element and series length.
    std::string ValueText(const TStatDraw& row) const override { return ElementTimesText(FKind, row.Key); }
    // Carries each element's current series in the work block from draw to draw; a series
    // of an element of the last draw is recorded when it ends, and at the last draw.
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    // True when a number of the combination has the element of a selected row, whatever the
    // length.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  private:
    // One entry per element in the work block (element e at (e - 1) * 12).
    struct TSeries {
        int32_t Count = 0;     // draws in the current series
        int32_t LastDraw = 0;  // draw number of its latest draw
        int32_t Depth = 0;     // Depth of that draw
    };
    static_assert(sizeof(TSeries) * MaxNumber <= TStatWork::Size);  // elements are 1..50
    static uint64_t SelectedElements(const TStatSelection& selected);
    static constexpr size_t SeriesOffset(int element) { return static_cast<size_t>(element - 1) * sizeof(TSeries); }
    void RecordSeries(TStatDrawArray& rows, int element, const TSeries& series);

    TElementKind FKind;
    TMode FMode;
};

// The element kinds of the family, each reading its settings from the registry.
class TValuesSerialStat : public TCustomSerialStat {
  public:
    TValuesSerialStat(const TStatList& list, const TStatClass& statClass, int index, TMode mode)
        : TCustomSerialStat(list, statClass, index, NumberElementKind(list), mode) {}
};
class TChannelsSerialStat : public TCustomSerialStat {
  public:
    TChannelsSerialStat(const TStatList& list, const TStatClass& statClass, int index, TMode mode)
        : TCustomSerialStat(list, statClass, index, ChannelElementKind(list), mode) {}
};
class TSegmentsSerialStat : public TCustomSerialStat {
  public:
    TSegmentsSerialStat(const TStatList& list, const TStatClass& statClass, int index, TMode mode)
        : TCustomSerialStat(list, statClass, index, SegmentElementKind(list), mode) {}
};

template <typename TKindBase, TCustomSerialStat::TMode Mode>
class TSerialMember final : public TKindBase {
  public:
    static const TStatClass Class;
    TSerialMember(const TStatList& list, int index) : TKindBase(list, Class, index, Mode) {}
};

using TstNumGroups = TSerialMember<TValuesSerialStat, TCustomSerialStat::Repeats>;
using TstNumPauses = TSerialMember<TValuesSerialStat, TCustomSerialStat::Pauses>;
using TstChnGroups = TSerialMember<TChannelsSerialStat, TCustomSerialStat::Repeats>;
using TstChnPauses = TSerialMember<TChannelsSerialStat, TCustomSerialStat::Pauses>;
using TstSgmGroups = TSerialMember<TSegmentsSerialStat, TCustomSerialStat::Repeats>;
using TstSgmPauses = TSerialMember<TSegmentsSerialStat, TCustomSerialStat::Pauses>;
template <> const TStatClass TstNumGroups::Class;
template <> const TStatClass TstNumPauses::Class;
template <> const TStatClass TstChnGroups::Class;
template <> const TStatClass TstChnPauses::Class;
template <> const TStatClass TstSgmGroups::Class;
template <> const TStatClass TstSgmPauses::Class;

}  // namespace quintela
