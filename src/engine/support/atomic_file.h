// Whole-file rewrites go through a temporary file in the same folder, flushed and renamed
// over the old one, so a crash or a full disk mid-write never leaves a truncated file.
#pragma once
#include <filesystem>
#include <string_view>

namespace quintela {

// Throws EQuintelaError with the system's error text when the file cannot be written;
// the old file is then untouched and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file; throws EQuintelaError with the system's error text.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace quintela
