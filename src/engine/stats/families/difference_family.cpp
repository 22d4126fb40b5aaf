/*
 * Defines the class records and value code of the five difference members. DIFA and DIFO can give
 * several rows per draw: DIFA one row per neighbour difference, DIFO one row per distinct
 * difference with its multiplicity. Both filter through answer tables kept in FAnswers and passed
 * to the block kernels. DIFM, DIFD and DIFK only list their possible values here; their
 * per-combination measure lives in their TMeasuredStat base. Block counting and matching are
 * handed to the kernels in difference_kernels.
 */
#include "stats/families/difference_family.h"

namespace quintela {

namespace {

// All five members share group 2.
constexpr uint8_t DiffGroup = 2;

// The key of a difference and its multiplicity.
constexpr TStatKey DiffPairKey(uint8_t diff, uint8_t multiplicity) { return {diff, multiplicity, 0, 0}; }

// Whether a difference d is selected (DIFA).
auto DiffAnswer(const TStatSelection& selected) {
    // The lambda holds the selection by reference, so it must not outlive it. Part 1 of a key is
    // the difference.
    return [&selected](size_t d) { return selected.PartIn(1, static_cast<uint16_t>(d)); };
}

// Whether the pair at DiffPairIndex is selected (DIFO).
auto DiffPairAnswer(const TStatSelection& selected) {
    // The pair index is decoded into the same key that MergePairs merges, so each table slot
    // answers exactly whether that (d, c) row is selected.
    return [&selected](size_t pair) {
        return selected.KeyIn(DiffPairKey(DiffOfPair(pair), MultiplicityOfPair(pair)));
    };
}

}  // namespace

constinit const TStatClass TstDiffTotal::Class = MakeStatClass<TstDiffTotal>({
    .CodeFormat = "DIFA",
    .CaptionFormat = TX_NOOP("Все разности между соседними позициями"),
    .GroupIndex = DiffGroup,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstDiffMax::Class = MakeStatClass<TstDiffMax>({
    .CodeFormat = "DIFM",
    .CaptionFormat = TX_NOOP("Максимальная разность между соседними позициями"),
    .GroupIndex = DiffGroup,
    .MethodFlags = mfSorted | mfNorm,
});
// There is no mfSorted here: the spread, largest less smallest, is the same in any order.
constinit const TStatClass TstMinMaxDiffs::Class = MakeStatClass<TstMinMaxDiffs>({
    .CodeFormat = "DIFD",
    .CaptionFormat = TX_NOOP("Разность между минимальным и максимальным числом"),
    .GroupIndex = DiffGroup,
    .MethodFlags = mfNorm,
});
// SingleValue false because one draw gives a row for each of its distinct differences.
constinit const TStatClass TstDiffSame::Class = MakeStatClass<TstDiffSame>({
    .CodeFormat = "DIFO",
    .CaptionFormat = TX_NOOP("Одинаковые разности между соседними позициями"),
    .GroupIndex = DiffGroup,
    .MethodFlags = mfSorted | mfNorm,
    .SingleValue = false,
});
constinit const TStatClass TstDiffSameCnt::Class = MakeStatClass<TstDiffSameCnt>({
    .CodeFormat = "DIFK",
    .CaptionFormat = TX_NOOP("Количество одинаковых разностей между соседними позициями"),
    .GroupIndex = DiffGroup,
    .MethodFlags = mfSorted | mfNorm,
});

// ---- DIFA ---------------------------------------------------------------------------------

void TstDiffTotal::AddAllValues(int last, TStatDrawArray& rows) {
    // After the base rows, every difference 1..MaxNumberDiff is listed, so differences never drawn
    // still get a row.
    TCustomNumbersStat::AddAllValues(last, rows);
    for (uint16_t d = 1; d <= MaxNumberDiff; ++d) ListValue(rows, TStatKey::Of(d));
}

void TstDiffTotal::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomNumbersStat::AddCombinationValues(comb, rows);
    // All four differences are merged, without period tracking.
    for (uint8_t d : NeighbourDiffs(comb.Nums)) MergeRow(rows, TStatKey::Of(d), false);
}

void TstDiffTotal::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                 TLastValueArray& lastValues) {
    TCustomNumbersStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    const TNeighbourDiffs d = NeighbourDiffs(FCurDraw.Nums);
    // For the draw 3 7 12 20 41 the rows 4, 5, 8 and 21 are merged; only row 4 tracks periods.
    for (int i = 0; i < NeighbourDiffCount; ++i) MergeRow(rows, TStatKey::Of(d[i]), i == 0);
}

bool TstDiffTotal::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                      bool) const {
    // One selected difference among the four is enough for a match.
    for (uint8_t d : NeighbourDiffs(comb.Nums))
        if (selected.PartIn(1, d)) return true;
    return false;
}

