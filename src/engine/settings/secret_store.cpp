/*
 * Stores each secret as its own file, named after the secret, inside a private folder. Write
 * deletes the file for an empty value; otherwise it makes the folder owner-only, writes the file
 * atomically and limits the file to the owner. Read returns nothing when the file does not exist.
 */
#include "settings/secret_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "support/atomic_file.h"

namespace quintela {

namespace {

[[noreturn]] void FailWith(int err) { throw EQuintelaError(std::strerror(err)); }

// Creates the folder owner-only, and takes any wider rights away from an existing one.
void EnsurePrivateFolder(const std::filesystem::path& folder) {
    // EEXIST is accepted so that an existing folder is checked below instead of failing. lstat
    // then rejects a symlink or a plain file standing where the folder should be.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) FailWith(errno);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) FailWith(errno);
    if (!S_ISDIR(info.st_mode)) FailWith(ENOTDIR);
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) FailWith(errno);
}

}  // namespace

std::optional<std::string> TSecretStore::Read(const std::string& name) const {
    const auto path = FFolder / name;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    return ReadWholeFile(path);
}

void TSecretStore::Write(const std::string& name, const std::string& value) {
    const auto path = FFolder / name;
    if (value.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec) throw EQuintelaError(ec.message());
        return;
    }
    EnsurePrivateFolder(FFolder);
    WriteFileAtomically(path, value);
    if (::chmod(path.c_str(), 0600) != 0) FailWith(errno);
}

}  // namespace quintela
