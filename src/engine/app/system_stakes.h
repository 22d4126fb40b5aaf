// System play: the working list's numbers run through the local system for their count, and
// the resulting combinations become kind-4 stakes — all of them, or only those the working
// list holds too.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "app/stake_flows.h"
#include "core/records.h"

namespace quintela {

class TEngine;
class TCombStore;

enum class TSystemPlayKind { WholeSystem, InWorkingList };

// "Системная игра для %d чисел [вся система]: %s" or "... [комбинации]: %s", with the number
// count and the system file's name without its extension.
std::string SystemPlayComment(TSystemPlayKind kind, int numbers, const std::string& fileName);

// What the multi-stake dialog is opened with: the system's combinations over the list's
// numbers, the comment and the next draw. Ready is false when the system could not be loaded
// (the port was told why).
struct TSystemPlan {
    bool Ready = false;
    int Numbers = 0;
    TCombsArray SystemCombs;  // in file order, numbers in the block's order
    std::string Comment;
    int32_t Draw = 0;
};
TSystemPlan PrepareSystemPlay(TEngine& engine, TSystemPlayKind kind);

// The stakes a system makes: each combination sorted ascending, and for InWorkingList only
// those the working list holds in exactly that order (looked up in a set made once).
TCombsArray SystemStakeCombs(TSystemPlayKind kind, const TCombsArray& systemCombs, const TCombStore& working);

// A separator when needed, then one kind-4 stake per combination of SystemStakeCombs with the
// bulk's draw, draw count and comment; the selection is the working list's size (InWorkingList)
// or the system's combination count (WholeSystem). The first failed append ends the loop;
// every stake is checked once when the last append succeeded. afterAppend(done) follows each
// appended stake. True when at least one stake was made and every append succeeded.
bool PlaySystem(TEngine& engine, TSystemPlayKind kind, const TBulkStakes& bulk, const TCombsArray& systemCombs,
                const std::function<void(size_t done)>& afterAppend = {});

}  // namespace quintela
