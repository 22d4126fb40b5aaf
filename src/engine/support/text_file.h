// Whole text files: Windows-1251 (or UTF-8 with the byte-order mark) on disk, UTF-8 lines in
// memory (core/text_encoding.h converts).
#pragma once
#include <string>
#include <vector>

namespace quintela {

// Reads a Windows-1251 (or marked UTF-8) text file as UTF-8 lines / writes UTF-8 lines as
// Windows-1251 CR LF through a temporary file and a rename. Both throw EQuintelaError with the
// system's text.
std::vector<std::string> ReadTextFileLines(const std::string& path);
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quintela
