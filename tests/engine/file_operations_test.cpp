#include "support/file_operations.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace quintela {
namespace {

TEST(FileMask, WildcardsAndLetterCase) {
    const struct {
        const char* Name;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"ScriptLog_2024.txt", "ScriptLog_*.txt", true},
        {"scriptlog_.TXT", "ScriptLog_*.txt", true},
        {"ScriptLog_2024.txt.bak", "ScriptLog_*.txt", false},
        {"XScriptLog_1.txt", "ScriptLog_*.txt", false},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"я.txt", "?.txt", true},
        {"abcabc", "*abc", true},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesFileMask(c.Name, c.Mask), c.Matches) << c.Name << " " << c.Mask;
}

TEST(FileOperations, CopyMoveAndFolders) {
    test::TTempDir dir;
    const auto source = dir / "src";
    const auto target = dir / "dst" / "sub";
    TFileOperations operations(0);

    TFileOpReport report = operations.CreateFolder(source);
    EXPECT_EQ(report.Status, fosCompleted);
    EXPECT_EQ(operations.CreateFolder(source).Status, fosPartly);  // already there: skipped
    test::WriteFileBytes(source / "a.lsc", "A");
    test::WriteFileBytes(source / "b.lsc", "B");
    test::WriteFileBytes(source / "c.txt", "C");

    report = operations.CopyFiles(source, "*.lsc", target, false);
    EXPECT_EQ(report.Status, fosCompleted);
    EXPECT_EQ(report.Title, "Копирование файлов");
    EXPECT_EQ(test::ReadFileBytes(target / "a.lsc"), "A");
    EXPECT_FALSE(std::filesystem::exists(target / "c.txt"));

    test::WriteFileBytes(source / "a.lsc", "A2");
    report = operations.CopyFiles(source, "*.lsc", target, false);
    EXPECT_EQ(report.ResultText(),
              "Всего - 2, обработано - 0, пропущено - 2, предупреждений - 0, ошибок - 0.");
    EXPECT_EQ(report.Status, fosPartly);
    EXPECT_EQ(test::ReadFileBytes(target / "a.lsc"), "A");

    report = operations.MoveFiles(source, "a.*", target, true);
    EXPECT_EQ(report.Status, fosCompleted);
    EXPECT_EQ(test::ReadFileBytes(target / "a.lsc"), "A2");
    EXPECT_FALSE(std::filesystem::exists(source / "a.lsc"));

    report = operations.DeleteFolder(dir / "dst");
    EXPECT_EQ(report.Status, fosCompleted);
    EXPECT_FALSE(std::filesystem::exists(dir / "dst"));
    EXPECT_EQ(operations.DeleteFolder(dir / "dst").Status, fosPartly);
}

TEST(FileOperations, DeleteOnlyMatchingFiles) {
    test::TTempDir dir;
    test::WriteFileBytes(dir / "x1.log", "");
    test::WriteFileBytes(dir / "x2.log", "");
    test::WriteFileBytes(dir / "y.log", "");
    std::filesystem::create_directory(dir / "x3.log");  // a folder is not a file to delete
    TFileOperations operations(0);
    const TFileOpReport report = operations.DeleteFiles(dir.Path(), "x*.log");
    EXPECT_EQ(report.Total, 2);
    EXPECT_EQ(report.Processed, 2);
    EXPECT_EQ(report.Status, fosCompleted);
    EXPECT_TRUE(std::filesystem::exists(dir / "y.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "x3.log"));
    EXPECT_TRUE(FindFiles(dir.Path(), "x*.log").empty());
}

}  // namespace
}  // namespace quintela
