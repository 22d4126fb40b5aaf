// The period family (group 9): the distance in draws between two consecutive occurrences of
// an element (a number, a channel, a segment). A row is (element, period). The filter looks
// at the draw one period before the next one, and its test depends on whether the caller
// keeps or removes the matching combinations.
#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "stats/families/element_kinds.h"
#include "stats/stat_bases.h"

namespace quintela {

class TCustomPeriodsStat : public TCustomStat {
  public:
    TCustomPeriodsStat(const TStatList& list, const TStatClass& statClass, int index, TElementKind kind);
    // The element of a number (the position does not change it); 0 = none.
    uint8_t ElementOf(int position, uint8_t number) const {
        (void)position;
        return FKind.Of[number];
    }

    // "14 x 7": element and period.
    std::string ValueText(const TStatDraw& row) const override { return ElementTimesText(FKind, row.Key); }
    // Every occurrence of an element after an earlier one in the window gives the period
    // between them (a difference of draw numbers).
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    void LoadDraws(int index, int refIndex, bool sorted) override;
    void PrepareFilter(const TStatSelection& selected) override;
    // True when a number of the combination has the element e of a selected row (e, g) that
    // passes: draw last - g + 1 has e when keeping, has not when removing.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  private:
    // Bit e: some selected row of element e passes, when keeping ([0]) and when removing ([1]).
    using TPassingElements = std::array<uint64_t, 2>;
    TPassingElements PassingElements(const TStatSelection& selected, int last) const;
    // Those of the prepared selection and window end, else worked out now.
    uint64_t Passing(const TStatSelection& selected, int last, bool exclude) const;

    TElementKind FKind;
    int FLoadedLast = INT_MIN;  // the window end LoadDraws was given
    uint64_t FPreparedFor = 0;  // Id of the prepared selection; selections start from 1
    int FPreparedLast = INT_MIN;
    TPassingElements FPassing{};
};

template <TElementKind (*MakeKind)(const TStatList&)>
class TPeriodMember final : public TCustomPeriodsStat {
  public:
    static const TStatClass Class;
    TPeriodMember(const TStatList& list, int index) : TCustomPeriodsStat(list, Class, index, MakeKind(list)) {}
};

using TstNumPeriods = TPeriodMember<NumberElementKind>;
using TstChnPeriods = TPeriodMember<ChannelElementKind>;
using TstSgmPeriods = TPeriodMember<SegmentElementKind>;
template <> const TStatClass TstNumPeriods::Class;
template <> const TStatClass TstChnPeriods::Class;
template <> const TStatClass TstSgmPeriods::Class;

}  // namespace quintela
