// Where the help of an interface language is: "Vorpan_<abbreviation>.chm" in the program
// folder, in its "help" sub-folder or in the "help" sub-folder of its parent. This platform
// reads the help unpacked, so a folder named like the help file without its extension
// counts as the help file being there.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace quintela {

struct THelpFile {
    // The first existing place, or, when none exists, the last place looked at.
    std::filesystem::path Path;
    bool Exists = false;
};

// "Vorpan_RUS.chm".
std::string HelpFileName(std::string_view abbreviation);
// The help file itself, an unpacked help under its name, or one beside it without the extension.
bool HelpFileExists(const std::filesystem::path& helpFile);
THelpFile FindHelpFile(const std::filesystem::path& programFolder, std::string_view abbreviation);

// The three-letter name of a language identifier in file names: 1049 "RUS", 1033 "ENU";
// identifiers the program does not know get the Russian help, which it always has.
std::string HelpLanguageAbbreviation(int language);
// The help of the language, or the Russian one when that language has none.
THelpFile FindHelpFileForLanguage(const std::filesystem::path& programFolder, int language);

// What the method pages' links name: the help file, or the unpacked folder beside it when only
// that is there (a link needs an existing path); empty when there is no help.
std::filesystem::path HelpLinkTarget(const THelpFile& help);

// The contents page of an existing unpacked help; empty when there is none.
std::filesystem::path HelpContentsPage(const std::filesystem::path& helpFile);

}  // namespace quintela
