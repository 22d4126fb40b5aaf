// Writes the method pages of the unpacked help from the statistic registry: one page per
// method ("Filters_1049_<code>.htm", the name the help links use), one page per method group
// and the list of groups ("groups.htm"). The contents and the window pages are written by hand.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quintela {
class TStatList;
}

namespace quintela::cli {

enum class THelpLanguage { Russian, English };

// "ru" / "en"; nothing for another word.
std::optional<THelpLanguage> ParseHelpLanguage(std::string_view word);

// "Filters_1049_NUMS.htm": 1049 stays in every language, the links are built that way.
std::string MethodPageName(std::string_view code);
std::string GroupPageName(int group);

// Returns the number of pages written.
int WriteMethodHelpPages(const TStatList& list, const std::filesystem::path& folder, THelpLanguage language);

}  // namespace quintela::cli
