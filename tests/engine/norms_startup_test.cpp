#include <gtest/gtest.h>

#include "app/startup_sequence.h"
#include "norms_fixture.h"

namespace quintela::test {
namespace {

class NormsStartupTest : public NormsTest {
  protected:
    // Phases 1 and 2 with the program's own hooks only (the registry is built by the fixture).
    TPhase2Result Start(const TCommandLine& line, bool prefetchsEnabled) {
        WriteFileBytes(Engine.DataFile(".frm"),
                       std::string("[TFormMain]\r\nPrefetchsInit=1\r\nPrefetchsEnabled=") +
                           (prefetchsEnabled ? "1" : "0") + "\r\nAutoUpdates=0\r\n");
        TStartupSequence startup(Engine, line);
        EXPECT_EQ(startup.RunPhase1(), TPhase1Result::StartTimer);
        const TPhase2Result result = startup.RunPhase2();
        startup.RunShutdown();
        return result;
    }
};

TEST_F(NormsStartupTest, ANormalStartBuildsTheMissingFilesWhileTheComparisonIsOn) {
    PlaceOldFilesExcept({"EVEN"});
    EXPECT_EQ(Start({}, false), TPhase2Result::Interactive);
    EXPECT_FALSE(std::filesystem::exists(File("EVEN")));
    EXPECT_EQ(Start({}, true), TPhase2Result::Interactive);
    EXPECT_EQ(RebuiltCodes(), std::set<std::string>{"EVEN"});
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(NormsStartupTest, FullRefreshBuildsTheMissingFilesAndEnds) {
    PlaceOldFilesExcept({"PRMV"});
    TCommandLine line;
    line.FullRefresh = true;
    EXPECT_EQ(Start(line, false), TPhase2Result::EndProgram);
    EXPECT_EQ(RebuiltCodes(), std::set<std::string>{"PRMV"});
}

TEST_F(NormsStartupTest, FullRecreateRebuildsEveryNormFileAndNoOtherAndEnds) {
    PlaceOldFilesExcept({});
    TCommandLine line;
    line.FullRecreate = true;
    EXPECT_EQ(Start(line, false), TPhase2Result::EndProgram);
    const std::vector<std::string> codes = NormCodes();
    EXPECT_EQ(RebuiltCodes(), std::set<std::string>(codes.begin(), codes.end()));
    size_t files = 0;
    for (const auto& file : std::filesystem::directory_iterator(Norms().Folder())) {
        (void)file;
        ++files;
    }
    EXPECT_EQ(files, codes.size());  // nothing for the methods without the N flag
    EXPECT_TRUE(Port.Errors.empty());
}

}  // namespace
}  // namespace quintela::test
