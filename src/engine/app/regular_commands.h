// The regulars' commands that make stakes: one stake by a regular, and the test that makes
// stakes for past draws as if each had been the next one.
#pragma once
#include <functional>
#include <vector>

#include "stakes/regular_record.h"
#include "stakes/stake_record.h"

namespace quintela {

class TEngine;

// The stake a regular makes now: a copy of the regular advanced at the current draw offset,
// and a kind-2 stake for the next draw with the regular's comment and the copy's combination.
// The copy replaces the regular only when the stake is made (CommitRegularStake).
struct TRegularStake {
    TTableStakeRecord Advanced;
    TStakeRecord Stake;
};
TRegularStake PrepareRegularStake(TEngine& engine, int row);
// The stake (as the stake dialog left it) goes through the single-stake flow; when it was
// appended, the advanced copy replaces the regular and the regulars are saved. True when the
// stake was appended.
bool CommitRegularStake(TEngine& engine, int row, const TRegularStake& made, int draws);

// For k = tests .. 1: the offset goes to k, and every regular of rows (list order) advances at
// k and makes a stake for the draw that really followed. The offset comes back, the regulars
// are saved and, when the last append succeeded, every stake is checked. afterAppend runs
// after each appended stake (the window's scroll option). Throws EQuintelaError when tests is
// not 1 .. draws - 1. True when every append succeeded.
bool TestRegulars(TEngine& engine, const std::vector<int>& rows, int tests,
                  const std::function<void()>& afterAppend = {});

}  // namespace quintela
