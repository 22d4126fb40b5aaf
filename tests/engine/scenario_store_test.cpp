/*
 * Tests TScenarioStore, an in-memory list of scenario lines that is written to its working file on
 * every change, together with the Script* commands that act on it through a TScriptPage. The
 * fixture joins a store, a recording port and a busy counter into one page. Commands report
 * progress as status texts, ask through the port before deleting, and show read or write failures
 * as messages. After most changes the test compares the list with the file on disk and checks that
 * the busy counter is back at zero.
 */
#include "scenario/scenario_store.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "scenario/scenario_commands.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela {
namespace {

using Lines = std::vector<std::string>;

class ScenarioStoreTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    TScenarioStore Store{Dir / "Quintela_5r50.lss"};
    test::TRecordingPort Port;
    IUserPort* PortPointer = &Port;
    // TBusyCounter is given PortPointer, which is declared above it; members are initialised in
    // declaration order, so the pointer is set by then.
    TBusyCounter Busy{PortPointer};
    // The page refers to Store, Busy and Port, all declared and built before it.
    TScriptPage Page{Store, Busy, Port};

    void Fill(const Lines& lines) { Store.ReplaceAll(lines); }
    // Reads the working file back and compares it line for line with the in-memory list.
    void ExpectDiskEqualsList() const { EXPECT_EQ(ReadScenarioFile(Store.WorkingFile()), Store.Lines()); }
    std::filesystem::path WriteLsc(const std::string& name, const std::string& bytes) const {
        test::WriteFileBytes(Dir / name, bytes);
        return Dir / name;
    }
};

TEST_F(ScenarioStoreTest, FilesAreCp1251WithCrLfAfterEveryLine) {
    // The empty middle line is written as a bare CRLF, the last line also ends in CRLF, and the
    // Cyrillic comment is stored as single CP1251 bytes.
    Fill({"FULL:0#RAND| | | | | | | |Первая", "", "EXCL:3#ALL| | | | | | | |"});
    EXPECT_EQ(test::ReadFileBytes(Store.WorkingFile()),
              "FULL:0#RAND| | | | | | | |\xcf\xe5\xf0\xe2\xe0\xff\r\n\r\nEXCL:3#ALL| | | | | | | |\r\n");
}

TEST_F(ScenarioStoreTest, ReadingTakesEveryLineEnd) {
    // CR, LF and CRLF each end one line, a blank line between two CRLFs is kept, and the last line
    // needs no line end.
    const auto path = WriteLsc("mixed.lsc", "a\rb\nc\r\n\r\nd");
    EXPECT_EQ(ReadScenarioFile(path), (Lines{"a", "b", "c", "", "d"}));
}

