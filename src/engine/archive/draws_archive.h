// The archive of past draws (oldest first), its file Quintela_5r50.ldr, the back offset that
// hides the newest draws from the analysis, and the texts and colours of the draws list.
//
// Index words: an archive index counts from the oldest draw (0); a back index counts from the
// newest (back index b = archive index High() - b). The draws list shows back index 0 first,
// so a list row number is a back index.
#pragma once
#include <array>
#include <bitset>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/dates.h"
#include "core/records.h"
#include "support/busy_counter.h"
#include "support/user_port.h"

namespace quintela {

constexpr int DrawsListColumns = 10;
// Captions of the draws list columns: number, five main numbers, two extras, sum, date.
extern const std::array<const char*, DrawsListColumns> DrawsListCaptions;

class TDrawsArchive {
  public:
    // port is the engine's current user port (it may be swapped while the archive lives).
    TDrawsArchive(std::filesystem::path drawsFile, TBusyCounter& busy, IUserPort*& port);

    const std::filesystem::path& FilePath() const { return FFilePath; }
    // The user port and busy counter long archive commands report through.
    IUserPort& Port() const { return *FPort; }
    TBusyCounter& Busy() const { return FBusy; }

    // ---- the records ------------------------------------------------------------------
    const TDrawsArray& Draws() const { return FDraws; }
    int Count() const { return static_cast<int>(FDraws.size()); }
    int High() const { return Count() - 1; }
    bool Empty() const { return FDraws.empty(); }
    // The stored record (drawn order). Throws EQuintelaError outside 0..High.
    const TDrawRec& At(int archiveIndex) const;
    // The record as the analysis sees it: main numbers ascending when SortedDraws is on.
    TDrawRec ReadDraw(int archiveIndex) const;
    int BackToArchiveIndex(int backIndex) const { return High() - backIndex; }

    // ---- options and the back offset --------------------------------------------------
    int DrawsOffset() const { return FDrawsOffset; }
    // When the value changes: stores it, refreshes the list (not forced) and asks the views
    // to recalculate (OnRecalculateViews(false)). Negative values are taken as 0.
    void SetDrawsOffset(int value);
    // While held (a regular test moves the offset draw by draw), changes do not ask the
    // views to recalculate. Holds nest.
    void HoldViews() { ++FViewsHeld; }
    void ReleaseViews() { FViewsHeld = FViewsHeld > 0 ? FViewsHeld - 1 : 0; }
    bool ViewsHeld() const { return FViewsHeld > 0; }
    bool SortedDraws() const { return FSortedDraws; }
    void SetSortedDraws(bool on) { FSortedDraws = on; }
    bool ColorDraws() const { return FColorDraws; }
    void SetColorDraws(bool on) { FColorDraws = on; }
    // Main numbers of the hidden draw (the one just after the current draw); recomputed by
    // every list refresh.
    const std::bitset<256>& HiddenNumbers() const { return FHiddenNumbers; }

    // ---- the draws file ---------------------------------------------------------------
    // Reads the file (a missing file is an empty archive, silently). A read error is shown
    // through the user port as "Ошибка чтения файла тиражей!\r\r%s"; the records read before
    // it stay. Returns false when an error was shown.
    bool LoadDrawsFile();
    // Rewrites the file whole (temporary file + rename). A write error is shown as
    // "Ошибка записи в файл тиражей!\r\r%s"; the records in memory stay. Always refreshes the
    // list (forced). Returns false when an error was shown.
    bool SaveDrawsFile();

    // ---- changes (the caller saves afterwards) ----------------------------------------
    // Throws "Запись со индексом %d в файле данных не найдена!" outside 0..High.
    void DeleteDrawAt(int archiveIndex);
    void ClearDraws();
    // Appends as the newest draw.
    void AppendDraw(const TDrawRec& draw);
    // Throws like DeleteDrawAt outside 0..High.
    void ReplaceDrawAt(int archiveIndex, const TDrawRec& draw);

