/*
 * Removes combinations from the working list by rebuilding it from the undo copy, either dropping
 * those equal to a window of the newest draws or the selected rows, and adds a history row for
 * each removal.
 */
#include "combs/comb_exclusions.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "combs/draw_equality_matcher.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

std::string ExcludeStatus(int n) {
    return Tx("Удаление из списка комбинаций ") + std::to_string(n) + Tx(" последних тиражей...");
}

std::string ExcludeProgressStatus(int n, size_t done, size_t total) {
    char percent[32];
    // A total of 0 shows 0 instead of dividing by zero; 250 of 1000 shows "25".
    std::snprintf(percent, sizeof percent, "%.0f", total == 0 ? 0.0 : double(done) * 100.0 / double(total));
    return Tx("Удаление из списка комбинаций ") + std::to_string(n) + Tx(" последних тиражей ( завершено ") +
           percent + " % )...";
}

}  // namespace

TDrawWindow LastDrawsWindow(size_t drawCount, int drawsOffset, long long n) {
    TDrawWindow window;
    // Example: 100 draws, offset 0, n = 10 gives [90, 99]. Offset 150 gives Last = -51 and First =
    // 0, an empty window. n = 200 clamps First at 0.
    if (n <= 0) return window;
    window.Last = static_cast<long long>(drawCount) - 1 - drawsOffset;
    window.First = std::max(0LL, window.Last - n + 1);
    return window;
}

void ExcludeLastDraws(TCombStore& store, const TDrawsArray& draws, int drawsOffset, int n) {
    TBusyScope busy(store.Busy(), store.Port(), ExcludeStatus(n));
    TCombsListRefresh refresh(store);
    const TDrawWindow window = LastDrawsWindow(draws.size(), drawsOffset, n);
    // An empty window gives the matcher no draws; otherwise the span holds Last - First + 1 draws
    // starting at First.
    const std::span<const TDrawRec> windowDraws =
        window.Empty()
            ? std::span<const TDrawRec>{}
            : std::span<const TDrawRec>(draws.data() + window.First, size_t(window.Last - window.First + 1));
    const TDrawEqualityMatcher matcher(windowDraws);
    const size_t total = store.UndoCount();
    IUserPort& port = store.Port();
    store.RebuildFromUndo(
        matcher, true, [&](size_t done) { port.SetStatusText(ExcludeProgressStatus(n, done, total)); },
        std::max<size_t>(1, total / 100));
    store.AddHistory(true, Tx("Последние тиражи"), std::to_string(n));
}

void DeleteSelectedCombs(TCombStore& store, std::span<const size_t> selectedRows) {
    TBusyScope busy(store.Busy(), store.Port(), Tx("Удаление выделенных комбинаций..."));
    TCombsListRefresh refresh(store);
    const size_t total = store.UndoCount();
    // One flag per undo index. Rows beyond the undo copy and repeated rows are ignored, so rows
    // {1, 1, 3, 9} over 5 entries count 2 and keep rows 0, 2 and 4.
    std::vector<uint8_t> selected(total, 0);
    size_t selectedCount = 0;
    for (size_t row : selectedRows) {
        if (row < total && !selected[row]) {
            selected[row] = 1;
            ++selectedCount;
        }
    }
    const TCombArray& undo = store.UndoCombs();
    // The working list restarts empty with at least the undo copy's room, then takes the
    // unselected entries in order.
    store.ReserveCombs(undo.Capacity(), 0);
    for (size_t r = 0; r < total; ++r)
        if (!selected[r]) store.AppendComb(undo[r]);
    store.AddHistory(true, Tx("Выделенные комбинации"), std::to_string(selectedCount));
}

}  // namespace quintela
