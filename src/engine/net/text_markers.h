// Cutting values out of server answers by fixed text markers. Markers are found without
// regard to letter case; every result is trimmed and, when it is wrapped in double quotes,
// unquoted (a doubled quote inside becomes one).
#pragma once
#include <string>
#include <string_view>

namespace quintela {

// What happens when the start marker is found but the end marker is not.
enum TMarkerMode : int {
    MarkerRaise = 0,     // throw the marker error
    MarkerEmpty = 1,     // empty result (so does any value above 2)
    MarkerRest = 2,      // everything after the start marker
};

// "Не удалось найти пару идентификаторов "start" - "end" в тексте\r\r[text]!"
std::string MarkerErrorText(std::string_view text, std::string_view startMarker, std::string_view endMarker);

// The text between the first start marker and the first end marker after it; with an empty
// end marker, everything after the start marker. A missing start marker gives "".
std::string ExtractBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                           int mode);
// As ExtractBetween, then removes from the text everything up to and including the end
// marker (the whole text when the rest was taken). The text stays as it was when nothing
// was found.
std::string CutBetween(std::string& text, std::string_view startMarker, std::string_view endMarker, int mode);
// The text from after the first marker up to its next occurrence (or the end); the text then
// starts at that next occurrence (empty when there is none).
std::string CutUntilNext(std::string& text, std::string_view marker);
// ExtractBetween with the inner markers applied to ExtractBetween with the outer ones.
std::string ExtractNested(std::string_view text, std::string_view outerStart, std::string_view outerEnd, int mode,
                          std::string_view innerEnd, std::string_view innerStart);

}  // namespace quintela
