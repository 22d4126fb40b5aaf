#include "app/help_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace quintela {
namespace {

namespace fs = std::filesystem;

// The program lives in <root>/app; the names put down are relative to <root>, a name ending
// in "/" is a folder.
void PutAll(const fs::path& root, const std::vector<std::string>& names) {
    fs::create_directories(root / "app");
    for (const std::string& name : names) {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path());
        if (name.ends_with("/"))
            fs::create_directories(path);
        else
            test::WriteFileBytes(path, "help");
    }
}

TEST(HelpFile, TheFirstExistingPlaceWinsAndTheLastPlaceNamesAMissingHelp) {
    struct Case {
        const char* Name;
        std::vector<std::string> Existing;
        const char* Expected;  // relative to the root
        bool Exists;
    };
    const Case cases[] = {
        {"nothing", {}, "help/Vorpan_RUS.chm", false},
        {"program folder", {"app/Vorpan_RUS.chm"}, "app/Vorpan_RUS.chm", true},
        {"help sub-folder", {"app/help/Vorpan_RUS.chm"}, "app/help/Vorpan_RUS.chm", true},
        {"parent's help folder", {"help/Vorpan_RUS.chm"}, "help/Vorpan_RUS.chm", true},
        {"program folder before its help", {"app/help/Vorpan_RUS.chm", "app/Vorpan_RUS.chm"}, "app/Vorpan_RUS.chm", true},
        {"own help before the parent's", {"help/Vorpan_RUS.chm", "app/help/Vorpan_RUS.chm"}, "app/help/Vorpan_RUS.chm", true},
        {"unpacked beside the name", {"app/help/Vorpan_RUS/"}, "app/help/Vorpan_RUS.chm", true},
        {"unpacked under the name", {"app/Vorpan_RUS.chm/"}, "app/Vorpan_RUS.chm", true},
        {"another language only", {"app/help/Vorpan_ENU/", "app/help/Vorpan_ENU.chm"}, "help/Vorpan_RUS.chm", false},
        {"a file without the extension", {"app/help/Vorpan_RUS"}, "help/Vorpan_RUS.chm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TTempDir root;
        PutAll(root.Path(), c.Existing);
        for (const fs::path& program : {root.Path() / "app", root.Path() / "app" / ""}) {
            const THelpFile help = FindHelpFile(program, "RUS");
            EXPECT_EQ(help.Path.lexically_normal(), (root.Path() / c.Expected).lexically_normal()) << program;
            EXPECT_EQ(help.Exists, c.Exists) << program;
        }
    }
}

TEST(HelpFile, TheLanguageChoosesTheHelpAndFallsBackToRussian) {
    struct Case {
        const char* Name;
        std::vector<std::string> Existing;
        int Language;
        const char* Expected;
        bool Exists;
    };
    const Case cases[] = {
        {"Russian", {"app/help/Vorpan_RUS/", "app/help/Vorpan_ENU/"}, 1049, "app/help/Vorpan_RUS.chm", true},
        {"English", {"app/help/Vorpan_RUS/", "app/help/Vorpan_ENU/"}, 1033, "app/help/Vorpan_ENU.chm", true},
        {"English missing", {"app/help/Vorpan_RUS/"}, 1033, "app/help/Vorpan_RUS.chm", true},
        {"other language", {"app/help/Vorpan_RUS/", "app/help/Vorpan_ENU/"}, 1031, "app/help/Vorpan_RUS.chm", true},
        {"no help at all", {}, 1033, "help/Vorpan_ENU.chm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TTempDir root;
        PutAll(root.Path(), c.Existing);
        const THelpFile help = FindHelpFileForLanguage(root.Path() / "app", c.Language);
        EXPECT_EQ(help.Path.lexically_normal(), (root.Path() / c.Expected).lexically_normal());
        EXPECT_EQ(help.Exists, c.Exists);
    }
}

TEST(HelpFile, LinksNameAnExistingPath) {
    test::TTempDir root;
    const fs::path program = root.Path() / "app";
    PutAll(root.Path(), {"app/help/Vorpan_RUS/", "app/Vorpan_ENU.chm"});
    EXPECT_EQ(HelpLinkTarget(FindHelpFile(program, "RUS")), program / "help" / "Vorpan_RUS");
    EXPECT_EQ(HelpLinkTarget(FindHelpFile(program, "ENU")), program / "Vorpan_ENU.chm");
    EXPECT_EQ(HelpLinkTarget(FindHelpFile(program, "DEU")), fs::path());
}

TEST(HelpFile, TheContentsPageIsInTheUnpackedHelp) {
    test::TTempDir root;
    const fs::path program = root.Path() / "app";
    PutAll(root.Path(), {"app/Vorpan_RUS.chm"});
    EXPECT_EQ(HelpContentsPage(program / "Vorpan_RUS.chm"), fs::path()) << "a packed help has no page to open";
    PutAll(root.Path(), {"app/Vorpan_RUS/index.htm", "app/Vorpan_ENU.chm/index.htm"});
    EXPECT_EQ(HelpContentsPage(program / "Vorpan_RUS.chm"), program / "Vorpan_RUS" / "index.htm");
    EXPECT_EQ(HelpContentsPage(program / "Vorpan_ENU.chm"), program / "Vorpan_ENU.chm" / "index.htm");
}

}  // namespace
}  // namespace quintela
