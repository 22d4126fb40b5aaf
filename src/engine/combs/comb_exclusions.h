// The two undoable removals of the combination page: the combinations that already came out
// in the newest draws, and the rows the user selected. Both run after SaveUndo and rebuild
// the working list from the undo copy.
#pragma once
#include <cstddef>
#include <span>

#include "combs/comb_store.h"
#include "core/records.h"

namespace quintela {

// Removes every combination equal (CountMatches = 5) to one of the newest n draws up to the
// current one: the window ends at archive index High - drawsOffset and holds at most n
// draws; n = 0 gives an empty window. History row "Последние тиражи" with n.
void ExcludeLastDraws(TCombStore& store, const TDrawsArray& draws, int drawsOffset, int n);

// The archive indexes [first, last] of that window; empty (first > last) when n is 0 or the
// offset lies beyond the archive.
struct TDrawWindow {
    long long First = 0;
    long long Last = -1;
    bool Empty() const { return First > Last; }
};
TDrawWindow LastDrawsWindow(size_t drawCount, int drawsOffset, long long n);

// Removes the entries whose rows (undo-copy indexes) are listed; history row
// "Выделенные комбинации" with the number of distinct listed rows that exist.
void DeleteSelectedCombs(TCombStore& store, std::span<const size_t> selectedRows);

}  // namespace quintela
