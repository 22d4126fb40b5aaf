/*
 * Maps Windows language identifiers to the abbreviations and own names in a fixed table. It
 * derives each language module's file name from the program file and lists the languages actually
 * present, always including the base one. LanguageIndex and LanguageAt convert between identifiers
 * and list positions with fallbacks. RequestedLanguage picks the starting language from the switch
 * or the layout file.
 */
#include "settings/interface_languages.h"

#include <algorithm>

#include "settings/layout_file.h"
#include "settings/main_window_keys.h"

namespace quintela {

const std::vector<TLanguageName>& KnownLanguages() {
    // The table is built once on the first call and lives as long as the program, so the pointers
    // FindLanguage returns stay valid.
    static const std::vector<TLanguageName> languages = {
        {1026, "BGR", "Български"},
        {1029, "CSY", "Čeština"},
        {1031, "DEU", "Deutsch"},
        {1032, "ELL", "Ελληνικά"},
        {1033, "ENU", "English"},
        {1034, "ESP", "Español"},
        {1035, "FIN", "Suomi"},
        {1036, "FRA", "Français"},
        {1038, "HUN", "Magyar"},
        {1040, "ITA", "Italiano"},
        {1043, "NLD", "Nederlands"},
        {1045, "PLK", "Polski"},
        {1046, "PTB", "Português (Brasil)"},
        {1049, "RUS", "Русский"},
        {1053, "SVE", "Svenska"},
        {1055, "TRK", "Türkçe"},
        {1058, "UKR", "Українська"},
        {1059, "BEL", "Беларуская"},
        {1061, "ETI", "Eesti"},
        {1062, "LVI", "Latviešu"},
        {1063, "LTH", "Lietuvių"},
        {1087, "KKZ", "Қазақ"},
        {2057, "ENG", "English (United Kingdom)"},
        {2070, "PTG", "Português"},
        {3082, "ESN", "Español (alfabetización internacional)"},
    };
    return languages;
}

namespace {

const TLanguageName* FindLanguage(int id) {
    const std::vector<TLanguageName>& languages = KnownLanguages();
    const auto found = std::find_if(languages.begin(), languages.end(), [id](const TLanguageName& l) { return l.Id == id; });
    return found == languages.end() ? nullptr : &*found;
}

}  // namespace

std::string LanguageAbbreviation(int id) {
    const TLanguageName* language = FindLanguage(id);
    return language ? language->Abbreviation : "";
}

std::string LanguageName(int id) {
    const TLanguageName* language = FindLanguage(id);
    return language ? language->Name : "";
}

std::filesystem::path LanguageModulePath(const std::filesystem::path& programFile, int id) {
    std::filesystem::path module = programFile;
    // The extension is replaced, not appended to: "prog.exe" with 1049 gives "prog_RUS.lng", and
    // an unknown identifier gives "prog_.lng".
    module.replace_extension();
    module += "_" + LanguageAbbreviation(id) + ".lng";
    return module;
}

std::vector<int> AvailableLanguages(const std::filesystem::path& programFile) {
    std::vector<int> languages;
    for (const TLanguageName& language : KnownLanguages()) {
        std::error_code error;
        // The base language needs no module file. The error_code overload turns any file system
        // error into "not available" rather than an exception.
        if (language.Id == BaseLanguage ||
            std::filesystem::is_regular_file(LanguageModulePath(programFile, language.Id), error))
            languages.push_back(language.Id);
    }
    return languages;
}

int LanguageIndex(const std::vector<int>& languages, int id, int fallbackId) {
    for (int wanted : {id, fallbackId}) {
        const auto found = std::find(languages.begin(), languages.end(), wanted);
        if (found != languages.end()) return static_cast<int>(found - languages.begin());
    }
    // For example, {1033, 1049} with id 1031 and fallback 1049 gives 1. An empty list also gives
    // 0.
    return 0;
}

int LanguageAt(const std::vector<int>& languages, int index, int fallbackId) {
    return index >= 0 && index < static_cast<int>(languages.size()) ? languages[static_cast<size_t>(index)] : fallbackId;
}

int RequestedLanguage(const std::filesystem::path& layoutFile, bool noLanguage) {
    namespace keys = main_window_keys;
    // The switch decides without reading the layout file at all.
    if (noLanguage) return keys::LanguageRussian;
    TLayoutFile layout(layoutFile);
    try {
        layout.Load();
    } catch (const std::exception&) {
        // Any load failure is treated like a missing Language key, so it gives English.
        return keys::LanguageEnglish;
    }
    return layout.ReadLayoutInt(keys::Section, keys::Language, keys::LanguageEnglish);
}

}  // namespace quintela
