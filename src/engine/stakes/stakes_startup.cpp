// Opening the stakes file at start-up and closing it at shut-down.
#include <cstdio>
#include <string>
#include <system_error>

#include "core/errors.h"
#include "stakes/record_io.h"
#include "stakes/stakes_file.h"
#include "support/atomic_file.h"
#include "support/backup_path.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

const char* const OldVersionWarning =
    TX_NOOP("Обнаружен файл ставок устаревшей версии - имеющиеся в файле ставки будут удалены!");

}  // namespace

void TStakesFile::Open(const std::filesystem::path& path) {
    // A rewrite of an older program deleted the stakes file before renaming its temporary
    // file; interrupted in between, the temporary file is the only copy and becomes the file.
    std::filesystem::path temp = path;
    temp.replace_extension(".~tmp");
    std::error_code error;
    if (!std::filesystem::exists(path, error) && std::filesystem::exists(temp, error))
        std::rename(temp.c_str(), path.c_str());
    FHandle.Open(path);
    FUsable = true;
    ResetFileState();
}

std::filesystem::path TStakesFile::BackupOldFile() {
    const std::filesystem::path backup = FreeBackupPath(FHandle.Path());
    std::string bytes(static_cast<size_t>(FileSizeOf(FHandle.Descriptor())), '\0');
    if (!bytes.empty() && !ReadAt(FHandle.Descriptor(), 0, bytes.data(), bytes.size()))
        throw EQuintelaError(Tx("файл ставок укоротился при чтении"));
    WriteFileAtomically(backup, bytes);
    return backup;
}

bool TStakesFile::CheckVersionOrReset() {
    const int fd = FHandle.Descriptor();
    const int64_t size = FileSizeOf(fd);
    if (size == 0) return false;
    uint8_t version = 0;
    const bool oldVersion = size % static_cast<int64_t>(StakeRecordSize) != 0 ||
                            !ReadAt(fd, 0, &version, 1) || version != StakeRecordVersion;
    if (!oldVersion) return false;
    std::filesystem::path backup;
    try {
        backup = BackupOldFile();
    } catch (const std::exception& e) {
        // Without a copy the stakes are not thrown away: the file stays as it is, unused.
        FUsable = false;
        throw EQuintelaError(std::string(Tx("Не удалось сохранить копию файла ставок устаревшей версии: ")) +
                             e.what());
    }
    Port().ShowMessage(TMessageKind::Warning, Tx(OldVersionWarning) +
                                                  Tx("\r\rКопия прежнего файла сохранена: ") + backup.string());
    TruncateFile(fd, 0);
    SyncFile(fd);
    ResetFileState();
    return true;
}

bool TStakesFile::LoadAtStartup() {
    TBusyScope busy(FBusy, Port(), Tx("Загрузка файла ставок..."));
    bool emptied = false;
    const bool loaded = Reporting(TX_NOOP("Ошибка чтения файла ставок!\r\r%s"), [&] {
        RequireOpen();
        emptied = CheckVersionOrReset();
    });
    if (OnLoaded) OnLoaded(emptied);
    return loaded;
}

bool TStakesFile::SaveAtShutdown() {
    TBusyScope busy(FBusy, Port(), Tx("Сохранение файла ставок..."));
    return Close();
}

}  // namespace quintela
