/*
 * Checks for, offers and installs a newer build of the program into its folder. CheckAndInstall
 * drives the work: it clears leftover files, fetches and verifies the configuration through
 * FetchRecord, compares build numbers, fetches a description and, when the offer dialog accepts,
 * runs Install. Install works in a SelfUpdate folder inside the program folder: it downloads and
 * verifies the package, then unpacks it. It runs the listed programs and deletes the listed files
 * around ReplaceFilesAtomically, then removes the folder. Failures arrive as exceptions and become
 * messages through the user port and a urFailed result.
 */
#include "update/update_service.h"

#include <algorithm>
#include <system_error>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "scenario/text_words.h"
#include "settings/ini_file.h"
#include "stats/text_compare.h"
#include "support/atomic_file.h"
#include "support/file_operations.h"
#include "support/progress_scope.h"
#include "support/user_port.h"
#include "update/file_swap.h"
#include "update/program_run.h"
#include "update/update_signature.h"
#include "core/ui_texts.h"

namespace quintela {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The suffix match is case-sensitive, so "x.TAR" is not taken as an archive and is run as a
// program instead.
bool IsTarArchive(const std::string& name) {
    for (const char* end : {".tar", ".tar.gz", ".tgz", ".tar.xz", ".tar.bz2"})
        if (EndsWith(name, end)) return true;
    return false;
}


// Only plain files of the work folder go into the program folder; anything else there (a
// folder, a link) would lead outside it and refuses the update.
std::vector<std::string> WorkFolderFiles(const fs::path& work) {
    std::vector<std::string> names;
    // The error_code overloads return false on failure, so an entry whose type cannot be read is
    // refused as well.
    for (const fs::directory_entry& entry : fs::directory_iterator(work)) {
        std::error_code error;
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            throw EQuintelaError(FormatText(Tx("Пакет обновления содержит недопустимый элемент \"%s\".").c_str(),
                                            entry.path().filename().c_str()));
        names.push_back(entry.path().filename().string());
    }
    // Sorting gives ReplaceFilesAtomically the names in a fixed order, whatever order the
    // directory listing used.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TUpdateService::TUpdateService(TUpdateSettings settings, THttpsFetch fetch, IUserPort& port,
                               TUpdateOfferDialog offer)
    : FSettings(std::move(settings)), FFetch(std::move(fetch)), FPort(port), FOffer(std::move(offer)) {}

// Advances by one unit the progress scope opened by the caller: 5 units for the search and 14 for
// the installation.
void TUpdateService::Step() { FPort.ProgressStep(1); }

std::string TUpdateService::VerifiedBytes(const fs::path& file, const std::string& signatureHex,
                                          const std::string& what) const {
    // The bytes read here are the ones checked and returned, so the caller uses exactly what the
    // signature covered and does not read the file again. An empty key or an empty signature
    // throws before any cryptographic check.
    std::string bytes = ReadWholeFile(file);
    if (FSettings.PublicKey.empty())
        throw EQuintelaError(Tx("Ключ проверки подписи обновлений не задан; обновление не может быть проверено."));
    if (signatureHex.empty()) throw EQuintelaError(what + Tx(" не подписан; обновление отклонено."));
    if (!SignatureHolds(bytes, signatureHex, FSettings.PublicKey))
        throw EQuintelaError(Tx("Подпись не подтверждена: ") + what + Tx("; обновление отклонено."));
    return bytes;
}

TUpdateRecord TUpdateService::FetchRecord() {
    // The configuration is copied into the program folder. Its detached signature is fetched from
    // the same location with ".sig" appended.
    const fs::path copy = ProgramPath(UpdateConfigCopyName);
    const fs::path signature = ProgramPath(std::string(UpdateConfigCopyName) + ".sig");
    if (FSettings.ConfigLocation.empty()) throw EQuintelaError(Tx("Адрес файла обновлений не задан."));
    FetchUpdateFile(FSettings.ConfigLocation, copy, FFetch);
    std::error_code ignored;
    try {
        FetchUpdateFile(FSettings.ConfigLocation + ".sig", signature, FFetch);
    } catch (const std::exception&) {
        fs::remove(signature, ignored);
        VerifiedBytes(copy, "", Tx("файл описания обновлений"));
    }
    const std::string signatureText = ReadWholeFile(signature);
    // The signature file is removed before the check, so it does not stay in the program folder
    // whatever the outcome.
    fs::remove(signature, ignored);
    VerifiedBytes(copy, signatureText, Tx("файл описания обновлений"));
    // The copy is parsed as INI only after its signature has held.
    TIniFile config(copy);
    config.Load();
    return ReadUpdateRecord(config, FSettings.ProgramFileName, FSettings.RunningVersion);
}

std::vector<std::string> TUpdateService::FetchDescription(const TUpdateRecord& record,
                                                          const TUpdateLanguage& language) {
    // Descriptions live in a UpdDescr folder beside the configuration. The old local copy is
    // removed first, so the fs::exists below only sees a file fetched by this call.
    const std::string folder = LocationSubfolder(FSettings.ConfigLocation, "UpdDescr");
    const fs::path local = ProgramPath("UpdDescr_" + record.VerId + ".txt");
    std::error_code ignored;
    fs::remove(local, ignored);
    std::vector<std::string> names;
    if (!language.Abbreviation.empty()) {
        names.push_back(FormatText("UpdDescr_%s_%s.txt", language.Abbreviation.c_str(), record.VerId.c_str()));
        names.push_back(FormatText("UpdDescr_%d_%s.txt", language.Id, record.VerId.c_str()));
    }
    names.push_back("UpdDescr_" + record.VerId + ".txt");
    for (const std::string& name : names) {
        try {
            FetchUpdateFile(folder + name, local, FFetch);
            break;
        } catch (const std::exception&) {
            // Whatever a failed attempt left is removed, so the next candidate or the fs::exists
            // check starts clean.
            fs::remove(local, ignored);
        }
    }
    // The description is optional: when no candidate was fetched, the offer shows a single
    // placeholder line.
    if (!fs::exists(local)) return {Tx(NoUpdateDescription)};
    return SplitLines(DecodeTextFile(ReadWholeFile(local)));
}

void TUpdateService::Unpack(const fs::path& work, const TUpdateRecord& record) {
    if (record.OriginalFileName.empty()) return;
    const std::string& name = record.OriginalFileName;
    // A tar archive is extracted in the work folder. Any other file is made executable and run
    // there, and the files it leaves become the installation.
    if (IsTarArchive(name)) {
        // tar keeps every member inside the folder: it refuses ".." and drops leading "/".
        RunProgramAndWait({"tar", "--no-same-owner", "-xf", name}, work, FSettings.ProgramLimit);
    } else {
        // owner_exec is added, not set, so the existing permission bits stay.
        fs::permissions(work / name, fs::perms::owner_exec, fs::perm_options::add);
        RunProgramAndWait({"./" + name}, work, FSettings.ProgramLimit);
    }
    TFileOperations operations(100, std::chrono::milliseconds(100));
    const TFileOpReport report = operations.DeleteFiles(work, name);
    // Once unpacked, the package file itself is deleted. Any deletion error aborts the update with
    // the report's text.
    if (report.Errors > 0) throw EQuintelaError(report.ResultText());
}

void TUpdateService::DeleteListed(const std::string& globalList, const std::string& programList) {
    std::error_code ignored;
    // Each name is joined to the program folder; Install has already checked that each name is
    // plain. A missing file, or any other removal error, is ignored through the error_code.
    for (const std::string* list : {&globalList, &programList})
        for (const std::string& name : SplitUpdateList(*list)) fs::remove(ProgramPath(name), ignored);
}

void TUpdateService::RunListed(const std::string& globalList, const std::string& programList, const fs::path& work) {
    // Global commands run before the program's own. Each is split without a shell and run in the
    // work folder, and the first failure throws and stops the installation.
    for (const std::string* list : {&globalList, &programList})
        for (const std::string& line : SplitUpdateList(*list))
            RunProgramAndWait(SplitCommandLine(line), work, FSettings.ProgramLimit);
}

void TUpdateService::Install(const TUpdateRecord& record) {
    // The names are checked again because Install may be called on its own, without
    // CheckAndInstall.
    if (const std::string refused = CheckUpdateFileNames(record); !refused.empty()) throw EQuintelaError(refused);
    const fs::path work = ProgramPath(UpdateWorkFolderName);
    // A work folder left by an earlier run is cleared, so no stale file gets installed.
    fs::remove_all(work);
    fs::create_directories(work);
    Step();

    const fs::path package = work / FormatText("SelfUpdate_%s.upd", record.VerId.c_str());
    FetchUpdateFile(record.DownloadUrl, package, FFetch);
    if (!fs::exists(package)) throw EQuintelaError(FormatText(Tx("Файл \"%s\" не найден!").c_str(), package.c_str()));
    Step();
    // Everything below uses these verified bytes. The CRC, when given, is compared without regard
    // to case, since Crc32Text writes lower-case digits.
    const std::string bytes = VerifiedBytes(package, record.Signature, Tx("пакет обновления"));
    if (!record.ChecksumCRC32.empty() && !SameTextNoCase(Crc32Text(bytes), record.ChecksumCRC32))
        throw EQuintelaError(Tx("Неверная контрольная сумма скачанного файла."));
    Step();

    if (!record.OriginalFileName.empty()) {
        // The verified bytes, not a new read of the download, are written under the package's own
        // name before unpacking. Without OriginalFileName, the .upd download itself is what gets
        // installed.
        WriteFileAtomically(work / record.OriginalFileName, bytes);
        fs::remove(package);
        Unpack(work, record);
    }
    Step();

    // At least one file must remain to install. A folder or link in the work folder throws inside
    // WorkFolderFiles.
    if (WorkFolderFiles(work).empty())
        throw EQuintelaError(FormatText(Tx("Файл \"%s\" не найден!").c_str(), (work / "*.*").c_str()));
    Step();

    // The order matters: DeleteBefore and ExecBefore come before the replacement. ExecAfter runs
    // while the unpacked files are still in the work folder, and DeleteAfter and the removal of
    // the folder come last.
    DeleteListed(record.Global.DeleteBefore, record.Program.DeleteBefore);
    Step();
    RunListed(record.Global.ExecBefore, record.Program.ExecBefore, work);
    Step();
    // The listing is taken again because ExecBefore programs ran in the work folder and may have
    // changed it.
    ReplaceFilesAtomically(work, WorkFolderFiles(work), FSettings.ProgramFolder);
    Step();
    RunListed(record.Global.ExecAfter, record.Program.ExecAfter, work);
    DeleteListed(record.Global.DeleteAfter, record.Program.DeleteAfter);
    Step();
    fs::remove_all(work);
    Step();
}

int TUpdateService::CheckAndInstall(bool silent, const TUpdateLanguage& language) {
    // A deployment that publishes no updates is not asked at every start.
    if (silent && FSettings.ConfigLocation.empty()) return urNone;
    // result stays urNone unless the search fails or an installation is attempted. available stays
    // false when the search throws before it is set.
    int result = urNone;
    TUpdateRecord record;
    bool available = false;
    std::vector<std::string> description;
    try {
        TProgressScope progress(FPort, Tx("Поиск доступных обновлений..."), 5);
        TFileOperations leftovers(0, std::chrono::milliseconds(0));
        // Files matching *.~* in the program folder are cleared at each check. The report is not
        // inspected, so a leftover that cannot be deleted does not stop the search.
        leftovers.DeleteFiles(FSettings.ProgramFolder, "*.~*");
        Step();
        record = FetchRecord();
        Step();
        available = UpdateAvailable(FSettings.RunningVersion, record);
        if (available) {
            // A record that names a path is refused during the search, before its description is
            // fetched or any offer is made.
            if (const std::string refused = CheckUpdateFileNames(record); !refused.empty()) throw EQuintelaError(refused);
            description = FetchDescription(record, language);
        }
        Step();
    } catch (const std::exception& e) {
        // A silent check still returns urFailed, only without the message.
        if (!silent) FPort.ShowMessage(TMessageKind::Error, FormatText(Tx("Ошибка поиска обновлений!\r\r%s").c_str(), e.what()));
        result = urFailed;
    }
    if (result == urNone && !available && !silent)
        FPort.ShowMessage(TMessageKind::Information, Tx("Обновлений не найдено!"));
    // Nothing is installed without an offer dialog, or when the dialog returns false.
    if (result == urNone && available && FOffer && FOffer({FSettings.RunningVersion, record.VerId, description})) {
        try {
            TProgressScope progress(FPort, FormatText(Tx("Загрузка и установка обновления \"%s\"...").c_str(), record.VerId.c_str()),
                                    14);
            Install(record);
            result = urInstalled;
        } catch (const std::exception& e) {
            FPort.ShowMessage(TMessageKind::Error, FormatText(Tx("Ошибка установки обновления!\r\r%s").c_str(), e.what()));
            result = urFailed;
        }
        // The success message is shown only when Install returned normally; urInstalled tells the
        // caller to restart.
        if (result == urInstalled)
            FPort.ShowMessage(TMessageKind::Information,
                              FormatText(Tx("Установка обновления \"%s\" успешно выполнена.\r\rДля завершения установки "
                                         "необходимо перезапустить программу!").c_str(),
                                         record.VerId.c_str()));
    }
    std::error_code ignored;
    const fs::path copy = ProgramPath(UpdateConfigCopyName);
    // The downloaded copy is removed unless ConfigLocation names that very file, as when the
    // configuration is read locally from the program folder itself.
    if (fs::weakly_canonical(copy, ignored) != fs::weakly_canonical(FSettings.ConfigLocation, ignored))
        fs::remove(copy, ignored);
    return result;
}

}  // namespace quintela
