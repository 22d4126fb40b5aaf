// Whole-file rewrites go through a temporary file in the same folder, flushed and renamed
// over the old one, so a crash or a full disk mid-write never leaves a truncated file.
#pragma once
#include <filesystem>
#include <string_view>

namespace quintela {

// Synced: the new contents are on the disk before the rename, so they survive a power
// loss too. Deferred: the rename still makes the change all or nothing for a crash of the
// program, and the caller syncs the file later (SyncExistingFile).
enum class TDurability { Synced, Deferred };

// Throws EQuintelaError with the system's error text when the file cannot be written;
// the old file is then untouched and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         TDurability durability = TDurability::Synced);
// Forces an existing file's contents to the disk; throws EQuintelaError on failure.
void SyncExistingFile(const std::filesystem::path& path);

// Reads a whole file; throws EQuintelaError with the system's error text.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace quintela
