/*
 * Checks how interface-language modules beside the program are named and found, and how a language
 * is chosen from them. Language identifiers map to three-letter abbreviations and names.
 * AvailableLanguages scans the program's folder for module files. LanguageIndex and LanguageAt
 * convert between identifiers and list positions with fallbacks. RequestedLanguage reads the
 * layout file.
 */
#include "settings/interface_languages.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace quintela {
namespace {

namespace fs = std::filesystem;

TEST(InterfaceLanguages, ModulesAreNamedAfterTheProgramAndTheLanguage) {
    // The program path's extension is dropped before the suffix is added, so a bare name and one
    // ending in .exe give the same stem. That stem is followed by an underscore, the abbreviation
    // and .lng.
    EXPECT_EQ(LanguageModulePath("/opt/q/Quintela_5r50", 1033), fs::path("/opt/q/Quintela_5r50_ENU.lng"));
    EXPECT_EQ(LanguageModulePath("/opt/q/Quintela_5r50.exe", 1058), fs::path("/opt/q/Quintela_5r50_UKR.lng"));
    EXPECT_EQ(LanguageAbbreviation(1049), "RUS");
    EXPECT_EQ(LanguageName(1033), "English");
    // An identifier with no known language gives an empty abbreviation rather than failing.
    EXPECT_EQ(LanguageAbbreviation(4242), "");
}

TEST(InterfaceLanguages, AvailableAreTheBaseAndTheLanguagesWithAModule) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Files;  // beside the program
        std::vector<int> Expected;
    };
    // 1049 is in every expected list even with no module, so it never needs a file. The others
    // appear only when a matching file exists, and they are sorted by identifier: UKR 1058 is
    // written first but comes last.
    const TCase cases[] = {
        {"no modules", {}, {1049}},
        {"English", {"Quintela_5r50_ENU.lng"}, {1033, 1049}},
        {"two, ascending", {"Quintela_5r50_UKR.lng", "Quintela_5r50_DEU.lng"}, {1031, 1049, 1058}},
        {"another program's and an unknown language's", {"Other_ENU.lng", "Quintela_5r50_XYZ.lng"}, {1049}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TTempDir dir;
        for (const std::string& file : c.Files) test::WriteFileBytes(dir / file, "module");
        EXPECT_EQ(AvailableLanguages(dir / "Quintela_5r50"), c.Expected);
    }
    test::TTempDir dir;
    // Only regular files count as modules.
    fs::create_directory(dir / "Quintela_5r50_ENU.lng");  // a folder is no module
    EXPECT_EQ(AvailableLanguages(dir / "Quintela_5r50"), std::vector<int>{1049});
}

TEST(InterfaceLanguages, IndexAndIdentifierFallBack) {
    const std::vector<int> languages = {1033, 1049};
    EXPECT_EQ(LanguageIndex(languages, 1049, 1033), 1);
    EXPECT_EQ(LanguageIndex(languages, 1058, 1033), 0);  // absent: the fallback's place
    EXPECT_EQ(LanguageIndex(languages, 1058, 1031), 0);  // neither: the first
    EXPECT_EQ(LanguageAt(languages, 1, 1049), 1049);
    // An index past the end, or a negative one, yields the given fallback identifier.
    EXPECT_EQ(LanguageAt(languages, 2, 1049), 1049);
    EXPECT_EQ(LanguageAt(languages, -1, 1033), 1033);
}

TEST(InterfaceLanguages, TheRequestedLanguageComesFromTheLayoutUnlessNoLanguage) {
    struct TCase {
        const char* Layout;  // nullptr: no file
        bool NoLanguage;
        int Expected;
    };
    // Without a file or a Language key the result is 1033. With NoLanguage set the stored key is
    // ignored and 1049 comes back.
    const TCase cases[] = {
        {nullptr, false, 1033},
        {"[TFormMain]\r\nLanguage=1049\r\n", false, 1049},
        {"[TFormMain]\r\nLanguage=1058\r\n", false, 1058},
        {"[TFormMain]\r\nLanguage=1033\r\n", true, 1049},
        {"[TFormMain]\r\nOther=1\r\n", false, 1033},
    };
    for (const TCase& c : cases) {
        test::TTempDir dir;
        if (c.Layout) test::WriteFileBytes(dir / "Quintela_5r50.frm", c.Layout);
        EXPECT_EQ(RequestedLanguage(dir / "Quintela_5r50.frm", c.NoLanguage), c.Expected) << (c.Layout ? c.Layout : "none");
    }
}

}  // namespace
}  // namespace quintela
