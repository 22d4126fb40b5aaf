// Comparisons of UTF-8 texts that ignore letter case (Latin and Cyrillic letters), as the
// method lists and the statistics view sort and match names.
#pragma once
#include <string_view>

namespace quintela {

// <0, 0, >0 like strcmp, on code points after folding letter case.
int CompareTextNoCase(std::string_view a, std::string_view b);
inline bool SameTextNoCase(std::string_view a, std::string_view b) { return CompareTextNoCase(a, b) == 0; }

}  // namespace quintela
