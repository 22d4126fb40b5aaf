// The length-prefixed texts of the fixed records (stake, regular, rating comments): up to 255
// bytes in code page 1251 beside a length byte; UTF-8 in memory.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quintela {

std::string ShortTextOf(const char (&bytes)[255], uint8_t length);
// Converts and cuts to 255 bytes; the rest of the field is zeroed.
void StoreShortText(std::string_view utf8, char (&bytes)[255], uint8_t& length);

}  // namespace quintela