TEST_F(ScenarioStoreTest, MergeAddsASeparatorOnlyWhenNeeded) {
    const auto three = WriteLsc("three.lsc", "x\r\ny\r\nz\r\n");
    const auto empty = WriteLsc("empty.lsc", "");
    const struct {
        Lines Before;
        std::filesystem::path File;
        Lines After;
    } cases[] = {
        {{"a", "b"}, three, {"a", "b", "", "x", "y", "z"}},
        {{"a", ""}, three, {"a", "", "x", "y", "z"}},
        {{"a"}, empty, {"a"}},
        {{}, three, {"x", "y", "z"}},
    };
    for (const auto& c : cases) {
        Fill(c.Before);
        // The third argument true merges into the list; the next test passes false to replace it.
        EXPECT_TRUE(ScriptLoadFile(Page, c.File, true));
        EXPECT_EQ(Store.Lines(), c.After);
        ExpectDiskEqualsList();
    }
    EXPECT_TRUE(Port.Messages.empty());
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(ScenarioStoreTest, OpenReplacesAndAReadFailureChangesNothing) {
    Fill({"a", "b"});
    EXPECT_TRUE(ScriptLoadFile(Page, WriteLsc("one.lsc", "q\n"), false));
    EXPECT_EQ(Store.Lines(), (Lines{"q"}));
    ExpectDiskEqualsList();

    const auto missing = Dir / "missing.lsc";
    // A missing file fails both merge and open, leaving the list and the file as they were; each
    // failure adds one error message.
    EXPECT_FALSE(ScriptLoadFile(Page, missing, true));
    EXPECT_FALSE(ScriptLoadFile(Page, missing, false));
    EXPECT_EQ(Store.Lines(), (Lines{"q"}));
    ExpectDiskEqualsList();
    ASSERT_EQ(Port.Messages.size(), 2u);
    EXPECT_EQ(Port.Messages[0].Kind, TMessageKind::Error);
    // rfind at position 0 checks only that the message starts with this text, so whatever follows
    // the two CRs is not fixed.
    EXPECT_EQ(Port.Messages[0].Text.rfind("Ошибка чтения файла \"" + missing.string() + "\"!\r\r", 0), 0u);
    EXPECT_EQ(Port.Statuses.front(), "Загрузка файла \"" + (Dir / "one.lsc").string() + "\"...");
    // The first status names the file being loaded, and the last one clears the status line.
    EXPECT_EQ(Port.Statuses.back(), "");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(ScenarioStoreTest, SaveFileWritesACopyAndLeavesTheWorkingFile) {
    Fill({"a", "", "b"});
    const auto copy = Dir / "copy.lsc";
    EXPECT_TRUE(ScriptSaveFile(Page, copy));
    EXPECT_EQ(test::ReadFileBytes(copy), "a\r\n\r\nb\r\n");
    // A path inside a folder that does not exist fails with a write-error message.
    EXPECT_FALSE(ScriptSaveFile(Page, Dir / "no-such-folder" / "x.lsc"));
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Text.rfind("Ошибка записи в файл \"", 0), 0u);
}

TEST_F(ScenarioStoreTest, DeletingRowsOneAndThreeOfFour) {
    Fill({"r1", "r2", "r3", "r4"});
    std::vector<int> seen;
    // The callback records the count at each change notice, so a single entry of 2 means both rows
    // went out in one notice.
    Store.SetOnChanged([&] { seen.push_back(Store.Count()); });
    EXPECT_TRUE(ScriptDeleteSelected(Page, {0, 2}));
    EXPECT_EQ(Store.Lines(), (Lines{"r2", "r4"}));
    ExpectDiskEqualsList();
    EXPECT_EQ(seen, (std::vector<int>{2}));
    // The question gives the number of rows to delete, and its default is no.
    EXPECT_EQ(Port.AskedWith,
              (std::vector<std::string>{"Предупреждение|Удалить все выделенные записи (всего будет удалено 2 "
                                        "записи(ей))?|no"}));
    EXPECT_EQ(Port.Statuses.front(), "Удаление строк...");
}

TEST_F(ScenarioStoreTest, DeletingAsksAndNoKeepsEverything) {
    Fill({"r1", "r2"});
    Port.Answer = false;
    // With Answer false, delete and clear both return false and keep every line; a single selected
    // row gets the shorter question.
    EXPECT_FALSE(ScriptDeleteSelected(Page, {1}));
    EXPECT_FALSE(ScriptClearAll(Page));
    EXPECT_EQ(Store.Lines(), (Lines{"r1", "r2"}));
    EXPECT_EQ(Port.AskedWith,
              (std::vector<std::string>{
                  "Предупреждение|Удалить выделенную запись?|no",
                  "Предупреждение|Удалить все выделенные записи (всего будет удалено 2 записи(ей))?|no"}));
    Port.Answer = true;
    EXPECT_TRUE(ScriptClearAll(Page));
    EXPECT_TRUE(Store.Empty());
    ExpectDiskEqualsList();
    // Clearing leaves a zero-byte file, not a lone CRLF.
    EXPECT_EQ(test::ReadFileBytes(Store.WorkingFile()), "");
}

TEST_F(ScenarioStoreTest, MovingSwapsWithTheNeighbour) {
    Fill({"r1", "r2", "r3"});
    EXPECT_EQ(ScriptMoveLine(Page, 1, true), 0);
    EXPECT_EQ(Store.Lines(), (Lines{"r2", "r1", "r3"}));
    ExpectDiskEqualsList();
    EXPECT_EQ(ScriptMoveLine(Page, 1, false), 2);
    EXPECT_EQ(Store.Lines(), (Lines{"r2", "r3", "r1"}));
    ExpectDiskEqualsList();
    // Moving the first line up or the last line down throws and leaves the order unchanged.
    EXPECT_THROW(ScriptMoveLine(Page, 0, true), EQuintelaError);
    EXPECT_THROW(ScriptMoveLine(Page, 2, false), EQuintelaError);
    EXPECT_EQ(Store.Lines(), (Lines{"r2", "r3", "r1"}));
    // The busy counter is back at zero even after the throws.
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(ScenarioStoreTest, AppendReplaceAndIndexErrors) {
    // Append returns the new line's index; an empty line is stored like any other.
    EXPECT_EQ(Store.Append("a"), 0);
    EXPECT_EQ(Store.Append(""), 1);
    Store.Replace(1, "b");
    EXPECT_EQ(Store.Lines(), (Lines{"a", "b"}));
    ExpectDiskEqualsList();
    try {
        Store.Line(2);
        FAIL();
    } catch (const EQuintelaError& e) {
        // Reading past the end throws, with the index in the message.
        EXPECT_STREQ(e.what(), "Запись со индексом 2 в файле данных не найдена!");
    }
    EXPECT_THROW(Store.Replace(-1, "x"), EQuintelaError);
    // One bad index in a delete list throws before index 0 is removed.
    EXPECT_THROW(Store.Delete({0, 5}), EQuintelaError);
    EXPECT_EQ(Store.Lines(), (Lines{"a", "b"}));
}

TEST_F(ScenarioStoreTest, AFailedSaveLeavesTheListAsItWas) {
    // A folder where the working file should be: every save fails.
    std::filesystem::create_directory(Dir / "blocked.lss");
    TScenarioStore blocked(Dir / "blocked.lss");
    int changes = 0;
    blocked.SetOnChanged([&] { ++changes; });
    // A failed save throws and the store keeps its old state: the line is not kept and the change
    // callback never fires.
    EXPECT_THROW(blocked.Append("c"), EQuintelaError);
    try {
        blocked.ReplaceAll({"x"});
        FAIL();
    } catch (const EQuintelaError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Ошибка записи в файл \"" + (Dir / "blocked.lss").string() + "\"!\r\r", 0),
                  0u);
    }
    EXPECT_TRUE(blocked.Empty());
    EXPECT_EQ(changes, 0);

    // Opening a file into it shows the write error and keeps the lines.
    TScriptPage page{blocked, Busy, Port};
    // Reading the file succeeds but storing it fails, so the message is a write error and the list
    // stays empty.
    EXPECT_FALSE(ScriptLoadFile(page, WriteLsc("one.lsc", "q\r\n"), false));
    EXPECT_TRUE(blocked.Empty());
    ASSERT_EQ(Port.Messages.size(), 1u);
    EXPECT_EQ(Port.Messages[0].Text.rfind("Ошибка записи в файл", 0), 0u);
}

