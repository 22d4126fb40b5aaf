/*
 * Counts runs of consecutive numbers for three members: every run length (SEQL), how many runs
 * have two numbers or more (SEQS), and the longest run (LENS). Single draws and combinations turn
 * the five numbers into a rising-step pattern and decode its runs with RunLengths. Blocks of
 * combinations are counted per pattern by the kernel first. The SEQS and LENS graph values use the
 * unit-step pattern instead.
 */
#include "stats/families/sequence_family.h"

namespace quintela {

namespace {

constexpr uint8_t SequenceGroup = 6;

}  // namespace

constinit const TStatClass TstSequenceLen::Class = MakeStatClass<TstSequenceLen>({
    .CodeFormat = "SEQL",
    .CaptionFormat = TX_NOOP("Длина последовательности в тираже"),
    .GroupIndex = SequenceGroup,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstSequenceCnt::Class = MakeStatClass<TstSequenceCnt>({
    .CodeFormat = "SEQS",
    .CaptionFormat = TX_NOOP("Количество последовательностей в тираже"),
    .GroupIndex = SequenceGroup,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstSequenceLenMax::Class = MakeStatClass<TstSequenceLenMax>({
    .CodeFormat = "LENS",
    .CaptionFormat = TX_NOOP("Макс. длина последовательности в тираже"),
    .GroupIndex = SequenceGroup,
    .MethodFlags = mfSorted | mfNorm,
});

// ---- SEQL ---------------------------------------------------------------------------------

void TstSequenceLen::AddAllValues(int last, TStatDrawArray& rows) {
    // The base rows come first; then every length from 1 to NumsInDraw is listed, so each possible
    // value has a row.
    TMeasureFilterStat::AddAllValues(last, rows);
    for (uint16_t length = 1; length <= NumsInDraw; ++length) ListValue(rows, TStatKey::Of(length));
}

void TstSequenceLen::MergeRuns(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
    // Example: 3, 4, 5, 9, 10 gives pattern 0b1011 (steps 1, 2 and 4 rise), so runs end at lengths
    // 3 and 2, and keys 3 and 2 are each merged once.
    const TRunLengths runs = RunLengths(RisingStepPattern(nums));
    for (int i = 0; i < runs.Count; ++i) MergeRow(rows, TStatKey::Of(runs.Lengths[i]), trackPeriods);
}

void TstSequenceLen::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TMeasureFilterStat::AddCombinationValues(comb, rows);
    // Combinations merge without tracking periods; draws, below, track them.
    MergeRuns(comb.Nums, rows, false);
}

void TstSequenceLen::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                   TLastValueArray& lastValues) {
    TMeasureFilterStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    MergeRuns(FCurDraw.Nums, rows, true);
}

void TstSequenceLen::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    TStepPatternCounts counts{};
    // The block is counted per rising-step pattern, so each of the StepPatternLimit patterns is
    // decoded once. Its run lengths are then merged, weighted by the number of combinations that
    // have that pattern, whatever the block size.
    TRisingStepPattern::Count(combs, counts);
    for (uint32_t pattern = 0; pattern < StepPatternLimit; ++pattern) {
        const TRunLengths runs = RunLengths(pattern);
        for (int i = 0; i < runs.Count; ++i)
            MergeCombinationCount(rows, TStatKey::Of(runs.Lengths[i]), static_cast<int32_t>(counts[pattern]));
    }
}

bool TstSequenceLen::MeasureSelected(const TStatSelection& selected, int pattern) const {
    // A pattern is selected when any one of its runs has a selected length.
    const TRunLengths runs = RunLengths(static_cast<uint32_t>(pattern));
    for (int i = 0; i < runs.Count; ++i)
        if (selected.PartIn(1, runs.Lengths[i])) return true;
    return false;
}

// ---- SEQS, LENS ---------------------------------------------------------------------------

void TstSequenceCnt::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    // Lists counts 0..MaxLongRunCount, the only values five numbers allow.
    for (uint16_t count = 0; count <= MaxLongRunCount; ++count) ListValue(rows, TStatKey::Of(count));
}

int32_t TstSequenceCnt::CombinationValue(const TCombRec& comb, int, int, bool) {
    // Example: 5, 4, 3, 20, 21 joins 5-4-3 and 20-21, giving runs of 3 and 2 and a value of 2.
    return LongRunCount(UnitStepPattern(comb.Nums));
}

void TstSequenceLenMax::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    for (uint16_t length = 1; length <= NumsInDraw; ++length) ListValue(rows, TStatKey::Of(length));
}

int32_t TstSequenceLenMax::CombinationValue(const TCombRec& comb, int, int, bool) {
    const int longest = LongestRun(UnitStepPattern(comb.Nums));
    // Example: 1, 10, 20, 30, 40 has no unit step, so every run has length 1 and the value is 0.
    return longest > 1 ? longest : 0;
}

}  // namespace quintela
