#include "stakes/record_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"

namespace quintela {

namespace {
[[noreturn]] void FailWithErrno() { throw EQuintelaError(std::strerror(errno)); }
}  // namespace

bool ReadAt(int fd, int64_t offset, void* data, size_t size) {
    auto* out = static_cast<char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            FailWithErrno();
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void WriteAt(int fd, int64_t offset, const void* data, size_t size) {
    const auto* in = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, in + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            FailWithErrno();
        }
        done += static_cast<size_t>(n);
    }
}

int64_t FileSizeOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) FailWithErrno();
    return static_cast<int64_t>(info.st_size);
}

void SyncFile(int fd) {
    if (::fdatasync(fd) != 0) FailWithErrno();
}

void TruncateFile(int fd, int64_t size) {
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) FailWithErrno();
}

}  // namespace quintela
