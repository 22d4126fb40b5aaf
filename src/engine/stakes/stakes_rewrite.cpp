// Deletions rewrite the stakes file: the kept records go to the temporary file beside it,
// which is locked, synced and renamed over the stakes file. Until the rename the old file is
// untouched; after it the new one is whole. Either way no stake is lost on a failure or a crash.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "stakes/record_io.h"
#include "stakes/stakes_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

const char* const DeleteFailure = TX_NOOP("Ошибка удаления записи из файла ставок!\r\r%s");

std::string TempFileMessage(const std::filesystem::path& temp, const std::string& reason) {
    return Tx("Ошибка переименования / удаления временного файла ставок ") + temp.string() + "!\r\r" + reason;
}

void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary file while it is being written; removed unless it was renamed into place.
class TTempFile {
  public:
    explicit TTempFile(std::filesystem::path path) : FPath(std::move(path)) {
        FDescriptor = ::open(FPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (FDescriptor < 0) throw EQuintelaError(std::strerror(errno));
        if (::flock(FDescriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            Discard();
            throw EQuintelaError(std::strerror(error));
        }
    }
    ~TTempFile() { Discard(); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Descriptor() const { return FDescriptor; }
    const std::filesystem::path& Path() const { return FPath; }
    // After the rename the descriptor belongs to the stakes file.
    int Release() {
        const int fd = FDescriptor;
        FDescriptor = -1;
        return fd;
    }

  private:
    // Only ever a partial copy: the stakes file is still there whole.
    void Discard() {
        if (FDescriptor < 0) return;
        ::close(FDescriptor);
        FDescriptor = -1;
        ::unlink(FPath.c_str());
    }

    std::filesystem::path FPath;
    int FDescriptor = -1;
};

}  // namespace

std::filesystem::path TStakesFile::TempPath() const {
    std::filesystem::path temp = FHandle.Path();
    temp.replace_extension(".~tmp");
    return temp;
}

void TStakesFile::Rewrite(const std::function<bool(int64_t, const TStakeRecord&)>& dropped) {
    RequireOpen();
    FlushPending();
    if (RecordCount() == 0) throw EQuintelaError(Tx("Файл ставок не открыт!"));

    TTempFile temp(TempPath());
    TStakeIndex index;
    int64_t kept = 0;
    std::string block;
    int64_t written = 0;
    constexpr size_t BlockLimit = 4096 * StakeRecordSize;
    auto writeBlock = [&] {
        WriteAt(temp.Descriptor(), written, block.data(), block.size());
        written += static_cast<int64_t>(block.size());
        block.clear();
    };
    ForEachRecord([&](int64_t at, const TStakeRecord& record) {
        if (dropped(at, record)) return;
        block.append(reinterpret_cast<const char*>(&record), StakeRecordSize);
        ++kept;
        if (IsStakeRow(record)) index.Add(record);
        if (block.size() >= BlockLimit) writeBlock();
    });
    if (!block.empty()) writeBlock();
    if (::fsync(temp.Descriptor()) != 0) throw EQuintelaError(std::strerror(errno));

    if (FRename(temp.Path().c_str(), FHandle.Path().c_str()) != 0)
        throw EQuintelaError(TempFileMessage(temp.Path(), std::strerror(errno)));
    SyncFolder(FHandle.Path());
    FHandle.AdoptReplacement(temp.Release());
    FFileRecords = kept;
    DropCache();
    FIndex = std::move(index);
    FIndexBuilt = true;
}

bool TStakesFile::DeleteRows(int64_t firstRow, int64_t lastRow) {
    return Reporting(DeleteFailure, [&] {
        Rewrite([&](int64_t at, const TStakeRecord&) { return DroppedByRows(at, firstRow, lastRow); });
    });
}

bool TStakesFile::DeleteByMatches(TMatchCondition condition, int value) {
    return Reporting(DeleteFailure, [&] {
        Rewrite(
            [&](int64_t, const TStakeRecord& record) { return DroppedByMatches(record, condition, value); });
    });
}

bool TStakesFile::Clear() {
    return Reporting(TX_NOOP("Ошибка записи в файл ставок!\r\r%s"), [&] {
        RequireOpen();
        TruncateFile(FHandle.Descriptor(), 0);
        SyncFile(FHandle.Descriptor());
        ResetFileState();
    });
}

}  // namespace quintela
