// Texts of statistic methods: codes and captions built from their formats, flag letters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quintela {

// Puts the index in place of every "%d" or "%0:d" of a code or caption format; "%%" is a
// percent sign; anything else stays as written.
std::string FormatIndex(std::string_view format, int index);
// Puts the text in place of every "%s" or "%0:s" (the name formats of the shredding
// methods); anything else stays as written, so a user's name can hold any characters.
std::string FormatName(std::string_view format, std::string_view text);

// "S", "N", "D", "P", "G" for the bits 1, 2, 4, 8, 16 that are set, in this order.
std::string FlagLetters(uint8_t flags);
// One line per set bit, in the same order, saying what its letter means:
// "S - значение зависит от порядка чисел в тираже".
std::vector<std::string> FlagMeanings(uint8_t flags);

}  // namespace quintela
