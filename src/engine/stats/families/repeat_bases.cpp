/*
 * Implements the shared repeat bases: moving a draw's numbers, values members that list the last
 * draw's moved numbers and count repeats per number, and count members that sum per-number
 * weights. Count members cache the weights of the draw after the reference draw in LoadDraws and
 * the per-sum answers in PrepareFilter. On the filter path, FilterWeights uses its cache when
 * `last` matches and otherwise fills a local the caller owns. FAnswers.For is handed a local as
 * well.
 */
#include "stats/families/repeat_bases.h"

#include <algorithm>

#include "core/draw_routines.h"
#include "stats/number_pattern_kernels.h"

namespace quintela {

TDrawNumbers MovedNumbers(const TDrawRec& draw, int shift) {
    TDrawNumbers moved;
    // Keeps draw order; a zero byte from a draw before the archive is moved too, following the
    // ShiftNumber rule.
    for (int i = 0; i < NumsInDraw; ++i) moved[i] = static_cast<uint8_t>(ShiftNumber(draw.Nums[i], shift));
    return moved;
}

// ---- values members --------------------------------------------------------------------

bool TCustomRepeatValuesStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int,
                                                 bool, bool) const {
    // Only part 1 of the selection is read; last, sorted and exclude play no part, so keeping and
    // removing test the same numbers.
    for (uint8_t n : comb.Nums)
        if (selected.PartIn(1, n)) return true;
    return false;
}

void TCustomRepeatValuesStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                                    const TStatSelection& selected, int, bool, bool) const {
    // Part 1's bytes go to the kernel as the pattern of wanted numbers.
    MatchNumberPatterns({selected.Part1Bytes(), AnyNumberPattern}, combs, count, flags);
}

void TCustomRepeatValuesStat::ListLastDraw(int last, int shift, TStatDrawArray& rows) {
    TCustomValuesStat::AddAllValues(last, rows);
    // Base rows come first, then one row per moved number of draw `last`, read unsorted.
    for (uint8_t n : MovedNumbers(GetDraw(last, false), shift)) ListValue(rows, TStatKey::Of(n));
}

void TCustomRepValues2Stat::AddAllValues(int last, TStatDrawArray& rows) {
    ListLastDraw(last, Shift(), rows);
}

void TCustomRepValues2Stat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows,
                                          TStatWork& work, TLastValueArray& lastValues) {
    TCustomRepeatValuesStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    // With Shift +1 and Distance 1: if the last draw holds 10, row 11 exists; if draw i - 1 holds
    // 10 and draw i holds 11, row 11 gains one.
    const TDrawNumbers reference = MovedNumbers(FRefDraw, Shift());
    // Unlike the reference, this draw is read with the caller's `sorted` flag.
    const TDrawRec compared = GetDraw(WindowEvaluatedDraw(index) - Distance(), sorted);
    for (uint8_t q : MovedNumbers(compared, Shift()))
        if (std::ranges::find(reference, q) != reference.end() && NumberInDraw(q, FCurDraw))
            MergeRow(rows, TStatKey::Of(q), true);
}

// ---- count members ---------------------------------------------------------------------

void TCustomRepeatCountStat::AddAllValues(int last, TStatDrawArray& rows) {
    TCustomNumbersStat::AddAllValues(last, rows);
    // k = 0 is not listed in advance, although CanHaveValue accepts it.
    for (uint16_t k = 1; k <= NumsInDraw; ++k) ListValue(rows, TStatKey::Of(k));
}

void TCustomRepeatCountStat::LoadDraws(int index, int refIndex, bool sorted) {
    TCustomNumbersStat::LoadDraws(index, refIndex, sorted);
    // The weights depend only on refIndex, so an unchanged reference draw skips the recomputation.
    if (refIndex == FWeightsLast) return;
    FFilterWeights = WeightsFor(FilterEvaluatedDraw(refIndex));
    FWeightsLast = refIndex;
}

void TCustomRepeatCountStat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows,
                                           TStatWork& work, TLastValueArray& lastValues) {
    TCustomNumbersStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    // For RPC2, draw i's weights mark the numbers of draw i - 1, so two shared numbers give k = 2
    // and a row keyed 2.
    const int k = TableSum(WeightsFor(WindowEvaluatedDraw(index)), FCurDraw.Nums);
    MergeRow(rows, TStatKey::Of(static_cast<uint16_t>(k)), true);
}

void TCustomRepeatCountStat::PrepareFilter(const TStatSelection& selected) {
    // Precomputes the selection's answer for each possible sum, which the block path then reads by
    // k.
    FAnswers.Prepare(selected, Answer(selected));
}

const TNumberValues& TCustomRepeatCountStat::FilterWeights(int last, TNumberValues& own) const {
    // `own` is filled only on a miss; the returned reference points at either the cache or `own`,
    // so `own` must outlive its use.
    if (last == FWeightsLast) return FFilterWeights;
    own = WeightsFor(FilterEvaluatedDraw(last));
    return own;
}

bool TCustomRepeatCountStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected,
                                                int last, bool, bool) const {
    TNumberValues own;
    return selected.PartIn(1, static_cast<uint16_t>(TableSum(FilterWeights(last, own), comb.Nums)));
}

void TCustomRepeatCountStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                                   const TStatSelection& selected, int last, bool,
                                                   bool) const {
    TNumberValues ownWeights;
    TSumAnswers ownAnswers;
    // Both lookups may fill the locals declared above, which live until the kernel returns.
    MatchTableSums(FilterWeights(last, ownWeights), FAnswers.For(selected, Answer(selected), ownAnswers),
                   combs, count, flags);
}

TNumberValues TCustomRepCount2Stat::WeightsFor(int evaluated) const {
    TNumberValues weights{};
    // Each moved number adds one, so equal moved numbers give weight 2; a draw before the archive
    // is all zeros, which with shift 0 raise only weights[0].
    for (uint8_t q : MovedNumbers(GetDraw(evaluated - Distance(), false), Shift())) ++weights[q];
    return weights;
}

}  // namespace quintela
