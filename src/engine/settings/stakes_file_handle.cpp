/*
 * Holds the stakes file open under an exclusive flock for the program's run. Open first closes any
 * previous file, then opens or creates the new one, takes the lock without waiting, and checks
 * that the folder accepts new files. Only after all three succeed does it record the descriptor
 * and path, so a failure leaves the handle closed with the reason in FLastSystemError.
 */
#include "settings/stakes_file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

// Puts the cause between a fixed header and a list of likely reasons, passing each fixed part
// through Tx.
std::string ExclusiveAccessMessage(const std::string& cause) {
    return Tx("Невозможно получить монопольный доступ к файлам данных!\r\r"
              "Причина: ") +
           cause +
           Tx("\r\r"
              "Возможные причины данной ошибки: \r\r"
              "1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа "
              "нескольких копий программы возможна только из разных каталогов.\r\r"
              "2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и "
              "выше "
              "по умолчанию запрещена запись в c:\\Program Files.\r\r"
              "Программа будет закрыта!");
}

TStakesFileHandle::~TStakesFileHandle() { Close(); }

void TStakesFileHandle::Open(const std::filesystem::path& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        FLastSystemError = std::strerror(errno);
        throw EQuintelaError(ExclusiveAccessMessage(Tx("файл \"") + path.string() + "\": " + FLastSystemError));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved at once because strerror and close may change it. EWOULDBLOCK means
        // another process holds the lock.
        const int error = errno;
        FLastSystemError = std::strerror(error);
        ::close(fd);
        const std::string cause =
            error == EWOULDBLOCK
                ? Tx("файл \"") + path.string() + Tx("\" занят другой копией программы (") + FLastSystemError + ")"
                : Tx("файл \"") + path.string() + "\": " + FLastSystemError;
        throw EQuintelaError(ExclusiveAccessMessage(cause));
    }
    // Every data file is rewritten through a temporary file beside it: a folder that takes no
    // new file would lose every change at its first save, so it is refused now.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string probe = (folder / (path.filename().string() + ".probeXXXXXX")).string();
    // mkstemp replaces the XXXXXX in place, so probe holds the real name that unlink removes
    // below.
    const int probeFd = ::mkstemp(probe.data());
    if (probeFd < 0) {
        FLastSystemError = std::strerror(errno);
        ::flock(fd, LOCK_UN);
        ::close(fd);
        throw EQuintelaError(
            ExclusiveAccessMessage(Tx("нет записи в папку \"") + folder.string() + "\": " + FLastSystemError));
    }
    ::close(probeFd);
    ::unlink(probe.c_str());
    FDescriptor = fd;
    FPath = path;
    FLastSystemError.clear();
}

void TStakesFileHandle::Close() {
    if (FDescriptor < 0) return;
    ::flock(FDescriptor, LOCK_UN);
    ::close(FDescriptor);
    FDescriptor = -1;
}

void TStakesFileHandle::AdoptReplacement(int descriptor) {
    Close();
    FDescriptor = descriptor;
}

}  // namespace quintela
