/*
 * Registers the number family's stat classes (code, caption, group 0, flags) and implements its
 * members. Each member fills rows in three ways: per combination, merged without period tracking;
 * per archive draw, from FCurDraw after the base call, with period tracking; and per block, where
 * numbers are first counted per byte value and each count is merged once. Filtering has a test for
 * one combination and a block form. The block form asks the same question by turning the selection
 * into a byte set and a set of accepted patterns for MatchNumberPatterns.
 */
#include "stats/families/number_family.h"

#include <cstring>

namespace quintela {

namespace {

// POS members are indexed 1..NumsInDraw and POE members 1..ExtrasInDraw, whatever the settings.
constexpr TIndexRange PositionRange(const TConfigData&) { return {1, NumsInDraw}; }
constexpr TIndexRange ExtraRange(const TConfigData&) { return {1, ExtrasInDraw}; }

}  // namespace

constinit const TStatClass TstValues::Class = MakeStatClass<TstValues>({
    .CodeFormat = "NUMS",
    .CaptionFormat = TX_NOOP("Числа тиража"),
    .GroupIndex = 0,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstDigits::Class = MakeStatClass<TstDigits>({
    .CodeFormat = "DIGS",
    .CaptionFormat = TX_NOOP("Цифры тиража"),
    .GroupIndex = 0,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstEvenCount::Class = MakeStatClass<TstEvenCount>({
    .CodeFormat = "EVEN",
    .CaptionFormat = TX_NOOP("Количество четных чисел в тираже (Ч:Н)"),
    .GroupIndex = 0,
    .MethodFlags = mfNorm,
});
// mfSorted goes only to members whose value depends on the order of the five numbers: the patterns
// and the positions, not the counts.
constinit const TStatClass TstEvenValues::Class = MakeStatClass<TstEvenValues>({
    .CodeFormat = "EVNV",
    .CaptionFormat = TX_NOOP("Четные и нечетные числа в тираже (Чн..нЧ)"),
    .GroupIndex = 0,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstSmallCount::Class = MakeStatClass<TstSmallCount>({
    .CodeFormat = "SMAL",
    .CaptionFormat = TX_NOOP("Количество чисел из первой половины диапазона (1П:2П)"),
    .GroupIndex = 0,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstSmallValues::Class = MakeStatClass<TstSmallValues>({
    .CodeFormat = "SMLV",
    .CaptionFormat = TX_NOOP("Числа из первой половины диапазона (12..12)"),
    .GroupIndex = 0,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstPrimeCount::Class = MakeStatClass<TstPrimeCount>({
    .CodeFormat = "PRIM",
    .CaptionFormat = TX_NOOP("Количество простых чисел (П:С)"),
    .GroupIndex = 0,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstPrimeValues::Class = MakeStatClass<TstPrimeValues>({
    .CodeFormat = "PRMV",
    .CaptionFormat = TX_NOOP("Простые и составные числа (ПС..СП)"),
    .GroupIndex = 0,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstPosVal::Class = MakeStatClass<TstPosVal>({
    .CodeFormat = "POS%d",
    .CaptionFormat = TX_NOOP("Число в %0:d позиции тиража"),
    .HelpCodeFormat = "POSx",
    .GroupIndex = 0,
    .MethodFlags = mfSorted | mfNorm,
    .IndexRange = PositionRange,
});
// POE has no method flags, and its filter paths below match nothing.
constinit const TStatClass TstPosExt::Class = MakeStatClass<TstPosExt>({
    .CodeFormat = "POE%d",
    .CaptionFormat = TX_NOOP("Extra (Bonus, Star...) - число (!без фильтра!)"),
    .HelpCodeFormat = "POSx",
    .GroupIndex = 0,
    .MethodFlags = 0,
    .IndexRange = ExtraRange,
});

// ---- NUMS ---------------------------------------------------------------------------------

void TstValues::AddAllValues(int last, TStatDrawArray& rows) {
    TCustomValuesStat::AddAllValues(last, rows);
    // Lists every number ahead of the merges, so numbers that never occurred still get a row.
    for (uint16_t n = 1; n <= MaxNumber; ++n) ListValue(rows, TStatKey::Of(n));
}

void TstValues::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomValuesStat::AddCombinationValues(comb, rows);
    for (uint8_t n : comb.Nums) MergeRow(rows, TStatKey::Of(n), false);
}

void TstValues::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                              TLastValueArray& lastValues) {
    TCustomValuesStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    for (uint8_t n : FCurDraw.Nums) MergeRow(rows, TStatKey::Of(n), true);
}

bool TstValues::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                   bool) const {
    // One selected number anywhere in the combination is enough.
    for (uint8_t n : comb.Nums)
        if (selected.KeyIn(n, 0, 0, 0)) return true;
    return false;
}

void TstValues::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                      const TStatSelection& selected, int, bool, bool) const {
    // Uses the selected single keys as the byte set, accepted with AnyNumberPattern: the loop
    // above as one block pass.
    MatchNumberPatterns({selected.SingleKeyBytes(), AnyNumberPattern}, combs, count, flags);
}

void TstValues::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    TNumberCounts counts{};
    CountNumbers(combs, counts);
    // Merges each byte value's count once. A value found in 3 combinations of the block adds 3 in
    // one call rather than three MergeRow calls.
    for (int v = 0; v < 256; ++v)
        MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(v)), static_cast<int32_t>(counts[v]));
}

// ---- DIGS ---------------------------------------------------------------------------------

namespace {

// The decimal digits of n written without leading zeros, most significant first; returns
// how many were written.
int DigitsOf(uint8_t n, uint8_t (&digits)[3]) {
    // Leading zeros are not written: 7 gives {7}, 42 gives {4, 2}, 205 gives {2, 0, 5}.
    int count = 0;
    if (n >= 100) digits[count++] = n / 100;
    if (n >= 10) digits[count++] = n / 10 % 10;
    digits[count++] = n % 10;
    return count;
}

}  // namespace

void TstDigits::MergeDigits(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
    for (int i = 0; i < NumsInDraw; ++i) {
        uint8_t digits[3];
        const int count = DigitsOf(nums[i], digits);
        // Every digit of every number counts, so 11 adds two merges to digit 1.
        for (int d = 0; d < count; ++d) MergeRow(rows, TStatKey::Of(digits[d]), trackPeriods);
    }
}

void TstDigits::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomNumbersStat::AddCombinationValues(comb, rows);
    MergeDigits(comb.Nums, rows, false);
}

void TstDigits::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                              TLastValueArray& lastValues) {
    TCustomNumbersStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    MergeDigits(FCurDraw.Nums, rows, true);
}

bool TstDigits::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                   bool) const {
    for (uint8_t n : comb.Nums) {
        uint8_t digits[3];
        const int count = DigitsOf(n, digits);
        for (int d = 0; d < count; ++d)
            if (selected.KeyIn(digits[d], 0, 0, 0)) return true;
    }
    return false;
}

void TstDigits::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                      const TStatSelection& selected, int, bool, bool) const {
    const TByteSet& selectedDigits = selected.SingleKeyBytes();
    // Every byte value with a selected digit. With digit 3 selected, this is 3, 13, 23, 30..39, 43
    // and so on. The block then reduces to the NUMS test on this set.
    const TByteSet withSelectedDigit = TByteSet::Where([&](uint8_t n) {
        uint8_t digits[3];
        const int digitCount = DigitsOf(n, digits);
        for (int d = 0; d < digitCount; ++d)
            if (selectedDigits.Test(digits[d])) return true;
        return false;
    });
    MatchNumberPatterns({withSelectedDigit, AnyNumberPattern}, combs, count, flags);
}

void TstDigits::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    TNumberCounts counts{};
    CountNumbers(combs, counts);
    for (int v = 0; v < 256; ++v) {
        const int64_t total = counts[v];
        uint8_t digits[3];
        const int digitCount = DigitsOf(static_cast<uint8_t>(v), digits);
        // A number's count goes to each of its digits, repeats included, as MergeDigits does. Four
        // combinations holding 11 add 8 to digit 1.
        for (int d = 0; d < digitCount; ++d)
            MergeCombinationCount(rows, TStatKey::Of(digits[d]), static_cast<int32_t>(total));
    }
}

// ---- POS i --------------------------------------------------------------------------------

void TstPosVal::AddAllValues(int last, TStatDrawArray& rows) {
    TCustomGraphStat::AddAllValues(last, rows);
    for (uint16_t n = 1; n <= MaxNumber; ++n) ListValue(rows, TStatKey::Of(n));
}

void TstPosVal::AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) {
    TCustomGraphStat::AddCombinationValues(comb, rows);
    MergeRow(rows, TStatKey::Of(AtPosition(comb.Nums)), false);
}

void TstPosVal::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                              TLastValueArray& lastValues) {
    TCustomGraphStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    MergeRow(rows, TStatKey::Of(AtPosition(FCurDraw.Nums)), true);
}

bool TstPosVal::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                   bool) const {
    return selected.PartIn(1, AtPosition(comb.Nums));
}

