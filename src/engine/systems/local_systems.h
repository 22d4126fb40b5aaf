// The systems kept in the local folder: listing them by their file names, saving one from the
// system dialog and deleting one. Paths are only ever built by SystemFileName, so a name
// coming from outside cannot reach beyond the folder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "systems/system_data.h"

namespace quintela {

struct TSystemFileKey {
    int Numbers = 0;
    int Block = 0;
    int32_t Id = 0;
};

// The parts of a name exactly of the form SystemFileName gives ("5-12-3_0042.dat"); nothing
// for any other name.
std::optional<TSystemFileKey> ParseSystemFileName(const std::string& name);

struct TLocalSystem {
    std::string FileName;
    TSystemFileKey Key;
    int32_t Combinations = 0;  // the file's lines that are not blank
    int64_t Created = 0;       // the file's last-write time, seconds since 1970
};

// The systems of the folder, by file name; files of other names are left out, and a missing
// folder has none.
std::vector<TLocalSystem> ListLocalSystems(const std::filesystem::path& folder);

// The file of a listed system as the dialog shows it: numbers, block, id and creation time
// from the listing, the file's lines as the list, its name without ".dat" as the title.
// Throws EQuintelaError when the file cannot be read.
TSystemData ReadLocalSystem(const std::filesystem::path& folder, const TLocalSystem& system);

// Where SaveLocalSystem puts the system.
std::string LocalSystemFileName(const TSystemData& data);

// Writes the dialog's list as the system file SystemFileName(numbers, block, id) (creating
// the folder), through a temporary file, then sets the file's last-write time to the creation
// time. Throws EQuintelaError when a line is refused (ParseSystemLines) or the file cannot be
// written. Returns the file's path.
std::filesystem::path SaveLocalSystem(const std::filesystem::path& folder, const TSystemData& data);

// Deletes the file of a listed name; false when the name is not a system file's or nothing
// was deleted. Throws EQuintelaError when the file stays.
bool DeleteLocalSystem(const std::filesystem::path& folder, const std::string& fileName);

// File times as seconds since 1970.
int64_t FileTimeSeconds(std::filesystem::file_time_type time);
std::filesystem::file_time_type SecondsFileTime(int64_t seconds);

}  // namespace quintela
