// The combination workspace: the working list, its one-level undo copy and the buffer that
// caches a prepared starting list for scenario runs, plus the list of applied operations.
//
// Every operation that changes the working list follows one protocol: SaveUndo (the list
// goes to the undo copy), rebuild the list from the undo copy keeping some entries,
// AddHistory, UpdateCombsList. Operations that replace the list wholesale (generation,
// opening a file, pasting) end with DropUndo and ClearHistory instead.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "combs/comb_array.h"
#include "combs/comb_history.h"
#include "combs/keep_pass.h"
#include "core/colors.h"
#include "core/records.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

// Columns of the combination list: row number, the five numbers, their sum.
constexpr int CombsListColumns = 7;
extern const std::array<const char*, CombsListColumns> CombsListCaptions;

class TCombStore {
  public:
    // port is the engine's current user port (it may be swapped while the store lives).
    TCombStore(TBusyCounter& busy, IUserPort*& port);

    IUserPort& Port() const { return *FPort; }
    TBusyCounter& Busy() const { return FBusy; }

    // ---- the three arrays -----------------------------------------------------------
    const TCombArray& Combs() const { return FCombs; }
    TCombArray& Combs() { return FCombs; }
    const TCombArray& UndoCombs() const { return FUndoCombs; }
    const TCombArray& BufferCombs() const { return FBufferCombs; }
    size_t CombsCount() const { return FCombs.Count(); }
    size_t UndoCount() const { return FUndoCombs.Count(); }
    size_t BufferCount() const { return FBufferCombs.Count(); }
    const TCombRec& Comb(size_t row) const { return FCombs[row]; }

    // Grow an array to at least capacity entries and set its count.
    void ReserveCombs(size_t capacity, size_t count) { FCombs.Reserve(capacity, count); }
    void ReserveUndo(size_t capacity, size_t count) { FUndoCombs.Reserve(capacity, count); }
    void ReserveBuffer(size_t capacity, size_t count) { FBufferCombs.Reserve(capacity, count); }
    // Reserves FullCombsCount entries in all three arrays, all empty (start-up).
    void ReserveAll();
    void AppendComb(const TCombRec& comb) { FCombs.Append(comb); }
    // Release an array; FreeBuffer also forgets the buffer's key.
    void ClearCombs() { FCombs.Release(); }
    void ClearUndo() { FUndoCombs.Release(); }
    void FreeBuffer();

    // ---- undo -----------------------------------------------------------------------
    // Begins an undoable change: the working list is copied to the undo copy. With the flag:
    // busy counter and status "Создание файла отката...". A failed copy leaves the undo
    // copy empty and the error goes on.
    void SaveUndo(bool showStatus);
    // Copies the undo copy back, drops it and refreshes the list. With the flag: status
    // "Отмена изменений...". A failed copy leaves the working list empty and the error goes on.
    void RestoreUndo(bool showStatus);
    // SaveUndo for a change that rebuilds the whole list from the undo copy at once: the
    // arrays swap instead of copying, and the working list holds nothing until rebuilt.
    void MoveToUndo();
    void DropUndo() { FUndoCombs.SetCount(0); }
    bool CanUndo() const { return UndoCount() > 0; }
    // The undo command: RestoreUndo with status, then the last history row goes. Does nothing
    // (false) when there is nothing to undo.
    bool CombsUndo();

    // ---- buffer ---------------------------------------------------------------------
    // Key (offset, exclude count) of the prepared list; (-1, -1) = none.
    int BufferOffset() const { return FBufferOffset; }
    int BufferExclude() const { return FBufferExclude; }
    // Copies the working list into the buffer unless the key is already (offset, exclude).
    // A failure is shown as "Ошибка создания буфера комбинаций!\r\r%s".
    void StoreBuffer(int offset, int excludeCount);
    // Copies the buffer into the working list when it holds entries for that key; false and
    // nothing changed otherwise. A failure is shown as "Ошибка загрузки буфера комбинаций!\r\r%s".
    bool LoadBuffer(int offset, int excludeCount);
    // No valid buffer; the memory stays reserved.
    void InvalidateBuffer();

    // Steps 2-3 of the undoable change: the working list restarts empty (room kept) and
    // takes the entries of the undo copy whose match flag differs from exclude, in order.
    // progress, when given, is called with the entries done about every progressStep entries.
    // When the matcher fails, the list keeps the entries taken so far and the error goes on.
    void RebuildFromUndo(const ICombMatcher& matcher, bool exclude,
                         const std::function<void(size_t done)>& progress = {}, size_t progressStep = 0);
    // Threads and chunk size of the filter passes (one thread per core by default).
    TKeepPassOptions& PassOptions() { return FPassOptions; }

    // True when some entry equals comb byte for byte, in order.
    bool CombsContains(const TCombRec& comb) const;

    // ---- applied operations ---------------------------------------------------------
    const TCombHistory& History() const { return FHistory; }
    void ClearHistory();
    // A row with the current list size; removed tells which icon it gets.
    void AddHistory(bool removed, std::string name, std::string values);
    void AddUndoHistory();
    void DropLastHistory();

    // ---- the combination list -------------------------------------------------------
    // Takes the new row count and status text, then tells the window.
    void UpdateCombsList();
    size_t ListRowCount() const { return FListRowCount; }
    // Status panel 3: "Комбинаций: %d".
    const std::string& CountStatusText() const { return FCountStatusText; }
    // Cell texts of list row r: "№ п.п." (r + 1), the five numbers, their sum.
    std::array<std::string, CombsListColumns> RowCells(size_t row) const;
    // Cell background with ColorCombs on: white for the row number and the sum, the
    // channel colour of the number otherwise.
    static TRgb CellColor(const TCombRec& comb, int column, int channelSize);

    // ---- options ----------------------------------------------------------------------
    bool ColorCombs() const { return FColorCombs; }
    void SetColorCombs(bool on) { FColorCombs = on; }

    // ---- listeners --------------------------------------------------------------------
    // After UpdateCombsList and every change of the history.
    std::function<void()> OnListChanged;
    std::function<void()> OnHistoryChanged;

  private:
    void HistoryChanged();

    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TCombArray FCombs;
    TCombArray FUndoCombs;
    TCombArray FBufferCombs;
    int FBufferOffset = -1;
    int FBufferExclude = -1;
    TCombHistory FHistory;
    size_t FListRowCount = 0;
    std::string FCountStatusText = Tx("Комбинаций: 0");
    bool FColorCombs = true;
    TKeepPassOptions FPassOptions;
};

// Refreshes the combination list when it goes out of scope, on every path.
class TCombsListRefresh {
  public:
    explicit TCombsListRefresh(TCombStore& store) : FStore(store) {}
    ~TCombsListRefresh() {
        try {
            FStore.UpdateCombsList();
        } catch (...) {
            // A failing window refresh must not hide the operation's own error.
        }
    }
    TCombsListRefresh(const TCombsListRefresh&) = delete;
    TCombsListRefresh& operator=(const TCombsListRefresh&) = delete;

  private:
    TCombStore& FStore;
};

}  // namespace quintela