void TstPosVal::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                      const TStatSelection& selected, int, bool, bool) const {
    // With no valid position, AtPosition is 0 for every combination, so the single answer for
    // value 0 fills all count flags.
    if (!HasPosition()) {
        std::memset(flags, selected.PartIn(1, 0) ? 1 : 0, count);
        return;
    }
    // Only the pattern bit of this position counts.
    const uint32_t bit = NumsInDraw - FIndex;
    // A combination passes when the number at this position is in the first part of the selection,
    // as in MatchesCombination.
    MatchNumberPatterns(
        {selected.Part1Bytes(), PatternsWhere([bit](uint32_t p) { return ((p >> bit) & 1) != 0; })}, combs,
        count, flags);
}

void TstPosVal::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    if (!HasPosition()) {
        // Without a position, every combination has value 0, so the whole block is one merge under
        // key 0.
        MergeCombinationCount(rows, TStatKey::Of(0), static_cast<int32_t>(combs.size()));
        return;
    }
    TNumberCounts counts{};
    // Only the numbers at index FIndex - 1 are counted: the block's distribution of this
    // position's values.
    CountNumbersAt(combs, FIndex - 1, counts);
    for (int v = 0; v < 256; ++v)
        MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(v)), static_cast<int32_t>(counts[v]));
}

// The graph value is the number at the position, or 0 when the index is outside 1..5.
int32_t TstPosVal::CombinationValue(const TCombRec& comb, int, int, bool) { return AtPosition(comb.Nums); }

// ---- POE i --------------------------------------------------------------------------------

void TstPosExt::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                              TLastValueArray& lastValues) {
    TCustomGraphStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    // The extra number at this index, or 0 when the index is outside 1..ExtrasInDraw.
    MergeRow(rows, TStatKey::Of(ExtraOf(FCurDraw)), true);
}

bool TstPosExt::MatchesCombination(const TCombRec&, const TStatSelection&, int, bool, bool) const {
    return false;
}

void TstPosExt::MatchCombinationBlock(const TCombRec*, size_t count, uint8_t* flags, const TStatSelection&,
                                      int, bool, bool) const {
    // All flags are cleared, so no combination passes, matching MatchesCombination.
    std::memset(flags, 0, count);
}

int32_t TstPosExt::CombinationValue(const TCombRec&, int index, int last, bool sorted) {
    // Loads archive draw `index` into FCurDraw before reading its extra; the combination passed in
    // plays no part.
    LoadDraws(index, last, sorted);
    return ExtraOf(FCurDraw);
}

}  // namespace quintela
