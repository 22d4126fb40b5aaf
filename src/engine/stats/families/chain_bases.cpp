/*
 * Common machinery of the chain statistics: key text, element lookup, reading the draws before an
 * outcome, and a filter test cached for one selection and window end. LoadDraws records refIndex.
 * PrepareFilter then builds FilterTest for the given selection and that index, and stores the
 * selection's Id beside it. MatchesCombination and MatchCombinationBlock use the prepared mask
 * only when both the Id and `last` agree. Otherwise they fall back to MatchesDirectly or to a test
 * built on the spot. The full-set block operation adds nothing to the rows.
 */
#include "stats/families/chain_bases.h"

#include <cstdio>

#include "core/game.h"
#include "stats/stat_list.h"

namespace quintela {

namespace {

std::string PartText(uint16_t part, TChainPartForm form) {
    char text[16];
    // "%.2d" pads to at least two digits: 7 becomes "07" and 123 stays "123". 16 bytes hold any
    // uint16_t.
    std::snprintf(text, sizeof text, form == TChainPartForm::TwoDigits ? "%.2d" : "%d", int{part});
    return text;
}

}  // namespace

TCustomChainStat::TCustomChainStat(const TStatList& list, const TStatClass& statClass, int index,
                                   TChainShape shape)
    : TCustomChainStat(list, statClass, index, shape, NumberElementKind(list)) {}

TCustomChainStat::TCustomChainStat(const TStatList& list, const TStatClass& statClass, int index,
                                   TChainShape shape, const TElementKind& kind)
    : TCustomStat(list, statClass, index), FShape(shape), FKind(kind) {}

std::string TCustomChainStat::ValueText(const TStatDraw& row) const {
    const TStatKey& key = row.Key;
    // A three-draw key reads P1-P2 -> P3, for example 7-19 -> 23; any other length gives P1 -> P2.
    if (FShape.Length == 3)
        return PartText(key.P1, FShape.PartForm) + "-" + PartText(key.P2, FShape.PartForm) + " -> " +
               PartText(key.P3, FShape.PartForm);
    return PartText(key.P1, FShape.PartForm) + " -> " + PartText(key.P2, FShape.PartForm);
}

bool TCustomChainStat::IsElementOfANumber(uint16_t element) const {
    // Only numbers 1..MaxNumber are checked, so an element found only in slot 0 does not count.
    for (int n = 1; n <= MaxNumber; ++n)
        if (FKind.Of[n] == element) return true;
    return false;
}

void TCustomChainStat::LoadDraws(int index, int refIndex, bool sorted) {
    TCustomStat::LoadDraws(index, refIndex, sorted);
    // This is the `last` that the following PrepareFilter caches against. Before any LoadDraws it
    // is INT_MIN, so every match falls back to the direct rule.
    FLoadedLast = refIndex;
}

void TCustomChainStat::AddCombinationBlockValues(std::span<const TCombRec>, TStatDrawArray&) {}

bool TCustomChainStat::ReadChain(int index, int last, bool sorted, TChainDraws& chain) const {
    chain.Before = GetDraw(index - 1, sorted);
    // GetDraw gives Number 0 outside the archive, so index 0 fails here. Fields not reached keep
    // whatever the caller put in them.
    if (chain.Before.Number <= 0) return false;
    if (FShape.Length < 3) return true;
    chain.TwoBefore = GetDraw(index - 2, sorted);
    if (chain.TwoBefore.Number <= 0) return false;
    // Unlike TwoBefore, the number of this draw is not checked: a window ending at archive index 0
    // leaves RefBefore all zeros.
    chain.RefBefore = GetDraw(last - 1, sorted);
    return true;
}

void TCustomChainStat::PrepareFilter(const TStatSelection& selected) {
    // The test is computed first, then tagged with the selection Id and window end it belongs to.
    FPrepared = FilterTest(selected, FLoadedLast);
    FPreparedFor = selected.Id();
    FPreparedLast = FLoadedLast;
}

const TNumberPatternTest& TCustomChainStat::TestFor(const TStatSelection& selected, int last,
                                                    TNumberPatternTest& own) const {
    // The result refers either to the member or to the caller's `own`, so `own` must outlive its
    // use.
    if (FPreparedFor == selected.Id() && FPreparedLast == last) return FPrepared;
    own = FilterTest(selected, last);
    return own;
}

bool TCustomChainStat::MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last,
                                          bool, bool) const {
    if (FPreparedFor != selected.Id() || FPreparedLast != last) return MatchesDirectly(comb, selected, last);
    // Matching is a bit mask indexed by the combination's pattern: pattern 5 matches when bit 5 of
    // Matching is set.
    return ((FPrepared.Matching >> NumberPattern(FPrepared.Property, comb.Nums)) & 1) != 0;
}

void TCustomChainStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                             const TStatSelection& selected, int last, bool, bool) const {
    // `own` is filled only when the prepared test does not apply, and it lives until
    // MatchNumberPatterns returns.
    TNumberPatternTest own;
    MatchNumberPatterns(TestFor(selected, last, own), combs, count, flags);
}

TCustomChainChannelsStat::TCustomChainChannelsStat(const TStatList& list, const TStatClass& statClass,
                                                   int index, TChainShape shape)
    : TCustomChainStat(list, statClass, index, shape, ChannelElementKind(list)),
      FChannelSize(list.Config().ChannelSize) {}

TCustomChainSegmentsStat::TCustomChainSegmentsStat(const TStatList& list, const TStatClass& statClass,
                                                   int index, TChainShape shape)
    : TCustomChainStat(list, statClass, index, shape, SegmentElementKind(list)) {}

}  // namespace quintela
