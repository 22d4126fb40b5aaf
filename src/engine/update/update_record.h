// The published description of the newest build (the update configuration) and the rules
// read from it: build numbers, whether an update is on offer, and which file names it may use.
#pragma once
#include <string>
#include <vector>

namespace quintela {

class TIniFile;

inline constexpr const char* UpdateGlobalSection = "GlobalOptions";

struct TUpdateFileLists {
    std::string DeleteBefore, DeleteAfter, ExecBefore, ExecAfter;
};

struct TUpdateRecord {
    std::string VerId;
    std::string Description;
    std::string DownloadUrl;
    std::string OriginalFileName;
    std::string ChecksumCRC32;
    std::string Signature;  // Ed25519 signature of the package, hexadecimal
    TUpdateFileLists Global;
    TUpdateFileLists Program;
};

// The section named after the program file; VerId defaults to the running version.
TUpdateRecord ReadUpdateRecord(const TIniFile& config, const std::string& programFileName,
                               const std::string& runningVersion);

// The fourth word of a version text split at ",", "." and "_"; 0 when missing or not a number.
int BuildNumber(const std::string& versionText);

bool UpdateAvailable(const std::string& runningVersion, const TUpdateRecord& record);

// A ";"-separated list, trimmed, empty items dropped.
std::vector<std::string> SplitUpdateList(const std::string& list);

// Every file name the update names (the package's own name and the delete lists) must be a
// plain name in the program folder: no folder separator, no "..", not absolute. Returns the
// reason for refusing the update, empty when all are plain.
std::string CheckUpdateFileNames(const TUpdateRecord& record);
bool IsPlainFileName(const std::string& name);

}  // namespace quintela
