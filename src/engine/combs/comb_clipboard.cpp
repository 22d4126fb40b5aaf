/*
 * Turns the working list into clipboard text and back, both under the busy counter.
 */
#include "combs/comb_clipboard.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* WaitStatus = TX_NOOP("Подождите пожалуйста...");

}  // namespace

std::string CopyCombsText(TCombStore& store, std::span<const size_t> selectedRows) {
    TBusyScope busy(store.Busy(), store.Port(), Tx(WaitStatus));
    std::vector<size_t> rows(selectedRows.begin(), selectedRows.end());
    // Sorting and removing duplicates gives list order with each row once; rows {3, 1, 3} become
    // {1, 3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string text;
    for (size_t row : rows) {
        // The rows are sorted, so once one lies beyond the list every later one does too.
        if (row >= store.CombsCount()) break;
        text += CombToText2(store.Comb(row));
        text += "\r\n";
    }
    return text;
}

bool PasteCombsText(TCombStore& store, std::string_view text) {
    TBusyScope busy(store.Busy(), store.Port(), Tx(WaitStatus));
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return false;
    TCombsListRefresh refresh(store);
    store.SaveUndo(false);
    bool pasted = true;
    try {
        TCombArray& combs = store.Combs();
        // The room fits every line, and the count restarts at 0 before appending.
        combs.Reserve(lines.size(), 0);
        for (const std::string& line : lines) combs.Append(TextToComb(line));
        store.ClearHistory();
    } catch (const std::exception& e) {
        store.Port().ShowMessage(TMessageKind::Error, e.what());
        // Any line that fails brings back the list saved just before. DropUndo then runs on both
        // paths, so neither result can be undone.
        store.RestoreUndo(true);
        pasted = false;
    }
    store.DropUndo();
    return pasted;
}

}  // namespace quintela
