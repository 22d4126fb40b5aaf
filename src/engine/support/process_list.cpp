#include "support/process_list.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace quintela {

namespace {

std::filesystem::path ExecutableOf(const std::filesystem::path& procEntry) {
    std::error_code ec;
    auto target = std::filesystem::read_symlink(procEntry / "exe", ec);
    return ec ? std::filesystem::path() : target;
}

bool IsPidName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (!std::isdigit(c)) return false;
    return true;
}

}  // namespace

bool IsOtherInstanceRunning() {
    const auto own = ExecutableOf("/proc/self");
    if (own.empty()) return false;
    const std::string ownPid = std::to_string(::getpid());
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsPidName(name) || name == ownPid) continue;
        const auto exe = ExecutableOf(entry.path());
        if (!exe.empty() && exe.filename() == own.filename()) return true;
    }
    return false;
}

}  // namespace quintela
