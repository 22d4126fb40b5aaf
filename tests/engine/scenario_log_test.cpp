#include <gtest/gtest.h>
#include <unistd.h>

#include "scenario/script_log.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela {
namespace {

class ScriptLogTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    test::TRecordingPort Port;
    IUserPort* PortPointer = &Port;
    TBusyCounter Busy{PortPointer};
    TFixedClock Clock{{2024, 3, 5, 21, 7, 9}};
    TScriptLog Log{Dir.Path(), PortPointer};
    std::vector<std::filesystem::path> Viewed;

    void SetUp() override {
        Log.SetClock(Clock);
        Log.SetViewer([this](const std::filesystem::path& file) { Viewed.push_back(file); });
    }
    int FileCount() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}));
    }
};

TEST_F(ScriptLogTest, WithTheFlagOffNoFileIsCreated) {
    Log.Start();
    Log.Write("### ЗАПУСК СЦЕНАРИЯ");
    Log.Finish();
    EXPECT_EQ(FileCount(), 0);
    EXPECT_TRUE(Viewed.empty());
    EXPECT_TRUE(Log.FileName().empty());
}

TEST_F(ScriptLogTest, LinesAreStampedAndAppendedInCp1251) {
    Log.SetEnabled(true);
    Log.Start();
    const auto file = Dir / "ScriptLog_2024-03-05-21-07-09.txt";
    EXPECT_EQ(Log.FileName(), file);
    EXPECT_FALSE(std::filesystem::exists(file));  // created by the first line
    Log.Write("Старт");
    Clock.Set({2024, 3, 5, 21, 7, 10});
    Log.Write("");
    EXPECT_EQ(test::ReadFileBytes(file),
              "[2024-03-05 21:07:09]: \xd1\xf2\xe0\xf0\xf2\r\n[2024-03-05 21:07:10]: \r\n");
    Log.Finish();
    EXPECT_EQ(Viewed, (std::vector<std::filesystem::path>{file}));
    EXPECT_TRUE(Log.FileName().empty());
}

TEST_F(ScriptLogTest, WritingWithoutStartStartsTheLog) {
    Log.SetEnabled(true);
    Log.Write("x");
    EXPECT_EQ(Log.FileName(), Dir / "ScriptLog_2024-03-05-21-07-09.txt");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(ScriptLogTest, TwoRunsInOneSecondShareTheFile) {
    Log.SetEnabled(true);
    for (const char* text : {"one", "two"}) {
        Log.Start();
        Log.Write(text);
        Log.Finish();
    }
    EXPECT_EQ(test::ReadFileBytes(Dir / "ScriptLog_2024-03-05-21-07-09.txt"),
              "[2024-03-05 21:07:09]: one\r\n[2024-03-05 21:07:09]: two\r\n");
    EXPECT_EQ(Viewed.size(), 2u);
}

TEST_F(ScriptLogTest, FinishWithoutAFileOpensNothing) {
    Log.SetEnabled(true);
    Log.Start();
    Log.Finish();
    EXPECT_TRUE(Viewed.empty());
}

TEST_F(ScriptLogTest, AWriteFailureIsShownEachTimeAndTheRunGoesOn) {
    TScriptLog log(Dir / "missing-folder", PortPointer);
    log.SetClock(Clock);
    log.SetEnabled(true);
    log.Write("a");
    log.Write("b");
    ASSERT_EQ(Port.Messages.size(), 2u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Port.Messages[0].Text.rfind("Ошибка записи журнала: ", 0), 0u);
    EXPECT_EQ(Port.Messages[0].Text.back(), '!');
}

TEST_F(ScriptLogTest, DeleteReportsWhatWasDeleted) {
    for (const char* name : {"ScriptLog_2024-01-01-00-00-00.txt", "scriptlog_x.TXT", "ScriptLog_2.txt"})
        test::WriteFileBytes(Dir / name, "x");
    test::WriteFileBytes(Dir / "Quintela_5r50.lss", "keep");
    TFileOperations operations(0);
    DeleteScriptLogs(Dir.Path(), operations, Busy, Port);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(Dir / "Quintela_5r50.lss"));
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Information);
    EXPECT_EQ(Port.Messages[0].Text,
              "Удаление файлов\r\rВсего - 3, обработано - 3, пропущено - 0, предупреждений - 0, ошибок - 0.");
    EXPECT_EQ(Port.Statuses, (std::vector<std::string>{"Поиск файлов журналов...", ""}));
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(ScriptLogTest, DeleteWithoutLogsSaysSo) {
    TFileOperations operations(0);
    DeleteScriptLogs(Dir.Path(), operations, Busy, Port);
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Information);
    EXPECT_EQ(Port.Messages[0].Text, "Файлы журналов не найдены!");
    EXPECT_TRUE(Port.Statuses.empty());
}

// A file service that reports a failed delete.
class TFailingDelete : public TFileOperations {
  public:
    TFileOpReport DeleteFiles(const std::filesystem::path&, const std::string& mask) override {
        Masks.push_back(mask);
        TFileOpReport report;
        report.Status = fosPartly;
        report.Title = "Удаление файлов";
        report.Total = 2;
        report.Processed = 1;
        report.Errors = 1;
        return report;
    }
    std::vector<std::string> Masks;
};

TEST_F(ScriptLogTest, AnIncompleteDeleteGivesAWarning) {
    test::WriteFileBytes(Dir / "ScriptLog_1.txt", "x");
    TFailingDelete operations;
    DeleteScriptLogs(Dir.Path(), operations, Busy, Port);
    EXPECT_EQ(operations.Masks, (std::vector<std::string>{"ScriptLog_*.txt"}));
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(Port.Messages[0].Text,
              "Удаление файлов\r\rВсего - 2, обработано - 1, пропущено - 0, предупреждений - 0, ошибок - 1.");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(ScriptLogTest, UndeletableFilesAreCountedAsErrors) {
    if (geteuid() == 0) GTEST_SKIP() << "root deletes from read-only folders";
    const auto logs = Dir / "logs";
    std::filesystem::create_directory(logs);
    test::WriteFileBytes(logs / "ScriptLog_1.txt", "x");
    std::filesystem::permissions(logs,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    TFileOperations operations(1, std::chrono::milliseconds(0));
    const TFileOpReport report = operations.DeleteFiles(logs, "ScriptLog_*.txt");
    std::filesystem::permissions(logs, std::filesystem::perms::owner_all);
    EXPECT_EQ(report.Status, fosFailed);
    EXPECT_EQ(report.ResultText(),
              "Всего - 1, обработано - 0, пропущено - 0, предупреждений - 0, ошибок - 1.");
}

TEST_F(ScriptLogTest, ToggleWritesTheFlagToTheLayoutFile) {
    TLayoutFile layout(Dir / "Quintela_5r50.frm");
    LoadScriptLogFlag(Log, layout);
    EXPECT_FALSE(Log.Enabled());
    ToggleScriptLog(Log, layout, Busy, Port);
    EXPECT_TRUE(Log.Enabled());
    TLayoutFile reread(Dir / "Quintela_5r50.frm");
    reread.Load();
    TScriptLog other(Dir.Path(), PortPointer);
    LoadScriptLogFlag(other, reread);
    EXPECT_TRUE(other.Enabled());
    EXPECT_EQ(Busy.Value(), 0);
}

}  // namespace
}  // namespace quintela