void TstDiffTotal::PrepareFilter(const TStatSelection& selected) {
    // Fills the per-difference table before block matching.
    FAnswers.Prepare(selected, DiffAnswer(selected));
}

void TstDiffTotal::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                         const TStatSelection& selected, int, bool, bool) const {
    TDiffAnswers own;
    // FAnswers.For receives the selection, the answer function and the local table own, and the
    // kernel matches against the table it returns.
    MatchNeighbourDiffs(FAnswers.For(selected, DiffAnswer(selected), own), combs, count, flags);
}

void TstDiffTotal::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    // The kernel adds into the zeroed counts. Every index below DiffLimit is then merged as a key.
    TDiffCounts counts{};
    CountNeighbourDiffs(combs, counts);
    for (size_t d = 0; d < DiffLimit; ++d)
        MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(d)), static_cast<int32_t>(counts[d]));
}

// ---- DIFM, DIFD, DIFK -----------------------------------------------------------------------

void TstDiffMax::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    for (uint16_t d = 1; d <= MaxNumberDiff; ++d) ListValue(rows, TStatKey::Of(d));
}

void TstMinMaxDiffs::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    for (uint16_t d = 1; d <= MaxNumberDiff; ++d) ListValue(rows, TStatKey::Of(d));
}

void TstDiffSameCnt::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    // DIFK values run from 1, when all four differences are distinct, to NeighbourDiffCount, when
    // all are equal.
    for (uint16_t k = 1; k <= NeighbourDiffCount; ++k) ListValue(rows, TStatKey::Of(k));
}

// ---- DIFO ---------------------------------------------------------------------------------

std::string TstDiffSame::ValueText(const TStatDraw& row) const {
    // The key (3, 2) shows as "3 x 2".
    return std::to_string(row.Key.P1) + " x " + std::to_string(row.Key.P2);
}

void TstDiffSame::MergePairs(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
    const TNeighbourDiffs d = NeighbourDiffs(nums);
    // c[i] is how many of the four differences equal d[i].
    const auto c = DiffMultiplicities(d);
    for (int i = 0; i < NeighbourDiffCount; ++i) {
        bool metBefore = false;
        // A difference already seen earlier is skipped. The differences 4 5 4 9 give c = 2 1 2 1
        // and the rows (4,2), (5,1) and (9,1).
        for (int j = 0; j < i; ++j) metBefore = metBefore || d[j] == d[i];
        if (!metBefore) MergeRow(rows, DiffPairKey(d[i], c[i]), trackPeriods);
    }
}

void TstDiffSame::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomStat::AddCombinationValues(comb, rows);
    // Combinations merge without period tracking, whereas draws track periods for every distinct
    // difference, unlike DIFA.
    MergePairs(comb.Nums, rows, false);
}

void TstDiffSame::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                TLastValueArray& lastValues) {
    TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    MergePairs(FCurDraw.Nums, rows, true);
}

bool TstDiffSame::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                     bool) const {
    const TNeighbourDiffs d = NeighbourDiffs(comb.Nums);
    const auto c = DiffMultiplicities(d);
    // A repeated difference gives the same key again, which does not change the result.
    for (int i = 0; i < NeighbourDiffCount; ++i)
        if (selected.KeyIn(DiffPairKey(d[i], c[i]))) return true;
    return false;
}

void TstDiffSame::PrepareFilter(const TStatSelection& selected) {
    FAnswers.Prepare(selected, DiffPairAnswer(selected));
}

void TstDiffSame::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                        const TStatSelection& selected, int, bool, bool) const {
    TDiffPairAnswers own;
    // Works like DIFA, but over the (d, c) pair table.
    MatchDiffPairs(FAnswers.For(selected, DiffPairAnswer(selected), own), combs, count, flags);
}

void TstDiffSame::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    TDiffPairCounts counts{};
    CountDiffPairs(combs, counts);
    // Every pair index is decoded into its (d, c) key and merged with its count.
    for (size_t pair = 0; pair < DiffPairLimit; ++pair)
        MergeCombinationCount(rows, DiffPairKey(DiffOfPair(pair), MultiplicityOfPair(pair)),
                              static_cast<int32_t>(counts[pair]));
}

}  // namespace quintela
