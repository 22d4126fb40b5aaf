/*
 * Defines the three period members (numbers, channels, segments) and their shared base, which
 * measures per element the gap in draws between consecutive occurrences. The window pass runs each
 * draw's elements through the last-value table to produce (element, gap) rows. LoadDraws records
 * the window end. PrepareFilter turns the selected rows into two element bitmasks for that end.
 * The match methods test a combination's numbers against the mask for keeping or removing,
 * recomputing it when the selection or end differs from the prepared one.
 */
#include "stats/families/period_family.h"

#include "stats/number_pattern_kernels.h"
#include "stats/stat_rows.h"

namespace quintela {

namespace {

constexpr uint8_t PeriodGroup = 9;

// Only the code and caption differ between the members; SingleValue is false because a row's key
// holds two values, element and period.
constexpr TStatTraits PeriodTraits(const char* code, const char* caption) {
    return {.CodeFormat = code, .CaptionFormat = caption, .GroupIndex = PeriodGroup, .MethodFlags = mfPeriod,
            .SingleValue = false};
}

}  // namespace

// The captions of the members below, kept here: lupdate finds no context for texts inside
// the definitions of template members.
namespace {

constexpr const char* PRDVCaption = TX_NOOP("Периоды повторения чисел");
constexpr const char* PRDCCaption = TX_NOOP("Периоды повторения каналов");
constexpr const char* PRDGCaption = TX_NOOP("Периоды повторения сегментов");

}  // namespace

template <>
constinit const TStatClass TstNumPeriods::Class =
    MakeStatClass<TstNumPeriods>(PeriodTraits("PRDV", PRDVCaption));
template <>
constinit const TStatClass TstChnPeriods::Class =
    MakeStatClass<TstChnPeriods>(PeriodTraits("PRDC", PRDCCaption));
template <>
constinit const TStatClass TstSgmPeriods::Class =
    MakeStatClass<TstSgmPeriods>(PeriodTraits("PRDG", PRDGCaption));

TCustomPeriodsStat::TCustomPeriodsStat(const TStatList& list, const TStatClass& statClass, int index,
                                       TElementKind kind)
    : TCustomStat(list, statClass, index), FKind(std::move(kind)) {}

void TCustomPeriodsStat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                       TLastValueArray& lastValues) {
    TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    for (int j = 0; j < NumsInDraw; ++j) {
        const uint8_t e = ElementOf(j + 1, FCurDraw.Nums[j]);
        // A number that has no element of this kind adds nothing.
        if (e == 0) continue;
        TLastValue entry;
        entry.LastDraw = FCurDraw.Number;
        entry.Key[0] = e;
        // Only a positive gap from UpdateLastValue makes a row, keyed (element, gap) with the gap
        // stored as P2.
        const int32_t gap = UpdateLastValue(entry, lastValues);
        if (gap > 0) MergeRow(rows, TStatKey{e, static_cast<uint16_t>(gap), 0, 0}, true);
    }
}

void TCustomPeriodsStat::LoadDraws(int index, int refIndex, bool sorted) {
    TCustomStat::LoadDraws(index, refIndex, sorted);
    // Remembered so that PrepareFilter builds its masks for the same window end.
    FLoadedLast = refIndex;
}

TCustomPeriodsStat::TPassingElements TCustomPeriodsStat::PassingElements(const TStatSelection& selected,
                                                                         int last) const {
    TPassingElements passing{};
    for (const TStatDraw& row : selected.Rows()) {
        const int e = row.Key.P1;
        // Rows whose element falls outside 1..MaxNumber are skipped, so every bit index set below
        // stays within that range.
        if (e < 1 || e > MaxNumber) continue;
        // Reads the draw one period before the next draw: for last = 100 and row (7, 3) it reads
        // draw 98 and tests bit 7 of that draw's element mask.
        const bool inDraw = ((FKind.ElementsOf(GetDraw(last - row.Key.P2 + 1, false)) >> e) & 1) != 0;
        // [0] collects elements present in that draw and [1] the absent ones; rows of one element
        // with different periods can set its bit in both.
        passing[inDraw ? 0 : 1] |= uint64_t{1} << e;
    }
    return passing;
}

void TCustomPeriodsStat::PrepareFilter(const TStatSelection& selected) {
    // Cached against the selection Id and FLoadedLast, so the cache serves the filter pass only
    // when LoadDraws ran for the same end.
    FPassing = PassingElements(selected, FLoadedLast);
    FPreparedFor = selected.Id();
    FPreparedLast = FLoadedLast;
}

uint64_t TCustomPeriodsStat::Passing(const TStatSelection& selected, int last, bool exclude) const {
    if (selected.Id() == FPreparedFor && last == FPreparedLast) return FPassing[exclude ? 1 : 0];
    // On a miss the masks are computed anew and not stored.
    return PassingElements(selected, last)[exclude ? 1 : 0];
}

bool TCustomPeriodsStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last,
                                            bool, bool exclude) const {
    return FKind.AnyNumberWithElementIn(comb.Nums, Passing(selected, last, exclude));
}

void TCustomPeriodsStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                               const TStatSelection& selected, int last, bool,
                                               bool exclude) const {
    // The kernel gets one pattern, the numbers whose element is in the mask, so the mask is found
    // once per block, not once per combination.
    MatchNumberPatterns({FKind.NumbersWithElementIn(Passing(selected, last, exclude)), AnyNumberPattern}, combs,
                        count, flags);
}

}  // namespace quintela
