/*
 * Values draws and combinations by one of three user formulas, picked by index, and stores the
 * result whole in the first half of a key for the graph base. Each value needs the numbers being
 * valued plus two earlier draws. For archive draws these are the two draws before it. For the
 * filter they are the reference draw and the one before it, cached by LoadDraws. For the full
 * combination set both are zero-filled. The block methods run the formula on up to ValueChunk
 * combinations at a time. PrepareFilter builds a per-value answer table, and MatchCombinationBlock
 * uses it only while the selection id still matches.
 */
#include "stats/families/shredding_family.h"

#include <algorithm>

#include "stats/stat_list.h"

namespace quintela {

namespace {

constexpr uint8_t ShreddingGroup = 12;
constexpr int FormulaCount = 3;
// All-zero numbers passed as both earlier draws when the full set is valued, so those values
// assume no draw came before.
constexpr uint8_t NoNumbers[NumsInDraw] = {};
// Combinations valued at a time by the block forms.
constexpr size_t ValueChunk = 256;

constexpr TIndexRange ShreddingIndexes(const TConfigData&) { return {1, FormulaCount}; }

TShredder FormulaOf(const TStatList& list, int index) {
    // An index outside 1..3 gets an empty formula with 0 places instead of reading past the three
    // stored formulas.
    if (index < 1 || index > FormulaCount) return TShredder("", 0);
    const TShreddingFormula& keys = list.Shredding().Formulas[static_cast<size_t>(index - 1)];
    return TShredder(keys.Formula, keys.Digits);
}

// The whole value goes into the first half of the key, the half ValueText, CanHaveValue and the
// filter read.
TStatKey ValueKey(uint32_t value) { return TStatKey::OfHalves(value); }

}  // namespace

constinit const TStatClass TstShreddingStat::Class = MakeStatClass<TstShreddingStat>({
    .CodeFormat = "SHR%d",
    .CaptionFormat = TX_NOOP("Метод шинковки %0:d: %%s"),
    .HelpCodeFormat = "SHRx",
    .GroupIndex = ShreddingGroup,
    .MethodFlags = mfSorted | mfNorm,
    .IndexRange = ShreddingIndexes,
});

// FBlockCounts gets one zeroed counter per possible value, so FFormula must be built first; it is
// declared before FBlockCounts, which keeps this order.
TstShreddingStat::TstShreddingStat(const TStatList& list, int index)
    : TCustomGraphStat(list, Class, index),
      FFormula(FormulaOf(list, index)),
      FBlockCounts(FFormula.ValueLimit(), 0) {}

std::string TstShreddingStat::ValueText(const TStatDraw& row) const {
    return std::to_string(row.Key.Half1());
}

bool TstShreddingStat::CanHaveValue(const TStatKey& key) const {
    return key.Half2() == 0 && key.Half1() < FFormula.ValueLimit();
}

// The two draws before draw `evaluated`: for 10 they are draws 9 and 8.
TstShreddingStat::TDrawsBefore TstShreddingStat::DrawsBefore(int evaluated, bool sorted) const {
    return {GetDraw(evaluated - 1, sorted), GetDraw(evaluated - 2, sorted)};
}

void TstShreddingStat::LoadDraws(int index, int refIndex, bool sorted) {
    TCustomGraphStat::LoadDraws(index, refIndex, sorted);
    // Re-reading is skipped while the reference draw and order are unchanged; FFilterLast starts
    // at INT_MIN, so the first call always reads.
    if (refIndex == FFilterLast && sorted == FFilterSorted) return;
    // The combination stands for draw refIndex + 1, so its earlier draws are refIndex and refIndex
    // - 1.
    FFilterDraws = DrawsBefore(refIndex + 1, sorted);
    FFilterLast = refIndex;
    FFilterSorted = sorted;
}

const TstShreddingStat::TDrawsBefore& TstShreddingStat::FilterDraws(int last, bool sorted,
                                                                    TDrawsBefore& own) const {
    // The result refers either to this object or to `own`, so the caller's `own` must outlive its
    // use.
    if (last == FFilterLast && sorted == FFilterSorted) return FFilterDraws;
    own = DrawsBefore(last + 1, sorted);
    return own;
}

void TstShreddingStat::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomGraphStat::AddCombinationValues(comb, rows);
    MergeRow(rows, ValueKey(FFormula.Value(comb.Nums, NoNumbers, NoNumbers)), false);
}

void TstShreddingStat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                     TLastValueArray& lastValues) {
    TCustomGraphStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    const TDrawsBefore before = DrawsBefore(index, sorted);
    MergeRow(rows, ValueKey(FFormula.Value(FCurDraw.Nums, before.Before.Nums, before.TwoBefore.Nums)), true);
}

void TstShreddingStat::PrepareFilter(const TStatSelection& selected) {
    FAnswers.assign(FFormula.ValueLimit(), 0);
    // One byte per possible value, 1 when the selection holds it in the first half; FAnswersFor
    // ties the table to this selection.
    for (uint32_t v = 0; v < FAnswers.size(); ++v) FAnswers[v] = selected.HalfIn(1, v) ? 1 : 0;
    FAnswersFor = selected.Id();
}

bool TstShreddingStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last,
                                          bool sorted, bool) const {
    TDrawsBefore own;
    const TDrawsBefore& before = FilterDraws(last, sorted, own);
    return selected.HalfIn(1, FFormula.Value(comb.Nums, before.Before.Nums, before.TwoBefore.Nums));
}

void TstShreddingStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                             const TStatSelection& selected, int last, bool sorted,
                                             bool) const {
    TDrawsBefore own;
    const TDrawsBefore& before = FilterDraws(last, sorted, own);
    TShredderRun run(FFormula, before.Before.Nums, before.TwoBefore.Nums);
    // The table is used only when it was built for this very selection; otherwise each value is
    // tested against the selection directly.
    const bool prepared = FAnswersFor == selected.Id();
    uint32_t values[ValueChunk];
    // Chunks of at most ValueChunk: 600 combinations run as 256, 256 and 88.
    for (size_t begin = 0; begin < count; begin += ValueChunk) {
        const size_t n = std::min(ValueChunk, count - begin);
        run.Values(combs + begin, n, values);
        if (prepared)
            for (size_t i = 0; i < n; ++i) flags[begin + i] = FAnswers[values[i]];
        else
            for (size_t i = 0; i < n; ++i) flags[begin + i] = selected.HalfIn(1, values[i]) ? 1 : 0;
    }
}

void TstShreddingStat::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    TShredderRun run(FFormula, NoNumbers, NoNumbers);
    int32_t* counts = FBlockCounts.data();
    uint32_t values[ValueChunk];
    for (size_t begin = 0; begin < combs.size(); begin += ValueChunk) {
        const size_t n = std::min(ValueChunk, combs.size() - begin);
        run.Values(combs.data() + begin, n, values);
        for (size_t i = 0; i < n; ++i) ++counts[values[i]];
    }
    // Every value is merged, zero counts included, and its counter is reset so the next block
    // starts from zeros.
    for (uint32_t v = 0; v < FBlockCounts.size(); ++v) {
        MergeCombinationCount(rows, ValueKey(v), counts[v]);
        counts[v] = 0;
    }
}

int32_t TstShreddingStat::CombinationValue(const TCombRec& comb, int index, int, bool sorted) {
    // Earlier draws are index - 1 and index - 2 here, whereas the filter takes them from `last`.
    const TDrawsBefore before = DrawsBefore(index, sorted);
    return static_cast<int32_t>(FFormula.Value(comb.Nums, before.Before.Nums, before.TwoBefore.Nums));
}

}  // namespace quintela
