// The norm files (Prefetchs/<program>_<CODE>.dfc): for every method with the N flag, the
// distribution of its values over all 2,118,760 combinations, built once by a full-set pass
// and read by the statistics view to compare the window's counts with the full set.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "stats/full_set_pass.h"
#include "stats/norm_masks.h"
#include "stats/norm_source.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

class TCombStore;
class TStatList;
class TStatsView;

inline constexpr const char* NormFolderName = "Prefetchs";
inline constexpr const char* NormFileExtension = ".dfc";

inline constexpr const char* NormBuildError =
    TX_NOOP("Ошибка создания файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s");
inline constexpr const char* NormOpenError =
    TX_NOOP("Ошибка открытия файла данных для полного набора вариантов!\r\rИмя файла: %s\r\r%s");
inline constexpr const char* NormDamagedWarning =
    TX_NOOP("Файл данных для полного набора вариантов повреждён и будет создан заново.\r\rИмя файла: %s\r\r%s");
inline constexpr const char* NormUpdateCaption = TX_NOOP("Создание файлов для полного набора комбинаций...");

// A file the maintenance built.
struct TBuiltNormFile {
    int Entry = -1;
    std::filesystem::path File;
    size_t Records = 0;
};

class TNormFiles : public INormSource {
  public:
    // The comparison is on while view.PrefetchsEnabled(); a build borrows the working list
    // of combs (it comes back, its undo copy does not).
    TNormFiles(std::filesystem::path programDir, const TStatList& list, TCombStore& combs,
               const TStatsView& view, TBusyCounter& busy, IUserPort*& port);

    std::filesystem::path Folder() const { return FProgramDir / NormFolderName; }
    std::filesystem::path NormFileName(int entry) const;

    // Runs the full-set pass of the entry over the full list (the working list is borrowed
    // through its undo copy) and writes the file through a temporary file. On failure the
    // file is gone, the error is shown and nothing is returned.
    std::optional<TNormDistribution> BuildNormFile(int entry);
    // Nothing unless the comparison is on and the entry has the N flag; otherwise the file's
    // distribution, building it first when it is missing or empty. A damaged file is
    // reported (NormDamagedWarning) and built again; a file that cannot be read is reported
    // and nothing is returned.
    std::optional<TNormDistribution> OpenNormFile(int entry);
    // The file's distribution, checked against the keys the method can produce. Throws
    // ENormFileDamaged for a damaged file, EQuintelaError when it cannot be read.
    TNormDistribution ReadNormFile(int entry) const;
    // The prefetch maintenance: unless forced, nothing while the comparison is off. Builds
    // the file of every N entry that has none or a damaged one (reported as in OpenNormFile),
    // and of every N entry whose group bit is set in mask. Returns the files built.
    std::vector<TBuiltNormFile> UpdateNormFiles(bool force, int mask);

    std::optional<TNormDistribution> OpenNorm(int entry) override { return OpenNormFile(entry); }

    TFullSetPassOptions& PassOptions() { return FPassOptions; }

  private:
    IUserPort& Port() const { return *FPort; }
    void ShowFileError(const char* resource, const std::filesystem::path& file,
                       const std::string& detail) const;
    TStatDrawArray FullSetRows(int entry);
    // The full list in place of the working list (which waits in the undo copy) until
    // ReturnWorkingList, so that a maintenance generates it once for all its builds.
    void BorrowFullList();
    void ReturnWorkingList();
    // True when the present file reads whole; a damaged one is reported and false.
    bool NormFileSound(int entry, const std::filesystem::path& file) const;

    std::filesystem::path FProgramDir;
    const TStatList& FList;
    TCombStore& FCombs;
    const TStatsView& FView;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TFullSetPassOptions FPassOptions;
    bool FFullListBorrowed = false;
};

// Whether a norm file counts as present: it exists and is not empty.
bool NormFilePresent(const std::filesystem::path& file);

}  // namespace quintela
