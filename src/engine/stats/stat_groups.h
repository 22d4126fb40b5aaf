// The thirteen groups of statistic methods: three-letter codes and captions.
#pragma once
#include <string>

namespace quintela {

constexpr int StatGroupCount = 13;

// "num", "sum", ...; empty for a number outside 0..12.
std::string GroupCode(int group);
// "Числа тиража", ...; empty for a number outside 0..12.
std::string GroupName(int group);
// "{ num } Числа тиража"; "#ERROR#" for a number outside 0..12.
std::string GroupCaption(int group);

}  // namespace quintela
