#include "systems/local_systems.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <system_error>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "support/text_file.h"
#include "systems/system_file.h"
#include "systems/system_folder.h"
#include "systems/system_text.h"

namespace quintela {

namespace {

// Reads the digits of `text` from `pos` up to `stop`; nothing when there are none or the value
// does not fit.
std::optional<int> NumberUpTo(const std::string& text, size_t& pos, char stop) {
    const size_t end = text.find(stop, pos);
    if (end == std::string::npos || end == pos) return std::nullopt;
    int value = 0;
    const auto [last, error] = std::from_chars(text.data() + pos, text.data() + end, value);
    if (error != std::errc() || last != text.data() + end) return std::nullopt;
    pos = end + 1;
    return value;
}

EQuintelaError FileError(const std::string& what, const std::error_code& error) {
    return EQuintelaError(what + ": " + error.message());
}

}  // namespace

int64_t FileTimeSeconds(std::filesystem::file_time_type time) {
    const auto sys = std::chrono::file_clock::to_sys(time);
    return std::chrono::floor<std::chrono::seconds>(sys).time_since_epoch().count();
}

std::filesystem::file_time_type SecondsFileTime(int64_t seconds) {
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
}

std::optional<TSystemFileKey> ParseSystemFileName(const std::string& name) {
    size_t pos = 0;
    const std::optional<int> length = NumberUpTo(name, pos, '-');
    const std::optional<int> numbers = length ? NumberUpTo(name, pos, '-') : std::nullopt;
    const std::optional<int> block = numbers ? NumberUpTo(name, pos, '_') : std::nullopt;
    const std::optional<int> id = block ? NumberUpTo(name, pos, '.') : std::nullopt;
    if (!id || *length != NumsInDraw) return std::nullopt;
    // Only the exact form: no signs, no extra zeros, the extension ".dat" and nothing after.
    if (SystemFileName(*numbers, *block, *id) != name) return std::nullopt;
    return TSystemFileKey{*numbers, *block, *id};
}

std::vector<TLocalSystem> ListLocalSystems(const std::filesystem::path& folder) {
    std::vector<TLocalSystem> systems;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::string name = it->path().filename().string();
        const std::optional<TSystemFileKey> key = ParseSystemFileName(name);
        if (!key) continue;
        TLocalSystem system;
        system.FileName = name;
        system.Key = *key;
        const std::filesystem::file_time_type time = it->last_write_time(fileError);
        if (!fileError) system.Created = FileTimeSeconds(time);
        try {
            for (const std::string& line : ReadTextFileLines(it->path().string()))
                if (!SystemLineWords(line).empty()) ++system.Combinations;
        } catch (const EQuintelaError&) {
            continue;  // gone or unreadable since the folder was read
        }
        systems.push_back(system);
    }
    std::sort(systems.begin(), systems.end(),
              [](const TLocalSystem& a, const TLocalSystem& b) { return a.FileName < b.FileName; });
    return systems;
}

TSystemData ReadLocalSystem(const std::filesystem::path& folder, const TLocalSystem& system) {
    const std::string name = SystemFileName(system.Key.Numbers, system.Key.Block, system.Key.Id);
    TSystemData data;
    data.Id = system.Key.Id;
    data.Numbers = system.Key.Numbers;
    data.Block = system.Key.Block;
    data.Combinations = system.Combinations;
    data.Created = system.Created;
    data.Title = std::filesystem::path(name).stem().string();
    std::vector<std::string> lines = ReadTextFileLines((folder / name).string());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) data.ListText += line + "\n";
    return data;
}

std::string LocalSystemFileName(const TSystemData& data) {
    return SystemFileName(data.Numbers, data.Block, data.Id);
}

std::filesystem::path SaveLocalSystem(const std::filesystem::path& folder, const TSystemData& data) {
    const std::string name = LocalSystemFileName(data);
    const TSystemBlocks blocks = ParseSystemLines(SplitLines(data.ListText), data.Numbers, name);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(folder.string(), error);
    const std::filesystem::path path = folder / name;
    WriteSystemFile(path, blocks);
    std::filesystem::last_write_time(path, SecondsFileTime(data.Created), error);
    if (error) throw FileError(path.string(), error);
    return path;
}

bool DeleteLocalSystem(const std::filesystem::path& folder, const std::string& fileName) {
    const std::optional<TSystemFileKey> key = ParseSystemFileName(fileName);
    if (!key) return false;
    std::error_code error;
    const bool removed =
        std::filesystem::remove(folder / SystemFileName(key->Numbers, key->Block, key->Id), error);
    if (error) throw FileError(fileName, error);
    return removed;
}

}  // namespace quintela
