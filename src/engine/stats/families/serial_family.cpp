/*
 * Tracks, for each element of a kind, the current series of consecutive draws where it is present
 * (Repeats) or absent (Pauses). AddDrawValues is called once per draw of the window. It keeps each
 * element's series in the work block between calls and merges a row when a series ends or the last
 * draw is reached. Combination matching ignores the series length and tests only whether a number
 * carries a selected element.
 */
#include "stats/families/serial_family.h"

#include "stats/number_pattern_kernels.h"

namespace quintela {

namespace {

constexpr uint8_t SerialGroup = 8;

constexpr TStatTraits SerialTraits(const char* code, const char* caption) {
    // All six members share these traits: the mfRefDraw flag and several values per draw.
    return {.CodeFormat = code, .CaptionFormat = caption, .GroupIndex = SerialGroup, .MethodFlags = mfRefDraw,
            .SingleValue = false};
}

}  // namespace

template <>
constinit const TStatClass TstNumGroups::Class =
    MakeStatClass<TstNumGroups>(SerialTraits("GRPV", TX_NOOP("Повторы чисел в нескольких тиражах подряд")));
template <>
constinit const TStatClass TstNumPauses::Class =
    MakeStatClass<TstNumPauses>(SerialTraits("GRPP", TX_NOOP("Интервалы между повторениями чисел")));
template <>
constinit const TStatClass TstChnGroups::Class =
    MakeStatClass<TstChnGroups>(SerialTraits("GRCV", TX_NOOP("Повторы каналов в нескольких тиражах подряд")));
template <>
constinit const TStatClass TstChnPauses::Class =
    MakeStatClass<TstChnPauses>(SerialTraits("GRCP", TX_NOOP("Интервалы между повторениями каналов")));
template <>
constinit const TStatClass TstSgmGroups::Class =
    MakeStatClass<TstSgmGroups>(SerialTraits("GRSV", TX_NOOP("Повторы сегментов в нескольких тиражах подряд")));
template <>
constinit const TStatClass TstSgmPauses::Class =
    MakeStatClass<TstSgmPauses>(SerialTraits("GRSP", TX_NOOP("Интервалы между повторениями сегментов")));

TCustomSerialStat::TCustomSerialStat(const TStatList& list, const TStatClass& statClass, int index,
                                     TElementKind kind, TMode mode)
    : TCustomStat(list, statClass, index), FKind(std::move(kind)), FMode(mode) {}

// The row key is (element, series length); PrevDraw gets the same draw number as LastDraw.
void TCustomSerialStat::RecordSeries(TStatDrawArray& rows, int element, const TSeries& series) {
    FRow.Depth = series.Depth;
    FRow.LastDraw = series.LastDraw;
    FRow.PrevDraw = series.LastDraw;
    MergeRow(rows, TStatKey{static_cast<uint16_t>(element), static_cast<uint16_t>(series.Count), 0, 0}, true);
}

void TCustomSerialStat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                      TLastValueArray& lastValues) {
    TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    // Each uses bit e for element e. inRef decides which elements may record at all.
    const uint64_t present = FKind.ElementsOf(FCurDraw);
    const uint64_t inRef = FKind.ElementsOf(FRefDraw);
    for (int e = FKind.First; e <= FKind.Last; ++e) {
        // Series cross draws only through the work block, so each call continues what the call for
        // the draw before stored.
        TSeries series = work.Load<TSeries>(SeriesOffset(e));
        const bool isPresent = ((present >> e) & 1) != 0;
        const bool recorded = ((inRef >> e) & 1) != 0;
        // Example, Pauses: e is absent at indices 7 and 8 and present at 9, with last 10. The
        // series reaches Count 2 with Depth 10 - 8 + 1 = 3. At index 9 it is recorded as (e, 2) if
        // e is in inRef, then reset.
        if (isPresent == (FMode == Repeats)) {
            ++series.Count;
            series.LastDraw = FCurDraw.Number;
            series.Depth = last - index + 1;
            // A series still running at the last draw has not ended, so it is recorded here.
            if (index == last && recorded) RecordSeries(rows, e, series);
        } else {
            if (series.Count > 0 && recorded) RecordSeries(rows, e, series);
            series = TSeries{};
        }
        work.Store(series, SeriesOffset(e));
    }
}

// Bit e: a selected row has the element e.
uint64_t TCustomSerialStat::SelectedElements(const TStatSelection& selected) {
    uint64_t elements = 0;
    // Part 1 of a key is the element, so any series length selects it.
    for (int e = 1; e <= MaxNumber; ++e)
        if (selected.PartIn(1, static_cast<uint16_t>(e))) elements |= uint64_t{1} << e;
    return elements;
}

bool TCustomSerialStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                           bool) const {
    return FKind.AnyNumberWithElementIn(comb.Nums, SelectedElements(selected));
}

void TCustomSerialStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                              const TStatSelection& selected, int, bool, bool) const {
    // Block form of the test above: the numbers whose element is selected form one pattern, and a
    // combination matches when it holds any of them.
    MatchNumberPatterns({FKind.NumbersWithElementIn(SelectedElements(selected)), AnyNumberPattern}, combs, count,
                        flags);
}

}  // namespace quintela
