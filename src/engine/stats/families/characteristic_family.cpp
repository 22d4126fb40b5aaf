#include "stats/families/characteristic_family.h"

#include "stats/number_pattern_kernels.h"

namespace quintela {

namespace {

constexpr uint8_t VarnelGroup = 11;

// The key of VRN3's two values 1 and s.
constexpr TStatKey TwoValueKey(uint16_t sum) { return {sum, 1, 0, 2}; }
constexpr bool IsTwoValueKey(const TStatKey& key) { return key == TwoValueKey(key.P1); }

bool IsMainNumberOf(const TDrawRec& draw, uint32_t value) {
    // A missing draw reads as zeros and has no numbers.
    if (value == 0) return false;
    for (uint8_t n : draw.Nums)
        if (n == value) return true;
    return false;
}

}  // namespace

constinit const TStatClass TstVarnel1::Class = MakeStatClass<TstVarnel1>({
    .CodeFormat = "VRN1",
    .CaptionFormat = TX_NOOP("Число Варнела 1 (только разность)"),
    .GroupIndex = VarnelGroup,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstVarnel2::Class = MakeStatClass<TstVarnel2>({
    .CodeFormat = "VRN2",
    .CaptionFormat = TX_NOOP("Число Варнела 2 (разность + сложение, если {0,1})"),
    .GroupIndex = VarnelGroup,
    .MethodFlags = mfSorted | mfNorm,
});
constinit const TStatClass TstVarnel3::Class = MakeStatClass<TstVarnel3>({
    .CodeFormat = "VRN3",
    .CaptionFormat = TX_NOOP("Числа Варнела 3 (динамический, только фильтр)"),
    .GroupIndex = VarnelGroup,
    .MethodFlags = mfSorted | mfRefDraw,
    .SingleValue = false,
});

// ---- VRN3 ---------------------------------------------------------------------------------

std::string TstVarnel3::ValueText(const TStatDraw& row) const {
    std::string text = std::to_string(row.Key.P1);
    if (row.Key.P4 == 2) text += " (" + std::to_string(row.Key.P2) + ")";
    return text;
}

bool TstVarnel3::CanHaveValue(const TStatKey& key) const {
    // The two values come with d = 1, so their x + y is odd.
    if (IsTwoValueKey(key)) return key.P1 % 2 == 1 && key.P1 <= MaxVarnelCloseSum;
    // d itself (at most 48) and the multiples lie within 1..50; x + y for d = 0 is even.
    return key.IsSingleIn(0, MaxVarnelCloseSum) && (key.P1 <= MaxNumber || key.P1 % 2 == 0);
}

void TstVarnel3::MergeProposal(TStatDrawArray& rows, const TStatKey& key, const TDrawRec& next) {
    FRow.Count = IsMainNumberOf(next, key.P1) ? 1 : 0;
    MergeRow(rows, key, false);
}

void TstVarnel3::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                               TLastValueArray& lastValues) {
    TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    if (FCurDraw.Number != FRefDraw.Number) return;
    const TCharacteristicNumber value = CharacteristicNumber(FCurDraw.Nums, NumsInDraw, TVarnelMode::Dynamic);
    const TDrawRec next = GetDraw(last + 1, false);
    const bool twoValues = value.Count == 2;
    const uint16_t f = value.Values[twoValues ? 1 : 0];
    MergeProposal(rows, twoValues ? TwoValueKey(f) : TStatKey::Of(f), next);
    // The multiples from f x f (from f x f x f while that is below 50) down to 2f.
    const uint32_t square = uint32_t{f} * f;
    for (uint32_t g = square >= MaxNumber ? square : square * f; g > f; g -= f)
        if (g <= MaxNumber) MergeProposal(rows, TStatKey::Of(static_cast<uint16_t>(g)), next);
}

bool TstVarnel3::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                                    bool) const {
    for (uint8_t n : comb.Nums)
        if (selected.PartIn(1, n)) return true;
    return false;
}

void TstVarnel3::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                       const TStatSelection& selected, int, bool, bool) const {
    MatchNumberPatterns({selected.Part1Bytes(), AnyNumberPattern}, combs, count, flags);
}

}  // namespace quintela
