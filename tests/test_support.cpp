/*
 * Implements the shared test helpers: a temporary folder with a random name under the system temp
 * path that deletes itself and its contents, the path of the shared draws archive, and whole-file
 * binary reads and writes.
 */
#include "test_support.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quintela::test {

TTempDir::TTempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried; create_directory returns false when a name already exists,
    // so a clash moves on to the next try.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("quintela-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            FPath = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TTempDir::~TTempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(FPath, ec);
}

std::filesystem::path DrawsHistoryCsv() {
    return std::filesystem::path(QUINTELA_SHARED_DATA) / "draws-history.csv";
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace quintela::test
