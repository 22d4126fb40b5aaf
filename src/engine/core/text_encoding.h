// Text files are Windows-1251 on disk and UTF-8 in memory; convert at the file boundary only
// (support/text_file.h reads and writes whole files).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quintela {

std::string Cp1251ToUtf8(std::string_view text);
// Characters without a Windows-1251 form become '?'.
std::string Utf8ToCp1251(std::string_view text);

// Calls f with each line of the text, split at CR LF, CR or LF; a final line end does not
// add an empty line. The views point into text.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
    const size_t size = text.size();
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        f(text.substr(start, end - start));
        if (end == size) return;
        start = end + (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n' ? 2 : 1);
    }
}
// The lines of ForEachLine as strings.
std::vector<std::string> SplitLines(std::string_view text);
// Joins lines, each ended by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
// The UTF-8 text of a file's bytes: Windows-1251, or UTF-8 when they start with the
// byte-order mark (which is dropped).
std::string DecodeTextFile(std::string bytes);

std::string Trim(std::string_view text);

}  // namespace quintela
