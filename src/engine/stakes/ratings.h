// The rating: one line per stake comment with the sums of the checked stakes made under it,
// kept in memory for the whole run and in Quintela_5r50.lrt in the list's current order.
// Checking adds each stake (AddStake) and sorts at the end (SortByCurrent); every sort ends
// with a save, so the file follows the array after each batch.
//
// Load, Save, Sort and Refresh report their failures through the user port with the message
// texts below and return false; ExportCsv throws (the command's error handling shows it).
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include "stakes/rating_cells.h"
#include "stakes/rating_record.h"
#include "stakes/stake_record.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

class TStakesFile;

inline constexpr const char* RatingsReadFailure = TX_NOOP("Ошибка чтения файла рейтинга!\r\r%s");
inline constexpr const char* RatingsWriteFailure = TX_NOOP("Ошибка записи в файл рейтинга!\r\r%s");
inline constexpr const char* RatingsRefreshFailure = TX_NOOP("Ошибка обновления рейтинга!\r\r%s");
// The question the caller asks before Refresh when the rating is not empty (Yes/No).
inline constexpr const char* RatingsRefreshQuestion =
    TX_NOOP("Пересчитать рейтинг только по текущим ставкам?\r\rНакопленные ранее данные по удаленным ставкам будут "
            "потеряны.");

class TRatings {
  public:
    TRatings(std::filesystem::path file, TBusyCounter& busy, IUserPort*& port);

    const std::filesystem::path& File() const { return FFile; }

    // ---- lines --------------------------------------------------------------------------
    const TRatingsArray& Lines() const { return FLines; }
    int Count() const { return static_cast<int>(FLines.size()); }
    bool Empty() const { return FLines.empty(); }
    // Throws "Запись со индексом %d в файле данных не найдена!" outside the array.
    const TRatingRecord& Line(int row) const;
    // The row of the line with this comment (letter case ignored); -1 when there is none. A
    // comment read from a file with a byte that has no character (0x98) cannot be named here.
    int Find(std::string_view commentUtf8) const;

    // A checked stake (match count 0 ... 5) goes to the line of its comment, letter case
    // ignored; the first comment seen names the line. Unchecked stakes (match count < 0) are
    // skipped. Found through an index, not a scan. Does not save: the sort after the batch does.
    void AddStake(const TStakeRecord& stake);

    // ---- order --------------------------------------------------------------------------
    int SortColumn() const { return FSortColumn; }           // default 3 ("Среднее"); -1 = none
    bool SortDescending() const { return FSortDescending; }  // default true
    // Makes the column and direction current, sorts (rating_sort.h) and saves; a negative
    // column skips the sort but not the save. Status "Сортировка рейтинга...".
    bool Sort(int column, bool descending);
    bool SortByCurrent() { return Sort(FSortColumn, FSortDescending); }
    // A click on a column header: the current column reverses its direction, another column
    // sorts ascending.
    bool SortByHeader(int column);

    // ---- file ---------------------------------------------------------------------------
    // At start-up, when the file exists: reads every record, then sorts by the current column
    // (which saves). A file that cannot be read whole (a size that is not a multiple of 296,
    // a read error) keeps the lines read before the failure, but the file itself is first
    // copied aside ("Quintela_5r50-old.lrt", "-old2", ...), named in the message; when even
    // the copy fails, the rating is not saved at all for the rest of the run, so the file is
    // never replaced by a shortened array.
    bool Load();
    // Rewrites the file whole (atomically), then calls the change handler in every case.
    bool Save();
    // Empties the array without saving (shut-down).
    void Clear();
    // Recomputes from the checked stakes of the stakes file (draw >= 0) and sorts (which
    // saves). The caller asks RatingsRefreshQuestion first when the rating is not empty. On a
    // failure the lines stay as they were.
    bool Refresh(TStakesFile& stakes);
    // True after a load failure whose file could not be copied aside.
    bool SavesBlocked() const { return FSavesBlocked; }
    // While on (a scenario run saves after every line), saves are atomic but not forced to
    // the disk; turning it off forces the last one there.
    bool DeferSyncs(bool on);

    // ---- cells --------------------------------------------------------------------------
    TRatingEffMode EffMode() const { return FFormat.EffMode; }
    void SetEffMode(TRatingEffMode mode) { FFormat.EffMode = mode; }
    char DecimalSeparator() const { return FFormat.DecimalSeparator; }
    void SetDecimalSeparator(char separator) { FFormat.DecimalSeparator = separator; }
    // Column 0 ... 20 of the list at the row (rating_cells.h); throws outside the array.
    std::string CellText(int row, int column) const { return RatingCellText(Line(row), column, FFormat); }
    // The whole rating against random play: the summary line and the cells of a total row.
    std::string TotalSummaryText() const {
        return RatingTotalSummaryText(RatingTotalHistogram(FLines), FFormat);
    }
    std::string TotalCellText(int column) const {
        return RatingTotalCellText(RatingTotalHistogram(FLines), column, FFormat);
    }
    // "Рейтинг: %d", the rating panel of the status bar.
    std::string PanelText() const { return Tx("Рейтинг: ") + std::to_string(Count()); }

    // Called after every save (the list sets its row count, repaints and shows PanelText).
    void SetOnChanged(std::function<void()> onChanged) { FOnChanged = std::move(onChanged); }

    // ---- export -------------------------------------------------------------------------
    // The CSV of the lines in array order (ratings_csv.h), written atomically.
    // Status "Экспорт в CSV-файл..."; throws EQuintelaError.
    void ExportCsv(const std::filesystem::path& path) const;

  private:
    IUserPort& Port() const { return *FPort; }
    bool Reporting(const char* resourceText, const std::function<void()>& body);
    void RebuildIndex();
    void ReadFile();
    void CopyDamagedFileAside(const std::string& reason);

    std::filesystem::path FFile;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TRatingsArray FLines;
    // RatingKey of each line's comment -> its row; rebuilt whenever the rows move.
    std::unordered_map<std::string, int> FIndex;
    int FSortColumn = RatingDefaultSortColumn;
    bool FSortDescending = true;
    TRatingCellFormat FFormat;
    bool FSavesBlocked = false;
    bool FSyncsDeferred = false;
    bool FUnsynced = false;
    std::function<void()> FOnChanged;
};

}  // namespace quintela
