#include "support/text_file.h"

#include "core/text_encoding.h"
#include "support/atomic_file.h"

namespace quintela {

std::vector<std::string> ReadTextFileLines(const std::string& path) {
    return SplitLines(DecodeTextFile(ReadWholeFile(path)));
}

void WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileAtomically(path, Utf8ToCp1251(JoinLinesCrLf(lines)));
}

}  // namespace quintela
