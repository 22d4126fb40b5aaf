#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/engine.h"
#include "cli_fixture.h"
#include "core/text_encoding.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::SplitTabs;
using cli_test::TCliTest;
using cli_test::TRun;

class CliNormsTest : public TCliTest {
  protected:
    void SetUp() override { ImportThreeDraws(); }

    // A trailer-only file (a method with no values) for every method with a norm except the
    // codes given.
    void PlaceOldFilesExcept(const std::set<std::string>& codes) {
        TEngine engine(Dir.Path());
        engine.Stats().Build();
        std::filesystem::create_directories(Dir / "Prefetchs");
        for (int i = 0; i < engine.Stats().Count(); ++i)
            if (engine.Stats().HasNorm(i) && !codes.count(engine.Stats().Code(i)))
                test::WriteFileBytes(engine.NormFiles().NormFileName(i),
                                     std::string("\xFF\xFF\xFF\x7F") + std::string(8, '\0'));
    }
};

TEST_F(CliNormsTest, BuildsTheMissingFilesOneLineEach) {
    PlaceOldFilesExcept({"NUMS", "EVEN"});
    const TRun first = Run({"norms"});
    ASSERT_EQ(first.Code, 0) << first.Err;
    EXPECT_EQ(first.Out,
              "NUMS\tPrefetchs/Quintela_5r50_NUMS.dfc\t50\n"
              "EVEN\tPrefetchs/Quintela_5r50_EVEN.dfc\t6\n");
    EXPECT_EQ(std::filesystem::file_size(Dir / "Prefetchs" / "Quintela_5r50_NUMS.dfc"), 612u);

    const TRun again = Run({"norms"});
    EXPECT_EQ(again.Code, 0) << again.Err;
    EXPECT_EQ(again.Out, "");
}

TEST_F(CliNormsTest, WrongCalls) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"norms", "--mask", "-1"},
                                                 {"norms", "--mask", "65536"},
                                                 {"norms", "EVEN"}}) {
        const TRun run = Run(args);
        EXPECT_EQ(run.Code, 2) << args.back();
        EXPECT_EQ(run.Out, "");
    }
}

TEST_F(CliNormsTest, AFailedBuildIsReportedWithExitCodeOne) {
    test::WriteFileBytes(Dir / "Prefetchs", "a file in the folder's place");
    const TRun run = Run({"stats", "EVEN", "--len", "3", "--prefetch"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err.rfind("Ошибка создания файла данных для полного набора вариантов!\n\nИмя файла: ", 0),
              0u)
        << run.Err;
    // The view went on without the full set.
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(SplitTabs(lines[4]).at(3), "-");
}

TEST_F(CliNormsTest, StatsWithTheFullSetColumns) {
    const TRun run = Run({"stats", "EVEN", "--len", "3", "--prefetch"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // F = largest count 1 / 690000: only the two most frequent values reach a norm of 1.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"1:4", {"0", "0", "0,00000"}}, {"3:2", {"1", "-1", "-100,00000"}},
        {"5:0", {"0", "0", "0,00000"}}, {"0:5", {"0", "1", "100,00000"}},
        {"2:3", {"1", "0", "0,00000"}}, {"4:1", {"0", "1", "100,00000"}},
    };
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitTabs(lines[i]);
        ASSERT_EQ(cells.size(), 20u);
        EXPECT_EQ((std::vector<std::string>{cells[3], cells[4], cells[5]}), expected.at(cells[0]))
            << cells[0];
    }
    EXPECT_EQ(std::filesystem::file_size(Dir / "Prefetchs" / "Quintela_5r50_EVEN.dfc"), 6u * 12 + 12);
}

}  // namespace
}  // namespace quintela::cli
