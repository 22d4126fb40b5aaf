// How every stake maker adds its stakes: one stake at a time (then everything is checked at
// once) or many in a loop (the caller checks once after the loop). The window's grid refresh
// is the caller's.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "core/records.h"
#include "stakes/stake_record.h"

namespace quintela {

class TEngine;

// A new, unchecked stake: selection = the size of the working list, profit = minus the price
// of its combinations.
TStakeRecord PrepareStake(TEngine& engine, TStakeKind kind, int32_t draw, const TNumberSet& numbers,
                          const std::string& comment);

// Status "Создание ставки...", the stake for `draws` draws from its own, then, when that was
// appended, every stake checked. True when appended.
bool AddSingleStake(TEngine& engine, const TStakeRecord& stake, int draws);
// The stake for `draws` draws. True when appended. The caller shows "Создание ставок..."
// once for its loop: a status text per stake would cost an event-loop turn each.
bool AddBulkStake(TEngine& engine, const TStakeRecord& stake, int draws);

// Many stakes at once: one stake of the bulk's kind per combination of `count` (comb(i) gives
// the i-th), for `draws` draws from `draw`, with one comment, under the status "Создание
// ставок...". The appends go out together at the
// end; the first failed append ends the loop, and only when every append succeeded is
// everything checked. afterAppend(done) runs after each appended stake (the window's scroll
// option and progress). True when every append succeeded.
struct TBulkStakes {
    int32_t Draw = 0;
    int Draws = 1;
    std::string Comment;
    TStakeKind Kind = StakeKindManual;
    int32_t Selection = -1;  // the stakes' selection; below 0: the working list's size
};
bool AddStakesForCombs(TEngine& engine, const TBulkStakes& bulk, size_t count,
                       const std::function<TCombRec(size_t)>& comb,
                       const std::function<void(size_t done)>& afterAppend = {});

}  // namespace quintela
