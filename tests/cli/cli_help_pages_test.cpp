// The help's method pages: the committed ones are what the registry gives now, one per method
// in both languages, and the generator refuses what it cannot do.
#include <set>

#include "cli_fixture.h"

namespace quintela::cli::cli_test {
namespace {

namespace fs = std::filesystem;

// Folder of the committed help pages, taken from the QUINTELA_HELP_DIR build macro.
const fs::path CommittedHelp = QUINTELA_HELP_DIR;

class CliHelpPagesTest : public TCliTest {
  protected:
    // Every line of `methods` output is split on tabs, and the code is the second cell. at(1)
    // throws on a line with no tab, which fails the test.
    std::vector<std::string> RegisteredCodes() {
        const TRun run = Run({"methods"});
        EXPECT_EQ(run.Code, 0) << run.Err;
        std::vector<std::string> codes;
        std::istringstream lines(run.Out);
        for (std::string line; std::getline(lines, line);) codes.push_back(SplitTabs(line).at(1));
        return codes;
    }
};

TEST_F(CliHelpPagesTest, EveryRegisteredMethodHasItsPageInBothLanguages) {
    const std::vector<std::string> codes = RegisteredCodes();
    ASSERT_FALSE(codes.empty());
    // Two methods with the same code would need the same page file name.
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size()) << "one page per code";
    for (const char* folder : {"Vorpan_RUS", "Vorpan_ENU"})
        for (const std::string& code : codes) {
            // Page names are Filters_1049_<code>.htm in each language folder.
            const fs::path page = CommittedHelp / folder / ("Filters_1049_" + code + ".htm");
            EXPECT_TRUE(fs::is_regular_file(page)) << page << ": run quintela-cli methods --help-pages";
        }
}

TEST_F(CliHelpPagesTest, TheCommittedPagesAreWhatTheGeneratorWritesNow) {
    for (const auto& [folder, language] : {std::pair{"Vorpan_RUS", "ru"}, std::pair{"Vorpan_ENU", "en"}}) {
        SCOPED_TRACE(folder);
        // Each language is written into a new folder under the temporary directory, so only
        // freshly generated pages are compared.
        const fs::path written = Dir.Path() / folder;
        const TRun run = Run({"methods", "--help-pages", written.string(), "--lang", language});
        ASSERT_EQ(run.Code, 0) << run.Err;
        int pages = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(written)) {
            const fs::path committed = CommittedHelp / folder / entry.path().filename();
            // Every generated page must match its committed copy byte for byte. A committed file
            // that is missing reads as a mismatch.
            EXPECT_EQ(quintela::test::ReadFileBytes(entry.path()), quintela::test::ReadFileBytes(committed))
                << committed << " differs from the generated page";
            ++pages;
        }
        // The printed count must equal the number of files written.
        EXPECT_EQ(run.Out, std::to_string(pages) + " pages\n");
    }
}

TEST_F(CliHelpPagesTest, APageNamesTheMethodItsGroupAndItsFeatures) {
    const fs::path written = Dir.Path() / "en";
    ASSERT_EQ(Run({"methods", "--help-pages", written.string(), "--lang", "en"}).Code, 0);
    const std::string even = quintela::test::ReadFileBytes(written / "Filters_1049_EVEN.htm");
    // The page must hold its charset, language, contents link, title, code, group link, feature
    // letters and the meaning of G.
    for (const char* part : {"<meta charset=\"utf-8\">", "<html lang=\"en\">", "<a href=\"index.htm\">Contents</a>",
                             "<h1>Количество четных чисел в тираже (Ч:Н)</h1>", "Code: <b>EVEN</b>",
                             "<a href=\"group_num.htm\">{ num } Numbers of the draw</a>", "Features: NG",
                             "<li>G — draws a graph</li>"})
        EXPECT_NE(even.find(part), std::string::npos) << part;
    // The pages are plain HTML with no scripts.
    EXPECT_EQ(even.find("<script"), std::string::npos);

    const std::string group = quintela::test::ReadFileBytes(written / "group_shr.htm");
    // Group pages list their methods by name, and a shredding method's name carries its formula.
    EXPECT_NE(group.find("<a href=\"Filters_1049_SHR1.htm\">Метод шинковки 1: (n1+n2+n3)/(n4+n5)</a>"),
              std::string::npos)
        << "a shredding method shows its formula";
}

TEST_F(CliHelpPagesTest, WrongCallsAreRefused) {
    // These are an unsupported language, --lang without --help-pages, and --help-pages with no
    // folder.
    const std::vector<std::vector<std::string>> calls = {
        {"methods", "--help-pages", (Dir.Path() / "x").string(), "--lang", "de"},
        {"methods", "--lang", "en"},
        {"methods", "--help-pages"},
    };
    for (const auto& call : calls) {
        const TRun run = Run(call);
        EXPECT_EQ(run.Code, 2) << call.back();
        // A refused call creates no output folder.
        EXPECT_FALSE(fs::exists(Dir.Path() / "x")) << call.back();
    }
}

}  // namespace
}  // namespace quintela::cli::cli_test
