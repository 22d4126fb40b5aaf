// The generation modes of the working list and the set of chosen numbers their parameter
// names. The settings themselves (TGenerateSettings) are those of the settings file.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/settings_sections.h"

namespace quintela {

enum TGenerateMode : uint8_t {
    GenerateFull = 0,        // every combination
    GenerateAnyChosen = 1,   // at least one chosen number
    GenerateOnlyChosen = 2,  // only chosen numbers
    GenerateNoChosen = 3,    // no chosen number
    GenerateFromFile = 4,    // read from the file named by the parameter
};
constexpr int GenerateModeCount = 5;
// The captions of the modes in the generation dialog, in mode order.
extern const std::array<const char*, GenerateModeCount> GenerateModeCaptions;

// The mode a saved value stands for: anything outside 0..4 is the full list.
TGenerateMode EffectiveGenerateMode(int savedMode);

// The parameter holds at most this many characters; longer texts are cut.
constexpr size_t GenerateParameterMaxLength = 255;
std::string CutGenerateParameter(std::string_view text);

// Set of chosen numbers: the parameter split at "," and ";", each trimmed word read as a
// decimal integer (0 when it is not one); values 0..255 are members, others are dropped.
using TChosenNumbers = std::bitset<256>;
TChosenNumbers ParseChosenNumbers(std::string_view parameter);

}  // namespace quintela
