#include "stakes/short_text.h"

#include <algorithm>
#include <cstring>

#include "core/text_encoding.h"

namespace quintela {

std::string ShortTextOf(const char (&bytes)[255], uint8_t length) {
    return Cp1251ToUtf8(std::string_view(bytes, length));
}

void StoreShortText(std::string_view utf8, char (&bytes)[255], uint8_t& length) {
    const std::string converted = Utf8ToCp1251(utf8);
    const size_t size = std::min(converted.size(), sizeof bytes);
    std::memset(bytes, 0, sizeof bytes);
    std::memcpy(bytes, converted.data(), size);
    length = static_cast<uint8_t>(size);
}

}  // namespace quintela