    // ---- look-ups ---------------------------------------------------------------------
    // Five main numbers (drawn order) of the draw at a back index; zeros outside the archive.
    TCombRec DrawCombAt(int backIndex) const;
    // 1 for an empty archive, -1 outside 0..High, else that draw's number + 1 (wide: a file
    // written elsewhere may hold the largest 32-bit number).
    int64_t NextDrawNumber(int backIndex) const;
    // Main numbers of the draw after the one at back index b, joined by ";", when 0 < b < Count.
    std::string HiddenDrawText(int backIndex) const;
    // Date number yyyymmdd of the draw at a back index plus days; 20040213 for an empty
    // archive or an index outside it. Throws EQuintelaError for a malformed date text.
    int DrawDateNumAt(int backIndex, int days) const;
    // Archive index of a draw number, or -1.
    int FindDrawIndex(int number) const;

    // ---- the draws list ---------------------------------------------------------------
    // Recomputes the hidden-draw set and the status panels; when forced or when the row
    // count changed, the list's row count follows the archive. Then calls OnListRefreshed.
    void RefreshDrawsList(bool force);
    // Row count the list was given by the last refresh.
    int ListRowCount() const { return FListRowCount; }
    // The status bar panels as the last refresh wrote them: "Архив тиражей: %d",
    // "Следующий тираж: %d", the hidden draw text.
    const std::array<std::string, 3>& StatusPanels() const { return FPanels; }
    // The ten cell texts of list row r (= back index r); numbers ascending when SortedDraws.
    std::array<std::string, DrawsListColumns> RowCells(int row) const;
    // Background of a cell, or nothing for the list's default background.
    std::optional<TRgb> CellColor(int row, int column, int channelSize) const;

    // ---- commands -------------------------------------------------------------------------
    // The delete question for a count of selected rows (title "Предупреждение", default No).
    static std::string DeleteQuestion(int selectedCount);
    // Deletes the draws shown in the given list rows (busy counter, status text, from the
    // oldest selected row up), then refreshes, saves and asks the views to recalculate.
    // A draw number no longer found raises "Запись со индексом -1 ..." after the earlier
    // deletions were made (they stay in memory and are saved with the next save).
    void DeleteDrawsOfRows(std::vector<int> rows);
    // Appends a new draw / replaces the draw shown in a list row, saves, recalculates views.
    // A number outside 1..MaxDrawNumber throws DrawNumberRangeMessage.
    void AddDraw(const TDrawRec& draw);
    void EditDrawOfRow(int row, const TDrawRec& draw);
    // The zeroed record a new draw starts from: number NextDrawNumber(0). Throws
    // DrawNumberRangeMessage when that number is above MaxDrawNumber.
    TDrawRec NewDrawTemplate() const;

    // ---- listeners (set by the window or the engine owner) -------------------------------
    // After every list refresh; the flag tells whether it was forced (row count reset).
    std::function<void(bool force)> OnListRefreshed;
    // After an archive change or an offset change: the analysis views recalculate.
    std::function<void(bool force)> OnRecalculateViews;
    // Asks the views to recalculate unless they are held (after a hold that moved the offset).
    void RecalculateViews(bool force);

  private:
    void CheckIndex(int archiveIndex) const;
    void WritePanels();

    std::filesystem::path FFilePath;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TDrawsArray FDraws;
    int FDrawsOffset = 0;
    int FViewsHeld = 0;
    bool FSortedDraws = false;
    bool FColorDraws = true;
    std::bitset<256> FHiddenNumbers;
    int FListRowCount = 0;
    std::array<std::string, 3> FPanels;
};

// "Номер тиража %d вне допустимых пределов (1..2147483646)."
std::string DrawNumberRangeMessage(int64_t number);
// Throws EQuintelaError(DrawNumberRangeMessage) for a number outside 1..MaxDrawNumber.
void CheckDrawNumber(int64_t number);

// ---- the draw dialog ("Данные тиража") ----------------------------------------------------

// "16;29;32;36;41;7;9": five main numbers then two extras.
std::string DrawDialogText(const TDrawRec& draw);
// The date the pickers open with: the record's date, or nothing (then today and now) when
// the record has no date text. Throws EQuintelaError for a malformed date text.
std::optional<TDate> DrawDialogDate(const TDrawRec& draw);
// Builds the record the dialog returns: number, the typed numbers (five main 1..50, pairwise
// different, two extras 1..12, separated by "," or ";") and the date text of the picked day
// (the picked time is not kept). Throws EQuintelaError("Введена некорректная комбинация!")
// for any other text.
TDrawRec ParseDrawDialogText(int number, const std::string& text, const TDate& date);

}  // namespace quintela