TEST_F(ScenarioStoreTest, LoadWorkingAtStartUp) {
    TScenarioStore fresh(Store.WorkingFile());
    fresh.LoadWorking();  // no file yet: nothing
    EXPECT_TRUE(fresh.Empty());
    test::WriteFileBytes(Store.WorkingFile(), "a\r\n\r\nb");
    // Lines are read without their line ends, and a last line with no CRLF still counts.
    fresh.LoadWorking();
    EXPECT_EQ(fresh.Lines(), (Lines{"a", "", "b"}));
}

TEST_F(ScenarioStoreTest, CommandStatesFollowTheSelection) {
    Fill({"FULL:0#RAND| | | | | | | |", "", "EXCL:1#ALL| | | | | | | |"});
    // Helper over the selected indices, the current row and the busy flag.
    const auto states = [&](std::vector<int> selected, int current, bool busy = false) {
        return ScriptCommandStates(Store, {std::move(selected), current}, busy);
    };
    // With nothing selected, only list-wide commands are on; the empty case below shows that Save,
    // Clr and Empty also need a non-empty list.
    const TScriptCommandStates none = states({}, -1);
    EXPECT_TRUE(none.Open && none.Load && none.Add && none.Save && none.Clr && none.Empty);
    EXPECT_FALSE(none.Clone || none.Edit || none.Del || none.Up || none.Down);
    const TScriptCommandStates first = states({0}, 0);
    EXPECT_TRUE(first.Clone && first.Edit && first.Del && first.Down);
    EXPECT_FALSE(first.Up);
    // A blank separator line can be moved and deleted but not cloned or edited.
    const TScriptCommandStates separator = states({1}, 1);
    EXPECT_FALSE(separator.Clone || separator.Edit);
    EXPECT_TRUE(separator.Up && separator.Down && separator.Del);
    // Down is off on the last line, as Up is on the first.
    EXPECT_FALSE(states({2}, 2).Down);
    const TScriptCommandStates busy = states({0}, 0, true);
    // While busy, the checked commands are off even with a row selected.
    EXPECT_FALSE(busy.Open || busy.Add || busy.Edit || busy.Del);

    Fill({});
    const TScriptCommandStates empty = states({}, -1);
    EXPECT_TRUE(empty.Open && empty.Add && empty.Load);
    EXPECT_FALSE(empty.Save || empty.Clr || empty.Empty);
}

}  // namespace
}  // namespace quintela
