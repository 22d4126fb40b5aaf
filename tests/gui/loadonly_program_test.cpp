// The program started as "Quintela_5r50 loadonly": it downloads the new draws from the
// results server named in its settings and ends by itself, with the exit code telling
// whether it succeeded. The real executable runs as a child process from a copy of itself,
// so that its folder is the test's data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDate>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/engine.h"
#include "core/dates.h"
#include "gui_fixture.h"
#include "results_server_fixture.h"
#include "test_support.h"

namespace quintela::gui::test {
namespace {

struct TProgramRun {
    int Code = -1;
    std::string Err;
};

class LoadOnlyProgram : public ::testing::Test {
  protected:
    quintela::test::TTempDir Dir;
    std::filesystem::path Program = Dir / "Quintela_5r50";

    void SetUp() override {
        std::error_code error;
        std::filesystem::create_hard_link(QUINTELA_PROGRAM, Program, error);
        if (error) std::filesystem::copy_file(QUINTELA_PROGRAM, Program);
    }

    // The archive holds one draw of yesterday; the settings point at the server.
    void Prepare(const quintela::test::TResultsServer& server) {
        TDrawRec newest = SampleDraw(1);
        SetDrawDateText(newest, QDate::currentDate().addDays(-1).toString("dd/MM/yyyy").toStdString());
        WriteDrawsFile(Dir.Path(), {newest});
        quintela::test::WriteFileBytes(Dir / "Quintela_5r50.ini", "[DOWNLOAD]\r\nResultsHost=" + server.Url() +
                                                                      "\r\nCaFile=" + server.CaFile().string() +
                                                                      "\r\nReadTimeout=3000\r\n");
    }

    TProgramRun Start(const std::string& arguments) {
        // No display and no session bus: the program must not wait for either. Under the
        // sanitizers the child still stops on any report, but its exit is not searched for
        // leaks: the platform plugins and the keyring library keep allocations to the end of
        // the process, and the windows' own code is leak-checked in this test program.
        const std::string command = "cd '" + Dir.Path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "
                                    "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ./Quintela_5r50 " +
                                    arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        TProgramRun run;
        run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Err = quintela::test::ReadFileBytes(Dir / "err.txt");
        return run;
    }

    std::vector<TDrawRec> Draws() {
        TEngine engine(Dir.Path());
        engine.Archive().LoadDrawsFile();
        return engine.Archive().Draws();
    }
};

std::string TodayTable(const std::string& dayEntry) {
    return R"({"days": {")" + QDate::currentDate().toString("yyyyMMdd").toStdString() + R"(": )" + dayEntry + "}}";
}

TEST_F(LoadOnlyProgram, DownloadsTheNewDrawsAndEnds) {
    quintela::test::TResultsServer server(Dir / "server", TodayTable(R"([{"nums": [9, 8, 7, 6, 5], "extras": [4, 3]}])"));
    Prepare(server);
    const TProgramRun run = Start("loadonly");
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<TDrawRec> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].Number, 2);
    EXPECT_EQ(DrawDateText(draws[1]), QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(std::vector<int>(draws[1].Nums, draws[1].Nums + 5), (std::vector<int>{9, 8, 7, 6, 5}));
    EXPECT_EQ(std::vector<int>(draws[1].Extras, draws[1].Extras + 2), (std::vector<int>{4, 3}));
}

TEST_F(LoadOnlyProgram, AFailedDownloadEndsWithTheErrorAndKeepsTheArchive) {
    quintela::test::TResultsServer server(Dir / "server",
                                          TodayTable(R"({"mode": "broken", "draws": [{"nums": [1, 2, 3, 4, 6], "extras": [1, 2]}]})"));
    Prepare(server);
    const TProgramRun run = Start("loadonly");
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Err.find("Ошибка загрузки архива тиражей с сайта"), std::string::npos) << run.Err;
    EXPECT_EQ(Draws().size(), 1u);
}

}  // namespace
}  // namespace quintela::gui::test
