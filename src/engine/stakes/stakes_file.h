// The stakes file Quintela_5r50.lsk: fixed 312-byte records without a header, open and
// locked for the whole run. Stakes are appended at the end, changed in place only by checking
// and removed only by rewriting the whole file beside the old one and renaming it over it.
//
// Appends are kept in memory and written at the end of the operation that made them (or of
// the batch around several operations), so the file is whole between commands.
//
// Public operations report their own failures through the user port, as the message texts
// below say, and return false; none throws.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/stakes_file_handle.h"
#include "stakes/stake_index.h"
#include "stakes/stake_keep_rules.h"
#include "stakes/stake_record.h"
#include "support/busy_counter.h"
#include "support/user_port.h"

namespace quintela {

enum class TStakeOrigin { Start, End };

struct TRecentDraws {
    int Count = 0;
    // The record the forward scan of the most recent draws starts at.
    int64_t FirstIndex = 0;
};

class TStakesFile {
  public:
    TStakesFile(TStakesFileHandle& handle, TBusyCounter& busy, IUserPort*& port);
    ~TStakesFile();
    TStakesFile(const TStakesFile&) = delete;
    TStakesFile& operator=(const TStakesFile&) = delete;

    // ---- open and close ---------------------------------------------------------------
    // Opens and locks the file (TStakesFileHandle::Open; throws its message). A temporary
    // file left by an interrupted rewrite becomes the stakes file when it is the only copy.
    void Open(const std::filesystem::path& path);
    // Writes what is pending and closes; "Ошибка записи в файл ставок!\r\r%s" on failure.
    bool Close();
    // Makes sure every write is on disk. The file is not closed in between: closing would
    // drop the lock that keeps a second copy of the program out.
    bool Reopen();
    // While on (a scenario run checks after every line), Reopen writes but does not force the
    // file to the disk; turning it off does that once.
    bool DeferSyncs(bool on);
    bool IsOpen() const { return FHandle.IsOpen(); }
    // The temporary file of rewrites: the stakes file's name with the extension ".~tmp".
    std::filesystem::path TempPath() const;

    // Start-up: checks the version. A file whose size is not a multiple of 312 or whose first
    // record is not version 2 is copied aside (the warning names the copy) and then emptied;
    // when the copy cannot be made the file is left alone and closed for this run.
    bool LoadAtStartup();
    bool SaveAtShutdown();

    // ---- records ----------------------------------------------------------------------
    bool HasRecords() const { return IsOpen() && RecordCount() > 0; }
    int64_t RecordCount() const;
    // From the start: record index; from the end: -1 is the last record. record is zeroed
    // first and stays zero on failure.
    bool Read(TStakeOrigin origin, int64_t index, TStakeRecord& record);
    // A position equal to the record count appends.
    bool Write(TStakeOrigin origin, int64_t index, const TStakeRecord& record);

    // Appends the stake for draws record.Draw .. record.Draw + draws - 1; with more than one
    // draw each copy gets a separator before it unless the file already ends with one.
    bool AppendStake(const TStakeRecord& record, int draws = 1);
    bool AppendSeparatorIfNeeded();
    bool FindStake(int32_t draw, const TNumberSet& numbers);
    TRecentDraws CountRecentDraws(int limit);

    // ---- whole-file passes (these throw EQuintelaError; callers report) -------------------
    // Every record from the first, read in large blocks, pending appends last.
    void ForEachRecord(const std::function<void(int64_t, const TStakeRecord&)>& visit);
    // As ForEachRecord; a record the function changed and returned true for is written back
    // in place, a block at a time. A change must keep the draw and the numbers. The checked
    // flag goes out in a second write after the rest of the record, so a write cut short
    // (a kill tears a write at page bounds) never leaves a record marked checked whose other
    // fields were not written.
    void UpdateEachRecord(const std::function<bool(int64_t, TStakeRecord&)>& update);

    // ---- rewrites ---------------------------------------------------------------------
    // Rows are 1-based record numbers.
    bool DeleteRows(int64_t firstRow, int64_t lastRow);
    bool DeleteByMatches(TMatchCondition condition, int value);
    bool Clear();

    // ---- batches of appends -----------------------------------------------------------
    // Writes the pending appends now; "Ошибка добавления записи в файл ставок!\r\r%s".
    bool Flush();
    // Inside a batch the operations leave their appends pending; the batch's end writes them.
    class TBatch {
      public:
        explicit TBatch(TStakesFile& file) : FFile(file) { ++FFile.FBatchDepth; }
        ~TBatch() {
            if (--FFile.FBatchDepth == 0) FFile.Flush();
        }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

      private:
        TStakesFile& FFile;
    };

    // At the end of the load at start-up, whatever happened there; oldFileEmptied tells that an
    // old-version file was set aside and emptied (the grid goes back to its initial widths).
    std::function<void(bool oldFileEmptied)> OnLoaded;

    // Tests replace the rename of rewrites to make it fail.
    using TRenameFunction = std::function<int(const char* from, const char* to)>;
    void SetRenameFunction(TRenameFunction rename) { FRename = std::move(rename); }

  private:
    IUserPort& Port() const { return *FPort; }
    // Runs body; an exception is shown as FormatFailure(resourceText, what) and gives false.
    bool Reporting(const char* resourceText, const std::function<void()>& body);

    void RequireOpen() const;
    int64_t ToIndex(TStakeOrigin origin, int64_t index) const;
    TStakeRecord ReadRecord(int64_t index);
    void AppendRecord(const TStakeRecord& record);
    void FlushPending();
    void FlushUnlessBatched();
    void DropCache() { FCacheValid = false; }
    void EnsureIndex();
    void ResetFileState();
    // True when an old-version file was emptied.
    bool CheckVersionOrReset();
    std::filesystem::path BackupOldFile();
    void Rewrite(const std::function<bool(int64_t, const TStakeRecord&)>& dropped);

    TStakesFileHandle& FHandle;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    bool FUsable = false;      // false until loaded, and when an old file could not be set aside
    int64_t FFileRecords = 0;  // records on disk
    std::string FPending;      // appended records not yet written
    int FBatchDepth = 0;
    bool FSyncsDeferred = false;
    bool FUnsynced = false;
    bool FCacheValid = false;
    TStakeOrigin FCacheOrigin = TStakeOrigin::Start;
    int64_t FCacheIndex = 0;
    TStakeRecord FCacheRecord;
    bool FIndexBuilt = false;
    TStakeIndex FIndex;
    TRenameFunction FRename;
};

}  // namespace quintela
