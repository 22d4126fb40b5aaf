#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "app/engine.h"
#include "app/startup_sequence.h"
#include "core/errors.h"
#include "recording_port.h"
#include "settings/command_line.h"
#include "settings/main_window_keys.h"
#include "settings/stakes_file_handle.h"
#include "test_support.h"

namespace quintela {
namespace {

namespace keys = main_window_keys;

TEST(CommandLine, WordsWithEveryPrefixInAnyCase) {
    for (const char* p : {"loadonly", "-loadonly", "--LoadOnly", "/LOADONLY", "\\loadonly"})
        EXPECT_TRUE(ParamMatches(p, "loadonly")) << p;
    for (const char* p : {"loadonlyx", "---loadonly", "//loadonly", "load", "", "-"})
        EXPECT_FALSE(ParamMatches(p, "loadonly")) << p;
    EXPECT_EQ(ParseCommandLine({"/LOADONLY", "--no-language", "other"}),
              (TCommandLine{false, true, false, false, true}));
    EXPECT_EQ(ParseCommandLine({"restart", "-FullRecreate", "\\fullrefresh"}),
              (TCommandLine{true, false, true, true, false}));
    EXPECT_EQ(ParseCommandLine({}), TCommandLine{});
}

TEST(StakesFileHandle, SecondOpenInTheSameFolderIsRefused) {
    test::TTempDir dir;
    const auto path = dir / "Quintela_5r50.lsk";
    TStakesFileHandle first;
    first.Open(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    TStakesFileHandle second;
    try {
        second.Open(path);
        FAIL() << "second lock granted";
    } catch (const EQuintelaError& e) {
        EXPECT_EQ(std::string(e.what()),
                  ExclusiveAccessMessage("файл \"" + path.string() + "\" занят другой копией программы (" +
                                         second.LastSystemError() + ")"));
    }
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(first.IsOpen());
    first.Close();
    EXPECT_NO_THROW(second.Open(path));
}

TEST(StakesFileHandle, UnwritableFolderIsRefused) {
    test::TTempDir dir;
    TStakesFileHandle handle;
    const auto path = dir / "no-such-folder" / "Quintela_5r50.lsk";
    try {
        handle.Open(path);
        FAIL() << "opened a file in a missing folder";
    } catch (const EQuintelaError& e) {
        // The system's own reason is shown, not only the guesses.
        EXPECT_EQ(handle.LastSystemError(), std::strerror(ENOENT));
        EXPECT_NE(
            std::string(e.what()).find("Причина: файл \"" + path.string() + "\": " + std::strerror(ENOENT)),
            std::string::npos);
    }
}

// Runs body as an ordinary user: in a child process that gives up root first, since root
// writes into read-only folders. The child's exit code is the number of failed checks.
int RunAsOrdinaryUser(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST(StakesFileHandle, ReadOnlyFolderIsRefusedWithTheSystemsReason) {
    test::TTempDir dir;
    const auto path = dir / "Quintela_5r50.lsk";
    test::WriteFileBytes(path, "");
    // The stakes file itself may be written; only the folder takes no new files.
    std::filesystem::permissions(path, std::filesystem::perms::all);
    std::filesystem::permissions(
        dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const int failed = RunAsOrdinaryUser([&path] {
        TStakesFileHandle handle;
        try {
            handle.Open(path);
            return 1;
        } catch (const EQuintelaError& e) {
            const std::string text = e.what();
            return (text.find("Причина: нет записи в папку") == std::string::npos) +
                   (text.find(std::strerror(EACCES)) == std::string::npos) + (handle.IsOpen() ? 1 : 0);
        }
    });
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(failed, 0);
    // Nothing was left behind by the check.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

class StartupTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    test::TRecordingPort Recorder;
    TEngine Engine{Dir.Path(), &Recorder};
    std::vector<std::string> Steps;

    // Every hook records its name (and arguments) in Steps.
    void RecordAll(TStartupSequence& s) {
        auto step = [this](const char* name) { return [this, name] { Steps.push_back(name); }; };
        TStartupHooks& h = s.Hooks;
        h.ClearProxy = step("ClearProxy");
        h.SeedRandom = step("SeedRandom");
        h.HideSystemsPage = step("HideSystemsPage");
        h.ClearCombinationLists = step("ClearCombinationLists");
        h.SetupLanguage = [this](bool noLanguage) {
            Steps.push_back(noLanguage ? "SetupLanguage(ru)" : "SetupLanguage");
        };
        h.ResetViewState = step("ResetViewState");
        h.RestoreMainWindowLayout = step("RestoreMainWindowLayout");
        h.ShowPrefetchComparison = [this](bool on) {
            Steps.push_back(on ? "ShowPrefetchComparison(1)" : "ShowPrefetchComparison(0)");
        };
        h.LoadProxySettings = step("LoadProxySettings");
        h.BuildStatisticRegistry = step("BuildStatisticRegistry");
        h.OtherInstanceRunning = [] { return false; };
        h.ReserveCombinationArrays = step("ReserveCombinationArrays");
        h.FillExpectedMatches = step("FillExpectedMatches");
        h.AppendToCaption = [this](const std::string& s) { Steps.push_back("Caption" + s); };
        h.BuildCombinationList = step("BuildCombinationList");
        h.RecalculateViews = [this](bool force) {
            Steps.push_back(force ? "RecalculateViews!" : "RecalculateViews");
        };
        h.LoadRatings = step("LoadRatings");
        h.LoadRegularTables = step("LoadRegularTables");
        h.LoadScenarioStore = step("LoadScenarioStore");
        h.SetupSystemsPage = step("SetupSystemsPage");
        h.DownloadDraws = step("DownloadDraws");
        h.CheckForUpdates = [this](int mode, int language) {
            Steps.push_back("CheckForUpdates " + std::to_string(mode) + " " +
                            std::to_string(language));
            return 0;
        };
        h.RestartProgram = step("RestartProgram");
        h.PrefetchMaintenance = [this](bool force, int mask) {
            Steps.push_back("PrefetchMaintenance " + std::to_string(force) + " " + std::to_string(mask));
        };
        h.ShowIntroduction = [this] {
            Steps.push_back("ShowIntroduction");
            return true;
        };
        h.SaveWindowLayout = step("SaveWindowLayout");
        h.FreeCombinationLists = step("FreeCombinationLists");
        h.ClearRatings = step("ClearRatings");
        h.ClearRegularTables = step("ClearRegularTables");
    }
};

TEST_F(StartupTest, FullRunInOrder) {
    test::WriteFileBytes(Engine.DataFile(".frm"),
                         "[TFormMain]\r\nSortedDraws=1\r\nPrefetchsEnabled=1\r\nFirstRun=1\r\n");
    test::WriteFileBytes(Engine.DataFile(".ini"), "[GLOBAL]\r\nChannelSize=7\r\n");
    TStartupSequence s(Engine, {});
    RecordAll(s);
    ASSERT_EQ(s.RunPhase1(), TPhase1Result::StartTimer);
    EXPECT_TRUE(Engine.Archive().SortedDraws());
    EXPECT_EQ(Engine.Settings().Config().ChannelSize, 7);
    EXPECT_TRUE(keys::Read(Engine.Layout(), keys::PrefetchsInit));
    ASSERT_EQ(s.RunPhase2(), TPhase2Result::Interactive);
    EXPECT_TRUE(Engine.StakesFile().IsOpen());
    EXPECT_FALSE(keys::Read(Engine.Layout(), keys::FirstRun));  // "do not show again" was ticked
    s.RunShutdown();
    EXPECT_FALSE(Engine.StakesFile().IsOpen());

    const std::vector<std::string> expected = {"ClearProxy",
                                               "SeedRandom",
                                               "HideSystemsPage",
                                               "ClearCombinationLists",
                                               "SetupLanguage",
                                               "ResetViewState",
                                               "RestoreMainWindowLayout",
                                               "ShowPrefetchComparison(1)",
                                               "LoadProxySettings",
                                               "BuildStatisticRegistry",
                                               "ReserveCombinationArrays",
                                               "FillExpectedMatches",
                                               std::string("Caption версия ") + QUINTELA_VERSION,
                                               "BuildCombinationList",
                                               "RecalculateViews!",
                                               "LoadRatings",
                                               "LoadRegularTables",
                                               "LoadScenarioStore",
                                               "SetupSystemsPage",
                                               "CheckForUpdates 1 1033",
                                               "PrefetchMaintenance 0 0",
                                               "DownloadDraws",
                                               "ShowIntroduction",
                                               "SaveWindowLayout",
                                               "FreeCombinationLists",
                                               "ClearRatings",
                                               "ClearRegularTables"};
    EXPECT_EQ(Steps, expected);
    EXPECT_EQ(Recorder.Questions, (std::vector<std::string>{DownloadQuestion}));
    EXPECT_TRUE(Recorder.Errors.empty());
}

TEST_F(StartupTest, CommandLineModesEndTheProgram) {
    const struct {
        TCommandLine Line;
        std::vector<std::string> Tail;  // the steps after LoadScenarioStore
    } cases[] = {
        {{false, true, false, false, false}, {"DownloadDraws"}},
        {{false, true, true, false, false},
         {"DownloadDraws", "CheckForUpdates 1 1033",
          "PrefetchMaintenance 1 8191"}},
        {{false, false, false, true, true},
         {"CheckForUpdates 1 1049", "PrefetchMaintenance 1 0"}},
    };
    for (const auto& c : cases) {
        Steps.clear();
        TEngine engine(Dir.Path(), &Recorder);
        TStartupSequence s(engine, c.Line);
        RecordAll(s);
        ASSERT_EQ(s.RunPhase1(), TPhase1Result::StartTimer);
        Steps.clear();
        EXPECT_EQ(s.RunPhase2(), TPhase2Result::EndProgram);
        const auto from = std::find(Steps.begin(), Steps.end(), "LoadScenarioStore");
        ASSERT_NE(from, Steps.end());
        EXPECT_EQ(std::vector<std::string>(from + 1, Steps.end()), c.Tail);
        s.RunShutdown();
    }
}

TEST_F(StartupTest, NoDownloadToOfferAsksNothing) {
    test::WriteFileBytes(Engine.DataFile(".frm"),
                         "[TFormMain]\r\nAutoUpdates=0\r\nDownloadDrawsOnStart=0\r\n");
    TEngine engine(Dir.Path(), &Recorder);
    TStartupSequence s(engine, {});
    RecordAll(s);
    s.Hooks.DownloadDraws = nullptr;
    s.RunPhase1();
    EXPECT_EQ(s.RunPhase2(), TPhase2Result::Interactive);
    EXPECT_TRUE(Recorder.Questions.empty());
    s.RunShutdown();
}

TEST_F(StartupTest, DownloadChoiceAndDisabledUpdates) {
    for (int choice : {1, 2}) {
        test::WriteFileBytes(
            Engine.DataFile(".frm"),
            "[TFormMain]\r\nAutoUpdates=0\r\nDownloadDrawsOnStart=" + std::to_string(choice) + "\r\n");
        TEngine engine(Dir.Path(), &Recorder);
        TStartupSequence s(engine, {});
        RecordAll(s);
        s.RunPhase1();
        Steps.clear();
        EXPECT_EQ(s.RunPhase2(), TPhase2Result::Interactive);
        EXPECT_EQ(std::count(Steps.begin(), Steps.end(), "DownloadDraws"), choice == 1 ? 1 : 0);
        EXPECT_EQ(std::count_if(Steps.begin(), Steps.end(),
                                [](const std::string& x) { return x.starts_with("Check"); }),
                  0);
        s.RunShutdown();
    }
    EXPECT_TRUE(Recorder.Questions.empty());
}

TEST_F(StartupTest, InstalledUpdateRestarts) {
    TStartupSequence s(Engine, {});
    RecordAll(s);
    s.Hooks.CheckForUpdates = [](int, int) { return 1; };
    s.RunPhase1();
    Steps.clear();
    EXPECT_EQ(s.RunPhase2(), TPhase2Result::Restart);
    EXPECT_EQ(Steps.back(), "RestartProgram");
}

TEST_F(StartupTest, SecondCopyInTheSameFolderEnds) {
    TStakesFileHandle first;
    first.Open(Engine.DataFile(".lsk"));
    TStartupSequence s(Engine, {});
    RecordAll(s);
    s.RunPhase1();
    Steps.clear();
    EXPECT_EQ(s.RunPhase2(), TPhase2Result::EndProgram);
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_NE(Recorder.Errors[0].find("занят другой копией программы"), std::string::npos);
    EXPECT_EQ(std::find(Steps.begin(), Steps.end(), "BuildCombinationList"), Steps.end());
    EXPECT_TRUE(first.IsOpen());
}

TEST_F(StartupTest, RestartWaitsForThePreviousInstance) {
    TStartupSequence s(Engine, {true, false, false, false, false});
    RecordAll(s);
    int checks = 0, sleeps = 0;
    s.Hooks.OtherInstanceRunning = [&] { return ++checks < 4; };
    s.Hooks.Sleep = [&](int ms) {
        EXPECT_EQ(ms, 100);
        ++sleeps;
    };
    EXPECT_EQ(s.RunPhase1(), TPhase1Result::StartTimer);
    EXPECT_EQ(sleeps, 3);

    TStartupSequence stuck(Engine, {true, false, false, false, false});
    RecordAll(stuck);
    sleeps = 0;
    stuck.Hooks.OtherInstanceRunning = [] { return true; };
    stuck.Hooks.Sleep = [&](int) { ++sleeps; };
    Steps.clear();
    EXPECT_EQ(stuck.RunPhase1(), TPhase1Result::EndProgram);
    EXPECT_EQ(sleeps, 601);
    EXPECT_EQ(std::find(Steps.begin(), Steps.end(), "SetupLanguage"), Steps.end());
}

TEST_F(StartupTest, ErrorsShowThePhaseMessages) {
    std::filesystem::create_directory(Engine.DataFile(".frm"));  // layout file unreadable
    TStartupSequence s(Engine, {});
    RecordAll(s);
    s.Hooks.BuildStatisticRegistry = [] { throw EQuintelaError("registry"); };
    EXPECT_EQ(s.RunPhase1(), TPhase1Result::Failed);
    ASSERT_EQ(Recorder.Errors.size(), 2u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка загрузки параметров программы!\r\r", 0), 0u);
    EXPECT_EQ(Recorder.Errors[1], "Ошибка запуска программы!\r\rregistry");

    s.Hooks.LoadRatings = [] { throw EQuintelaError("ratings"); };
    EXPECT_EQ(s.RunPhase2(), TPhase2Result::Interactive);
    EXPECT_EQ(Recorder.Errors.back(), "Ошибка инициализации программы!\r\rratings");
    EXPECT_EQ(Engine.Busy().Value(), 0);
}

TEST_F(StartupTest, EmptyHooksAreSkipped) {
    TStartupSequence s(Engine, {});
    s.Hooks.OtherInstanceRunning = [] { return false; };
    EXPECT_EQ(s.RunPhase1(), TPhase1Result::StartTimer);
    EXPECT_EQ(s.RunPhase2(), TPhase2Result::Interactive);  // no download hook: the question is still asked
    s.RunShutdown();
    EXPECT_TRUE(Recorder.Errors.empty());
}

}  // namespace
}  // namespace quintela

namespace quintela {
namespace {

TEST(StartupRatings, TheRatingIsLoadedAfterTheStakesInTheLayoutsModeAndClearedAtShutDown) {
    test::TTempDir dir;
    test::TRecordingPort recorder;
    TEngine engine(dir.Path(), &recorder);
    test::WriteFileBytes(engine.DataFile(".frm"),
                         "[TFormMain]\r\nAutoUpdates=0\r\nDownloadDrawsOnStart=0\r\nRatingsEffMode=2\r\n");
    TRatingRecord line;
    line.CommentLen = 1;
    line.Comment[0] = 'x';
    line.Stakes = line.Histogram[0] = 1;
    const std::string bytes(reinterpret_cast<const char*>(&line), sizeof line);
    test::WriteFileBytes(engine.DataFile(".lrt"), bytes + bytes);
    TStartupSequence s(engine, {});
    int shownLines = -1;
    s.Hooks.LoadRatings = [&] { shownLines = engine.Ratings().Count(); };
    s.Hooks.PrefetchMaintenance = nullptr;
    s.RunPhase1();
    EXPECT_EQ(engine.Ratings().EffMode(), TRatingEffMode::Relative);
    s.RunPhase2();
    EXPECT_EQ(shownLines, 2);
    EXPECT_TRUE(recorder.Errors.empty());
    s.RunShutdown();
    EXPECT_TRUE(engine.Ratings().Empty());
    EXPECT_EQ(test::ReadFileBytes(engine.DataFile(".lrt")), bytes + bytes);
}

}  // namespace
}  // namespace quintela
