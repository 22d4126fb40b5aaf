#include "support/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/errors.h"

namespace quintela {

namespace {

[[noreturn]] void Fail(int err) { throw EQuintelaError(std::strerror(err)); }

void WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, TDurability durability) {
    std::string tmpl = path.string() + ".tmpXXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) Fail(errno);
    try {
        WriteAll(fd, bytes);
        if (durability == TDurability::Synced && ::fsync(fd) != 0) Fail(errno);
        // mkstemp creates 0600; data files keep the usual permissions.
        ::fchmod(fd, 0644);
        if (::close(fd) != 0) {
            const int e = errno;
            ::unlink(tmpl.c_str());
            Fail(e);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmpl.c_str());
        Fail(e);
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno);
    std::string out;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            Fail(e);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

void SyncExistingFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno);
    const int synced = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    if (synced != 0) Fail(e);
}

}  // namespace quintela
