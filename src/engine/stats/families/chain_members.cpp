/*
 * Implements the inside-channel transitions: which keys each mode allows, which rows a past draw
 * adds, and how selected rows become a filter. The three methods must agree on what P2 holds: a
 * successful outcome number, 0 for a failure, or a count.
 */
#include "stats/families/chain_members.h"

namespace quintela {

bool TCustomChainChannels2Inside::CanHaveValue(const TStatKey& key) const {
    // P1 is always a number of the game; P3 and P4 stay 0 in every mode.
    if (key.P1 < 1 || key.P1 > MaxNumber || key.P3 != 0 || key.P4 != 0) return false;
    const auto x = static_cast<uint8_t>(key.P1);
    const bool success = key.P2 >= 1 && key.P2 <= MaxNumber && SameChannel(static_cast<uint8_t>(key.P2), x);
    switch (InsideMode()) {
        case imAll:
            return key.P2 == 0 || success;
        case imSuccessful:
            return success;
        case imUnsuccessful:
            return key.P2 == 0;
        default:
            // imCount: P2 is how many outcome numbers share the channel, so 0..NumsInDraw.
            return key.P2 <= NumsInDraw;
    }
}

void TCustomChainChannels2Inside::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows,
                                                TStatWork& work, TLastValueArray& lastValues) {
    TCustomChainChannelsStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
    TChainDraws chain;
    // Draws are read in drawn order whatever sorted says, because positions play no part here.
    if (!ReadChain(index, last, false, chain)) return;
    const uint8_t mode = InsideMode();
    for (uint8_t x : chain.Before.Nums) {
        if (!NumberInDraw(x, FRefDraw)) continue;
        uint16_t outcome = 0;
        for (uint8_t y : FCurDraw.Nums) {
            if (!SameChannel(y, x)) continue;
            if (mode == imCount) {
                ++outcome;
                continue;
            }
            // In imUnsuccessful mode outcome only records that a success was seen, so the failure
            // row below is skipped.
            outcome = y;
            if (mode != imUnsuccessful) MergeRow(rows, TStatKey{x, outcome, 0, 0}, true);
        }
        // A count row is added even when it is 0; two outcome numbers in x's channel give (x, 2).
        // A failure row (x, 0) comes only when no y shared the channel.
        if (mode == imCount || (outcome == 0 && (mode == imAll || mode == imUnsuccessful)))
            MergeRow(rows, TStatKey{x, outcome, 0, 0}, true);
    }
}

TNumberPatternTest TCustomChainChannels2Inside::FilterTest(const TStatSelection& selected, int last) const {
    const TDrawRec lastDraw = GetDraw(last, false);
    const bool count = InsideMode() == imCount;
    uint64_t wholeChannels = 0;  // bit c: every number of channel c matches
    TByteSet outcomes;
    for (const TStatDraw& row : selected.Rows()) {
        if (!NumberInDraw(row.Key.P1, lastDraw)) continue;
        const auto p = static_cast<uint8_t>(row.Key.P1);
        // Counts and failures let every number of p's channel pass; a number whose element is 0
        // adds nothing.
        if (count || row.Key.P2 == 0) {
            if (Element(p) != 0) wholeChannels |= uint64_t{1} << Element(p);
        } else if (row.Key.P2 < 256) {
            outcomes.Set(static_cast<uint8_t>(row.Key.P2));
        }
    }
    const TByteSet inChannels = Kind().NumbersWithElementIn(wholeChannels);
    const TByteSet property =
        TByteSet::Where([&](uint8_t q) { return outcomes.Test(q) || inChannels.Test(q); });
    return {property, AnyNumberPattern};
}

bool TCustomChainChannels2Inside::MatchesDirectly(const TCombRec& comb, const TStatSelection& selected,
                                                  int last) const {
    const TDrawRec lastDraw = GetDraw(last, false);
    const bool count = InsideMode() == imCount;
    for (uint8_t p : lastDraw.Nums)
        for (uint8_t q : comb.Nums)
            for (const TStatDraw& row : selected.Rows()) {
                if (row.Key.P1 != p) continue;
                // Same rule as FilterTest, tried pair by pair; the first hit accepts the
                // combination.
                if ((count || row.Key.P2 == 0) ? SameChannel(q, p) : q == row.Key.P2) return true;
            }
    return false;
}

}  // namespace quintela
