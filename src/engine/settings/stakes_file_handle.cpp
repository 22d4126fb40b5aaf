#include "settings/stakes_file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"

namespace quintela {

const char* const ExclusiveAccessMessage =
    "Невозможно получить монопольный доступ к файлам данных!\r\r"
    "Возможные причины данной ошибки: \r\r"
    "1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа "
    "нескольких копий программы возможна только из разных каталогов.\r\r"
    "2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и выше "
    "по умолчанию запрещена запись в c:\\Program Files.\r\r"
    "Программа будет закрыта!";

TStakesFileHandle::~TStakesFileHandle() { Close(); }

void TStakesFileHandle::Open(const std::filesystem::path& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        FLastSystemError = std::strerror(errno);
        throw EQuintelaError(ExclusiveAccessMessage);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        FLastSystemError = std::strerror(errno);
        ::close(fd);
        throw EQuintelaError(ExclusiveAccessMessage);
    }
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

}  // namespace quintela
