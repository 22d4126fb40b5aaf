// The interface languages: the built-in Russian texts, and language modules beside the program
// named "<program path without extension>_<abbreviation>.lng". Which one the program starts
// with comes from the command line and the layout key Language.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace quintela {

struct TLanguageName {
    int Id;                    // Windows language identifier, e.g. 1049
    const char* Abbreviation;  // three letters used in file names, e.g. "RUS"
    const char* Name;          // the language's own name
};

inline constexpr int BaseLanguage = 1049;

// The languages a module can be made for, in ascending identifier order.
const std::vector<TLanguageName>& KnownLanguages();
// "" for an identifier the program does not know.
std::string LanguageAbbreviation(int id);
std::string LanguageName(int id);

std::filesystem::path LanguageModulePath(const std::filesystem::path& programFile, int id);

// The base language and every known language whose module exists, ascending.
std::vector<int> AvailableLanguages(const std::filesystem::path& programFile);

// Position of the identifier in the list, else the position of the fallback, else 0.
int LanguageIndex(const std::vector<int>& languages, int id, int fallbackId);
// The identifier at the position, or the fallback when out of range.
int LanguageAt(const std::vector<int>& languages, int index, int fallbackId);

// 1049 with the parameter no-language, else the layout file's Language (1033 when missing).
// An unreadable layout file counts as missing.
int RequestedLanguage(const std::filesystem::path& layoutFile, bool noLanguage);

}  // namespace quintela
