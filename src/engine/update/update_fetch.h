// Where update files come from: an https address, fetched with the certificate verified,
// or a local file, copied. Plain http is refused: nothing unverified is fetched.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace quintela {

// Fetches an https URL into a file (written beside and renamed); throws EQuintelaError.
using THttpsFetch = std::function<void(const std::string& url, const std::filesystem::path& file)>;

bool IsRemoteLocation(const std::string& location);  // "http://" or "https://", any case

// The location's file into target: https through fetch, a local path by a copy.
void FetchUpdateFile(const std::string& location, const std::filesystem::path& target, const THttpsFetch& fetch);

// The folder of a location with the sub-folder name after it: the URL up to its last "/",
// or the file's folder, followed by folder and the separator.
std::string LocationSubfolder(const std::string& location, const std::string& folder);

}  // namespace quintela
