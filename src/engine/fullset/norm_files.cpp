#include "fullset/norm_files.h"

#include <string>
#include <system_error>

#include "combs/comb_generate.h"
#include "combs/comb_store.h"
#include "core/errors.h"
#include "core/game.h"
#include "stats/norm_file_format.h"
#include "stats/stat_list.h"
#include "stats/stats_view.h"
#include "support/atomic_file.h"
#include "support/progress_scope.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// resource with its two "%s" replaced by the file name and the error text.
std::string FileFailure(const std::string& resource, const std::string& file, const std::string& detail) {
    const size_t first = resource.find("%s");
    if (first == std::string::npos) return resource;
    return resource.substr(0, first) + file + FormatFailure(resource.substr(first + 2), detail);
}

bool GroupInMask(int group, int mask) { return group >= 0 && group < 16 && ((mask >> group) & 1) != 0; }

}  // namespace

bool NormFilePresent(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size > 0;
}

TNormFiles::TNormFiles(std::filesystem::path programDir, const TStatList& list, TCombStore& combs,
                       const TStatsView& view, TBusyCounter& busy, IUserPort*& port)
    : FProgramDir(std::move(programDir)), FList(list), FCombs(combs), FView(view), FBusy(busy), FPort(port) {}

std::filesystem::path TNormFiles::NormFileName(int entry) const {
    return Folder() / (std::string(ProgramName) + "_" + FList.Code(entry) + NormFileExtension);
}

void TNormFiles::ShowFileError(const char* resource, const std::filesystem::path& file,
                               const std::string& detail) const {
    Port().ShowMessage(TMessageKind::Error, FileFailure(Tx(resource), file.string(), detail));
}

// The user's working list goes to the undo copy while the full list takes its place, and
// comes back afterwards; also after a failure, so a failed build never costs the user the list.
void TNormFiles::BorrowFullList() {
    FCombs.SaveUndo(false);
    try {
        if (!GenerateCombs(FCombs, false, TGenerateSettings{}))
            throw EQuintelaError(Tx("Не удалось составить полный список комбинаций"));
    } catch (...) {
        try {
            FCombs.RestoreUndo(false);
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    FFullListBorrowed = true;
}

void TNormFiles::ReturnWorkingList() {
    FFullListBorrowed = false;
    FCombs.RestoreUndo(false);
}

TStatDrawArray TNormFiles::FullSetRows(int entry) {
    if (FFullListBorrowed) return RunFullSetPassOnCores(FList, entry, FCombs.Combs().Entries(), FPassOptions);
    BorrowFullList();
    TStatDrawArray rows;
    try {
        rows = RunFullSetPassOnCores(FList, entry, FCombs.Combs().Entries(), FPassOptions);
    } catch (...) {
        try {
            ReturnWorkingList();
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    ReturnWorkingList();
    return rows;
}

std::optional<TNormDistribution> TNormFiles::BuildNormFile(int entry) {
    const std::filesystem::path file = NormFileName(entry);
    try {
        TBusyScope busy(FBusy, Port(),
                        Tx("Создание файла предварительной выборки ") + file.filename().string() + "...");
        std::error_code ec;
        std::filesystem::create_directories(Folder(), ec);
        if (ec) throw EQuintelaError(ec.message());
        const TStatDrawArray rows = FullSetRows(entry);
        WriteFileAtomically(file, EncodeNormFile(rows));
        return NormDistributionOf(rows);
    } catch (const std::exception& e) {
        // The old file was built for other settings or is damaged: it goes too, so that
        // the next opening builds it again instead of using it.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
        ShowFileError(NormBuildError, file, e.what());
        return std::nullopt;
    }
}

TNormDistribution TNormFiles::ReadNormFile(int entry) const {
    TNormDistribution norm = DecodeNormFile(ReadWholeFile(NormFileName(entry)));
    const auto stat = FList.CreateStat(entry);
    CheckNormKeys(norm, [&stat](const TStatKey& key) { return stat->CanHaveValue(key); });
    return norm;
}

bool TNormFiles::NormFileSound(int entry, const std::filesystem::path& file) const {
    try {
        ReadNormFile(entry);
        return true;
    } catch (const ENormFileDamaged& e) {
        Port().ShowMessage(TMessageKind::Warning, FileFailure(Tx(NormDamagedWarning), file.string(), e.what()));
        return false;
    }
}

std::optional<TNormDistribution> TNormFiles::OpenNormFile(int entry) {
    if (!FView.PrefetchsEnabled() || !FList.HasNorm(entry)) return std::nullopt;
    const std::filesystem::path file = NormFileName(entry);
    if (!NormFilePresent(file)) return BuildNormFile(entry);
    try {
        return ReadNormFile(entry);
    } catch (const ENormFileDamaged& e) {
        Port().ShowMessage(TMessageKind::Warning, FileFailure(Tx(NormDamagedWarning), file.string(), e.what()));
        return BuildNormFile(entry);
    } catch (const std::exception& e) {
        ShowFileError(NormOpenError, file, e.what());
        return std::nullopt;
    }
}

std::vector<TBuiltNormFile> TNormFiles::UpdateNormFiles(bool force, int mask) {
    std::vector<TBuiltNormFile> built;
    if (!force && !FView.PrefetchsEnabled()) return built;
    TBusyScope busy(FBusy, Port(), Tx(NormUpdateCaption));
    TProgressScope progress(Port(), Tx(NormUpdateCaption), FList.Count());
    // The full list is generated once, at the first build, and the working list comes back
    // after the last; when it cannot be generated, each build reports that itself.
    struct TReturnAtEnd {
        TNormFiles& Files;
        ~TReturnAtEnd() {
            if (!Files.FFullListBorrowed) return;
            try {
                Files.ReturnWorkingList();
            } catch (const std::exception& e) {
                Files.Port().ShowMessage(TMessageKind::Error, e.what());
            }
        }
    } returnAtEnd{*this};
    for (int entry = 0; entry < FList.Count(); ++entry) {
        if (FList.HasNorm(entry)) {
            const std::filesystem::path file = NormFileName(entry);
            if (!NormFilePresent(file) || GroupInMask(FList.GroupIndex(entry), mask) ||
                !NormFileSound(entry, file)) {
                if (!FFullListBorrowed) {
                    try {
                        BorrowFullList();
                    } catch (const std::exception&) {
                        // BuildNormFile tries again and reports the failure with the file's name.
                    }
                }
                if (const auto norm = BuildNormFile(entry))
                    built.push_back({entry, file, norm->Records.size()});
                // The build cleared the status text; the maintenance goes on.
                Port().SetStatusText(Tx(NormUpdateCaption));
            }
        }
        progress.Step();
    }
    return built;
}

}  // namespace quintela
