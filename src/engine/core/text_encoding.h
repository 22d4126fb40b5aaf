// Text files are Windows-1251 on disk and UTF-8 in memory; convert at the file boundary only.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quintela {

std::string Cp1251ToUtf8(std::string_view text);
// Characters without a Windows-1251 form become '?'.
std::string Utf8ToCp1251(std::string_view text);

// Splits at CR LF, CR or LF; a final line end does not add an empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Joins lines, each ended by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Reads a Windows-1251 text file as UTF-8 lines / writes UTF-8 lines as Windows-1251 CR LF
// through a temporary file and a rename. Both throw EQuintelaError with the system's text.
std::vector<std::string> ReadTextFileLines(const std::string& path);
void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines);

std::string Trim(std::string_view text);

}  // namespace quintela
