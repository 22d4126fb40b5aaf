/*
 * Implements the combination workspace. One-level undo copies or swaps the working array with the
 * undo array. A buffer tagged with an (offset, exclude) key caches a prepared list. Filter
 * rebuilds run KeepMatching from the undo copy into the working array, and history rows are kept
 * alongside. Every history change calls OnHistoryChanged. UpdateCombsList recomputes the row count
 * and status text, then calls OnListChanged. Steps shown to the user hold a TBusyScope until they
 * return or throw.
 */
#include "combs/comb_store.h"

#include <algorithm>
#include <exception>

#include "core/errors.h"
#include "core/game.h"
#include "core/matrix_geometry.h"
#include "core/ui_texts.h"

namespace quintela {

const std::array<const char*, CombsListColumns> CombsListCaptions = {TX_NOOP("№ п.п."), "1", "2", "3", "4", "5", "S"};

// The port is held as a reference to the engine's pointer, so Port() follows any later swap of
// that pointer.
TCombStore::TCombStore(TBusyCounter& busy, IUserPort*& port) : FBusy(busy), FPort(port) {}

void TCombStore::ReserveAll() {
    FCombs.Reserve(FullCombsCount, 0);
    FUndoCombs.Reserve(FullCombsCount, 0);
    FBufferCombs.Reserve(FullCombsCount, 0);
}

void TCombStore::FreeBuffer() {
    FBufferCombs.Release();
    // Both keys at -1 mean no buffer, so the next LoadBuffer fails its key test.
    FBufferOffset = -1;
    FBufferExclude = -1;
}

// ---- undo -------------------------------------------------------------------------------

void TCombStore::SaveUndo(bool showStatus) {
    // The scope exists only when status is wanted and ends on return or throw alike.
    std::optional<TBusyScope> busy;
    if (showStatus) busy.emplace(FBusy, Port(), Tx("Создание файла отката..."));
    try {
        FUndoCombs.CopyFrom(FCombs);
    } catch (...) {
        // CanUndo tests only the count, so a partial copy must not be left looking like an undo
        // point.
        FUndoCombs.SetCount(0);
        throw;
    }
}

void TCombStore::MoveToUndo() {
    // After the swap, the undo array holds the old list. Setting the count to zero leaves the
    // working array empty for the rebuild.
    std::swap(FCombs, FUndoCombs);
    FCombs.SetCount(0);
}

void TCombStore::RestoreUndo(bool showStatus) {
    std::optional<TBusyScope> busy;
    if (showStatus) busy.emplace(FBusy, Port(), Tx("Отмена изменений..."));
    try {
        FCombs.CopyFrom(FUndoCombs);
    } catch (...) {
        // The working list is emptied and the window refreshed so it shows no stale rows. The undo
        // copy stays, since DropUndo is never reached.
        FCombs.SetCount(0);
        UpdateCombsList();
        throw;
    }
    // Undo is one level deep: CanUndo is false until the next SaveUndo.
    DropUndo();
    UpdateCombsList();
}

bool TCombStore::CombsUndo() {
    if (!CanUndo()) return false;
    RestoreUndo(true);
    // Removes the row of the operation just undone.
    DropLastHistory();
    return true;
}

// ---- buffer ------------------------------------------------------------------------------

void TCombStore::StoreBuffer(int offset, int excludeCount) {
    // A repeated key skips the copy: StoreBuffer(3, 2) called twice copies only once.
    if (FBufferOffset == offset && FBufferExclude == excludeCount) return;
    TBusyScope busy(FBusy, Port(), Tx("Создание буфера комбинаций..."));
    // The key goes first: after a failure a later LoadBuffer with it copies what the
    // buffer holds.
    FBufferOffset = offset;
    FBufferExclude = excludeCount;
    try {
        FBufferCombs.CopyFrom(FCombs);
    } catch (const std::exception& e) {
        Port().ShowMessage(TMessageKind::Error,
                           FormatFailure(Tx("Ошибка создания буфера комбинаций!\r\r%s"), e.what()));
    }
}

bool TCombStore::LoadBuffer(int offset, int excludeCount) {
    // A matching key with an empty buffer still counts as a miss, for example after
    // InvalidateBuffer.
    if (FBufferOffset != offset || FBufferExclude != excludeCount || FBufferCombs.Count() == 0) return false;
    TBusyScope busy(FBusy, Port(), Tx("Загрузка буфера комбинаций..."));
    try {
        FCombs.CopyFrom(FBufferCombs);
    } catch (const std::exception& e) {
        Port().ShowMessage(TMessageKind::Error,
                           FormatFailure(Tx("Ошибка загрузки буфера комбинаций!\r\r%s"), e.what()));
        return false;
    }
    UpdateCombsList();
    return true;
}

void TCombStore::InvalidateBuffer() {
    FBufferOffset = -1;
    FBufferExclude = -1;
    // SetCount(0) keeps the memory, unlike Release in FreeBuffer.
    FBufferCombs.SetCount(0);
}

void TCombStore::RebuildFromUndo(const ICombMatcher& matcher, bool exclude,
                                 const std::function<void(size_t done)>& progress, size_t progressStep) {
    // Count zero with room for every undo entry, since all of them may be kept.
    FCombs.Reserve(FUndoCombs.Capacity(), 0);
    // Works on a copy, so this call's progress settings do not stay in FPassOptions.
    TKeepPassOptions options = FPassOptions;
    options.Progress = progress;
    options.ProgressStep = progressStep;
    const TKeepPassResult result =
        KeepMatching(FUndoCombs.Data(), FUndoCombs.Count(), FCombs.Room(), matcher, exclude, options);
    // The count is set before the rethrow, so entries kept before a failure remain in the list.
    FCombs.SetCount(result.Kept);
    if (result.Error) std::rethrow_exception(result.Error);
}

bool TCombStore::CombsContains(const TCombRec& comb) const {
    const auto entries = FCombs.Entries();
    return std::find(entries.begin(), entries.end(), comb) != entries.end();
}

// ---- applied operations --------------------------------------------------------------------

void TCombStore::HistoryChanged() {
    if (OnHistoryChanged) OnHistoryChanged();
}

void TCombStore::ClearHistory() {
    FHistory.clear();
    HistoryChanged();
}

void TCombStore::AddHistory(bool removed, std::string name, std::string values) {
    // The count is read after the operation has changed the list, so the row shows the size that
    // resulted.
    FHistory.push_back({std::move(name), std::move(values), static_cast<uint32_t>(CombsCount()),
                        removed ? THistoryIcon::Removed : THistoryIcon::Kept});
    HistoryChanged();
}

void TCombStore::AddUndoHistory() {
    FHistory.push_back({Tx(UndoHistoryName), {}, static_cast<uint32_t>(CombsCount()), THistoryIcon::Undo});
    HistoryChanged();
}

void TCombStore::DropLastHistory() {
    if (FHistory.empty()) return;
    FHistory.pop_back();
    HistoryChanged();
}

// ---- the combination list -------------------------------------------------------------------

void TCombStore::UpdateCombsList() {
    FListRowCount = CombsCount();
    FCountStatusText = Tx("Комбинаций: ") + std::to_string(CombsCount());
    if (OnListChanged) OnListChanged();
}

std::array<std::string, CombsListColumns> TCombStore::RowCells(size_t row) const {
    const TCombRec& comb = Comb(row);
    std::array<std::string, CombsListColumns> cells;
    // Row numbers are one-based.
    cells[0] = std::to_string(row + 1);
    int sum = 0;
    for (int i = 0; i < NumsInDraw; ++i) {
        cells[1 + i] = std::to_string(comb.Nums[i]);
        sum += comb.Nums[i];
    }
    // The sum column, for example "15" for 1 2 3 4 5.
    cells[CombsListColumns - 1] = std::to_string(sum);
    return cells;
}

TRgb TCombStore::CellColor(const TCombRec& comb, int column, int channelSize) {
    // Columns 0 and 6 are white; column c from 1 to 5 colours Nums[c - 1], so column 3 uses
    // Nums[2].
    if (column < 1 || column > NumsInDraw) return RgbWhite;
    return ChannelColor(comb.Nums[column - 1], channelSize);
}

}  // namespace quintela
