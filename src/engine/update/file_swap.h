// Putting new files into the program folder so that it is never left half-updated: every
// new file is first written beside its target, then renamed over it; a failure anywhere puts
// the old files back. The old files stay as "name.~old" leftovers, which the next update
// search removes.
#pragma once
#include <filesystem>
#include <vector>

namespace quintela {

// Copies the given files (plain names in source) into target. Throws EQuintelaError naming
// the file that failed, after restoring every file already replaced.
void ReplaceFilesAtomically(const std::filesystem::path& source, const std::vector<std::string>& names,
                            const std::filesystem::path& target);

// The names the staged copies and the kept old files take.
std::filesystem::path StagedCopyPath(const std::filesystem::path& target, const std::string& name);
std::filesystem::path KeptOldPath(const std::filesystem::path& target, const std::string& name);

}  // namespace quintela
