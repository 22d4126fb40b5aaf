// Small helpers shared by the test programs.
#pragma once
#include <filesystem>
#include <string>

namespace quintela::test {

// A fresh empty folder, removed with everything in it when the object dies.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::string& name) const { return FPath / name; }

private:
    std::filesystem::path FPath;
};

// ../shared/data/draws-history.csv: the real archive of past draws.
std::filesystem::path DrawsHistoryCsv();

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace quintela::test
