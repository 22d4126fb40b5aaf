/*
 * Registers the sum statistics of group 1 and fills in what their bases leave open: the rows
 * listed, the row captions and how a draw becomes a key. SUM1..SUM3 take a fixed band from a
 * three-entry table that also feeds their captions. SUMC, SUMV and SUMT value a draw only when the
 * draw before it had the reference draw's sum, exactly or within SumBand for SUMV. They read the
 * earlier sums through the TSumChangeStat helpers.
 */
#include "stats/families/sum_family.h"

#include <cstdio>
#include <cstdlib>

namespace quintela {

namespace {

constexpr uint8_t SumGroup = 1;

// The fixed bands of SUM1..SUM3 and the three numbers their captions show.
struct TSumRangeVariant {
    // Inclusive range of sums that gives value 1.
    TSumBand Band;
    // Fill the three %d of the caption format, in order.
    int CaptionArgs[3];
};
// Index i uses entry i - 1, so SUM2 takes sums 90..165 and its caption numbers 2, 1 and 2.
constexpr TSumRangeVariant SumRangeVariants[] = {
    {{80, 175}, {1, 1, 3}},
    {{90, 165}, {2, 1, 2}},
    {{99, 156}, {3, 2, 3}},
};
constexpr int SumRangeCount = static_cast<int>(std::size(SumRangeVariants));

constexpr TIndexRange SumRangeIndexes(const TConfigData&) { return {1, SumRangeCount}; }

bool IsSumRangeIndex(int index) { return index >= 1 && index <= SumRangeCount; }

std::string SumRangeCaption(const std::string& format, int index) {
    // Outside 1..3 the caption is empty; snprintf cuts text longer than the buffer.
    if (!IsSumRangeIndex(index)) return {};
    const int* args = SumRangeVariants[index - 1].CaptionArgs;
    char text[160];
    std::snprintf(text, sizeof text, format.c_str(), args[0], args[1], args[2]);
    return text;
}

}  // namespace

TSumBand SumBandOf(int index) {
    // The default band has Low 1 above High 0, so no sum falls in it and ValueOf always yields 0.
    return IsSumRangeIndex(index) ? SumRangeVariants[index - 1].Band : TSumBand{};
}

constinit const TStatClass TstSumValues::Class = MakeStatClass<TstSumValues>({
    .CodeFormat = "SUMS",
    .CaptionFormat = TX_NOOP("Сумма тиража: все значения"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstSumRanges::Class = MakeStatClass<TstSumRanges>({
    .CodeFormat = "SUM%d",
    .CaptionFormat = TX_NOOP("Сумма тиража: диапазон %d (%d/%d)"),
    .HelpCodeFormat = "SUMx",
    .GroupIndex = SumGroup,
    .MethodFlags = mfNorm,
    .SingleValue = false,
    .IndexRange = SumRangeIndexes,
    .CaptionOfIndex = SumRangeCaption,
});
// SUMC, SUMV and SUMT carry mfRefDraw, while the rest of the group carry mfNorm.
constinit const TStatClass TstSumChange::Class = MakeStatClass<TstSumChange>({
    .CodeFormat = "SUMC",
    .CaptionFormat = TX_NOOP("Сумма тиража: изменения (точно)"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfRefDraw,
    .SingleValue = false,
});
constinit const TStatClass TstSumChangeSome::Class = MakeStatClass<TstSumChangeSome>({
    .CodeFormat = "SUMV",
    .CaptionFormat = TX_NOOP("Сумма тиража: изменения (диапазон)"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfRefDraw,
    .SingleValue = false,
});
constinit const TStatClass TstSumTrend::Class = MakeStatClass<TstSumTrend>({
    .CodeFormat = "SUMT",
    .CaptionFormat = TX_NOOP("Сумма тиража: направление изменения"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfRefDraw,
    .SingleValue = false,
});
constinit const TStatClass TstSumEvenValues::Class = MakeStatClass<TstSumEvenValues>({
    .CodeFormat = "SUME",
    .CaptionFormat = TX_NOOP("Сумма тиража: только четные"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstSumPrimeValues::Class = MakeStatClass<TstSumPrimeValues>({
    .CodeFormat = "SUMP",
    .CaptionFormat = TX_NOOP("Сумма тиража: только простые"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfNorm,
});
constinit const TStatClass TstSum2To3::Class = MakeStatClass<TstSum2To3>({
    .CodeFormat = "S2T3",
    .CaptionFormat = TX_NOOP("Сумма двух чисел тиража равна третьему числу"),
    .GroupIndex = SumGroup,
    .MethodFlags = mfNorm,
});

// ---- SUMS ---------------------------------------------------------------------------------

void TstSumValues::AddAllValues(int last, TStatDrawArray& rows) {
    TTableSumStat::AddAllValues(last, rows);
    // Each sum from MinSum to MaxSum gets a row, including sums no draw has had.
    for (uint32_t sum = MinSum; sum <= MaxSum; ++sum) ListValue(rows, TStatKey::OfHalves(sum));
}

// ---- SUM i --------------------------------------------------------------------------------

std::string TstSumRanges::ValueText(const TStatDraw& row) const {
    // Only key 1 is the band row, shown as 80-175 for SUM1; key 0 stands for every other sum.
    if (row.Key != TStatKey::Of(1)) return "Остальные";
    return std::to_string(FBand.Low) + "-" + std::to_string(FBand.High);
}

void TstSumRanges::AddAllValues(int last, TStatDrawArray& rows) {
    TMeasuredStat::AddAllValues(last, rows);
    // Both rows, 0 then 1, are listed whatever the draws were.
    ListValue(rows, TStatKey::Of(0));
    ListValue(rows, TStatKey::Of(1));
}

// ---- SUMC ---------------------------------------------------------------------------------

std::string TstSumChange::ValueText(const TStatDraw& row) const {
    // Half1 holds the previous sum and Half2 the sum that followed, as AddDrawValues stores them:
    // 120 then 105 prints "- 15 : 120 - 15 = 105", and 120 then 123 prints "+03 : 120 + 03 = 123".
    const long long before = row.Key.Half1();
    const long long after = row.Key.Half2();
    const long long change = after - before;
    // The change is written with two digits at least, also where it is added or taken off.
    char text[96];
    if (change < 0)
        std::snprintf(text, sizeof text, "- %.2lld : %lld - %.2lld = %lld", -change, before, -change, after);
    else
        std::snprintf(text, sizeof text, "+%.2lld : %lld + %.2lld = %lld", change, before, change, after);
    return text;
}

void TstSumChange::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                 TLastValueArray& lastValues) {
    TSumChangeStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    const TDrawSums sums = SumsOfDraw(index);
    // Only draws whose predecessor had exactly the reference draw's sum are recorded.
    if (sums.Prev != sums.Ref) return;
    MergeRow(rows, TStatKey::OfHalves(static_cast<uint32_t>(sums.Prev), static_cast<uint32_t>(sums.Sum)),
             true);
}

int32_t TstSumChange::CombinationValue(const TCombRec& comb, int index, int, bool) {
    // A combination summing 130 after a draw summing 120 gives 10.
    return NumbersSum(comb.Nums) - SumBefore(index);
}

// ---- SUMV ---------------------------------------------------------------------------------

std::string TstSumChangeSome::ValueText(const TStatDraw& row) const {
    // The change was stored as uint32, so the cast back to int32 restores its sign: a stored -7
    // reads as -7 and prints as "- 07".
    const long long change = static_cast<int32_t>(row.Key.Half1());
    char text[32];
    if (change < 0)
        std::snprintf(text, sizeof text, "- %.2lld", -change);
    else
        std::snprintf(text, sizeof text, "+%.2lld", change);
    return text;
}

void TstSumChangeSome::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                     TLastValueArray& lastValues) {
    TSumChangeStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    const TDrawSums sums = SumsOfDraw(index);
    // Draws whose predecessor's sum lies more than SumBand from the reference sum are skipped; a
    // distance of exactly SumBand still counts.
    if (std::abs(sums.Ref - sums.Prev) > SumBand) return;
    // The signed change goes through uint32, so a negative change keeps its bits for ValueText.
    MergeRow(rows, TStatKey::OfHalves(static_cast<uint32_t>(sums.Sum - sums.Prev)), true);
}

// ---- SUMT ---------------------------------------------------------------------------------

std::string TstSumTrend::ValueText(const TStatDraw& row) const {
    const int32_t direction = static_cast<int32_t>(row.Key.Half1());
    // Half1 is read back as signed, so a stored -1 shows as "-".
    return direction > 0 ? "+" : direction < 0 ? "-" : "=";
}

void TstSumTrend::AddAllValues(int last, TStatDrawArray& rows) {
    TSumChangeStat::AddAllValues(last, rows);
    // The same, up and down rows are always listed, with -1 stored as its uint32 bit pattern.
    for (int32_t direction : {0, 1, -1})
        ListValue(rows, TStatKey::OfHalves(static_cast<uint32_t>(direction)));
}

void TstSumTrend::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                                TLastValueArray& lastValues) {
    TSumChangeStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    const TDrawSums sums = SumsOfDraw(index);
    // The same gate as SUMC: only after a draw with exactly the reference sum.
    if (sums.Prev != sums.Ref) return;
    MergeRow(rows, TStatKey::OfHalves(static_cast<uint32_t>(Direction(sums.Sum, sums.Prev))), true);
}

int32_t TstSumTrend::CombinationValue(const TCombRec& comb, int index, int, bool) {
    // A combination sum of 130 after 120 gives 1, an equal sum gives 0 and a smaller one gives -1.
    return Direction(NumbersSum(comb.Nums), SumBefore(index));
}

}  // namespace quintela
