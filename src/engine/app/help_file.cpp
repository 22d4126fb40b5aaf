/*
 * Finds the help, either as a packed file or as an unpacked folder with the same name minus its
 * extension. It searches three places near the program folder and falls back to the Russian help
 * when the chosen language has none.
 */
#include "app/help_file.h"

#include <array>

#include "settings/interface_languages.h"

namespace quintela {

namespace {

constexpr std::string_view RussianAbbreviation = "RUS";

// The unpacked help of a help file name: the name itself when it is a folder, else the
// folder beside it without the extension.
std::filesystem::path UnpackedFolder(const std::filesystem::path& helpFile) {
    std::error_code error;
    if (std::filesystem::is_directory(helpFile, error)) return helpFile;
    std::filesystem::path folder = helpFile;
    folder.replace_extension();
    return folder;
}

}  // namespace

std::string HelpFileName(std::string_view abbreviation) {
    return "Vorpan_" + std::string(abbreviation) + ".chm";
}

bool HelpFileExists(const std::filesystem::path& helpFile) {
    std::error_code error;
    // Either form is enough: the packed file itself, or its unpacked folder.
    return std::filesystem::exists(helpFile, error) || std::filesystem::is_directory(UnpackedFolder(helpFile), error);
}

THelpFile FindHelpFile(const std::filesystem::path& programFolder, std::string_view abbreviation) {
    // "/opt/q/" and "/opt/q" have the same parent.
    std::filesystem::path folder = programFolder.lexically_normal();
    // A root path such as "/" has no relative part and is kept as it is.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    const std::string name = HelpFileName(abbreviation);
    // Searched in order: the program folder, its help subfolder, then a help folder beside it.
    const std::array<std::filesystem::path, 3> places = {folder / name, folder / "help" / name,
                                                         folder.parent_path() / "help" / name};
    for (const std::filesystem::path& place : places)
        if (HelpFileExists(place)) return {place, true};
    // When nothing is found, the last candidate is returned with Exists false.
    return {places.back(), false};
}

std::string HelpLanguageAbbreviation(int language) {
    const std::string abbreviation = LanguageAbbreviation(language);
    // A language with no abbreviation uses the Russian help name.
    return abbreviation.empty() ? std::string(RussianAbbreviation) : abbreviation;
}

THelpFile FindHelpFileForLanguage(const std::filesystem::path& programFolder, int language) {
    const THelpFile own = FindHelpFile(programFolder, HelpLanguageAbbreviation(language));
    // The second search is skipped when the first one already looked for the Russian help.
    if (own.Exists || HelpLanguageAbbreviation(language) == RussianAbbreviation) return own;
    const THelpFile russian = FindHelpFile(programFolder, RussianAbbreviation);
    return russian.Exists ? russian : own;
}

// Gives an empty path when there is no help. The packed file is preferred; otherwise the unpacked
// folder is returned.
std::filesystem::path HelpLinkTarget(const THelpFile& help) {
    if (!help.Exists) return {};
    std::error_code error;
    return std::filesystem::exists(help.Path, error) ? help.Path : UnpackedFolder(help.Path);
}

// Gives an empty path unless the unpacked folder has an index.htm that is a regular file.
std::filesystem::path HelpContentsPage(const std::filesystem::path& helpFile) {
    const std::filesystem::path page = UnpackedFolder(helpFile) / "index.htm";
    std::error_code error;
    return std::filesystem::is_regular_file(page, error) ? page : std::filesystem::path();
}

}  // namespace quintela
