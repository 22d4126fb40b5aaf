// The OK checks of the system dialog's record and the systems kept in the local folder.
#include "systems/system_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "systems/local_systems.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::ReadFileBytes;
using test::TTempDir;
using test::WriteFileBytes;

// A record that passes every check. Its list lines mix spaces and commas, drop leading zeros and
// end in blank lines. Numbers 6 bounds the positions a line may use, and Created becomes the saved
// file's modification time.
TSystemData ValidSystem() {
    TSystemData data;
    data.Id = 42;
    data.Numbers = 6;
    data.Block = 3;
    data.Title = "Шесть чисел";
    data.Author = "Автор";
    data.Description = "Все пятёрки из шести";
    data.ListText = "01 02 03 04 05\n1,2,3,4,6\n\n";
    data.Created = 1'700'000'000;
    return data;
}

// CheckSystemData returns nothing on success; on failure it returns a value with Field and
// Message.
TEST(SystemData, AValidRecordPasses) { EXPECT_FALSE(CheckSystemData(ValidSystem())); }

// Each case breaks the fields named and expects the first of them in the checks' order.
TEST(SystemData, TheFirstRefusedFieldInOrderWithItsMessage) {
    using F = TSystemDataField;
    // Break spoils a valid record; Field and Message give the first refusal expected, and messages
    // are compared verbatim.
    struct Case {
        const char* Name;
        void (*Break)(TSystemData&);
        F Field;
        const char* Message;
    };
    // The checks run in the order title, numbers, block, author, description, list, and
    // whitespace-only text such as tabs or newlines counts as blank. The two-field cases use the
    // comma operator to spoil both fields and expect the earlier check to win.
    const Case cases[] = {
        {"blank title", [](TSystemData& d) { d.Title = "  \t"; }, F::Title,
         "Название системы должно быть указано обязательно!"},
        {"N = 5", [](TSystemData& d) { d.Numbers = 5; }, F::Numbers,
         "Указано недопустмое количество используемых чисел!"},
        {"N = 51", [](TSystemData& d) { d.Numbers = 51; }, F::Numbers,
         "Указано недопустмое количество используемых чисел!"},
        {"block 5", [](TSystemData& d) { d.Block = 5; }, F::Block, "Указан недопустмый размер блока!"},
        {"blank author", [](TSystemData& d) { d.Author = " "; }, F::Author,
         "Имя автора должно быть указано обязательно!"},
        {"blank description", [](TSystemData& d) { d.Description = "\n"; }, F::Description,
         "Описание системы должно быть указано обязательно!"},
        {"blank list", [](TSystemData& d) { d.ListText = " \n \n"; }, F::List,
         "Содержимое системы должно быть указано обязательно!"},
        {"title before N", [](TSystemData& d) { d.Title.clear(), d.Numbers = 51; }, F::Title,
         "Название системы должно быть указано обязательно!"},
        {"block before author", [](TSystemData& d) { d.Author.clear(), d.Block = 9; }, F::Block,
         "Указан недопустмый размер блока!"},
        {"description before list", [](TSystemData& d) { d.Description.clear(), d.ListText.clear(); },
         F::Description, "Описание системы должно быть указано обязательно!"},
    };
    for (const Case& c : cases) {
        TSystemData data = ValidSystem();
        c.Break(data);
        const auto failure = CheckSystemData(data);
        ASSERT_TRUE(failure) << c.Name;
        EXPECT_EQ(failure->Field, c.Field) << c.Name;
        EXPECT_EQ(failure->Message, c.Message) << c.Name;
    }
    // Numbers 50 and Block 0 are accepted, which puts them inside the ranges that refuse 5, 51,
    // and blocks 5 and 9.
    TSystemData edges = ValidSystem();
    edges.Numbers = 50;
    edges.Block = 0;
    EXPECT_FALSE(CheckSystemData(edges));
}

// A system name is "5-", two-digit numbers, "-", a one-digit block, "_", an id of at least four
// digits, then ".dat" and nothing else. 12345 shows five digits are read. Three-digit ids, signs,
// paths, other extensions and an eleven-digit id are refused.
TEST(LocalSystems, OnlyNamesOfTheExactFormAreSystems) {
    ASSERT_TRUE(ParseSystemFileName("5-12-3_0042.dat"));
    EXPECT_EQ(ParseSystemFileName("5-12-3_0042.dat")->Numbers, 12);
    EXPECT_EQ(ParseSystemFileName("5-12-3_0042.dat")->Block, 3);
    EXPECT_EQ(ParseSystemFileName("5-12-3_0042.dat")->Id, 42);
    EXPECT_EQ(ParseSystemFileName("5-09-0_12345.dat")->Id, 12345);
    for (const char* name : {"5-12-3_042.dat", "5-012-3_0042.dat", "5-9-0_0001.dat", "4-12-3_0042.dat",
                             "5-12-3_0042.txt", "5-12-3_0042.dat.bak", "5-12-3-0042.dat", "5-12-+3_0042.dat",
                             "5-12-3_0042", "../5-12-3_0042.dat", "5-12-3_99999999999.dat", ""})
        EXPECT_FALSE(ParseSystemFileName(name)) << name;
}

TEST(LocalSystems, SavedSystemsAreListedWithTheirCountAndTime) {
    TTempDir dir;
    const std::filesystem::path folder = dir / "Systems";
    TSystemData data = ValidSystem();
    // Saving creates the missing Systems folder and builds the name from Numbers, Block and Id
    // with zero padding: 6, 3 and 42 give 5-06-3_0042.dat.
    const std::filesystem::path path = SaveLocalSystem(folder, data);
    EXPECT_EQ(path, folder / "5-06-3_0042.dat");
    // Each line is rewritten as two-digit numbers split by single spaces and ended by CRLF, and
    // the trailing blank lines of ListText are dropped.
    EXPECT_EQ(ReadFileBytes(path), "01 02 03 04 05\r\n01 02 03 04 06\r\n");
    EXPECT_EQ(FileTimeSeconds(std::filesystem::last_write_time(path)), data.Created);

    // Listing takes only regular files with the exact name form, so the short id, the other
    // extension, the .tmp suffix and the directory are all skipped.
    WriteFileBytes(folder / "5-12-0_0007.dat", "1 2 3 4 5\r\n\r\n6 7 8 9 10\r\n11 12 1 2 3\r\n");
    for (const char* other : {"5-12-0_7.dat", "notes.txt", "5-12-0_0008.dat.tmp"})
        WriteFileBytes(folder / other, "1 2 3 4 5\r\n");
    std::filesystem::create_directory(folder / "5-13-0_0001.dat");

    const std::vector<TLocalSystem> systems = ListLocalSystems(folder);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0].FileName, "5-06-3_0042.dat");
    // Combinations counts only non-blank lines: the two saved lines here, and three of the other
    // file's four.
    EXPECT_EQ(systems[0].Combinations, 2);
    EXPECT_EQ(systems[0].Created, data.Created);
    EXPECT_EQ(systems[1].FileName, "5-12-0_0007.dat");
    EXPECT_EQ(systems[1].Key.Numbers, 12);
    EXPECT_EQ(systems[1].Combinations, 3) << "the blank line is no combination";
    // A missing folder lists as empty instead of failing.
    EXPECT_TRUE(ListLocalSystems(dir / "missing").empty());

    // Reading back takes Numbers and Id from the file name and the title from the name without
    // .dat. The list keeps its lines as written, blank one included, with CRLF turned to LF.
    const TSystemData read = ReadLocalSystem(folder, systems[1]);
    EXPECT_EQ(read.Numbers, 12);
    EXPECT_EQ(read.Id, 7);
    EXPECT_EQ(read.Title, "5-12-0_0007");
    EXPECT_EQ(read.ListText, "1 2 3 4 5\n\n6 7 8 9 10\n11 12 1 2 3\n");
}

// Position 7 exceeds Numbers 6, so saving throws EQuintelaError and no file is left behind.
TEST(LocalSystems, AListThatDoesNotFitItsNumbersIsNotSaved) {
    TTempDir dir;
    TSystemData data = ValidSystem();
    data.ListText = "1 2 3 4 7\n";
    EXPECT_THROW(SaveLocalSystem(dir.Path(), data), EQuintelaError);
    EXPECT_FALSE(std::filesystem::exists(dir / "5-06-3_0042.dat"));
}

// Only names of the system form inside the folder are deleted. keep.dat and a path reaching
// outside the folder are refused, and deleting the same file a second time returns false.
TEST(LocalSystems, DeletingTakesOnlySystemNames) {
    TTempDir dir;
    WriteFileBytes(dir / "5-12-0_0007.dat", "1 2 3 4 5\r\n");
    WriteFileBytes(dir / "keep.dat", "x");
    EXPECT_FALSE(DeleteLocalSystem(dir.Path(), "keep.dat"));
    EXPECT_FALSE(DeleteLocalSystem(dir.Path(), "../5-12-0_0007.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "keep.dat"));
    EXPECT_TRUE(DeleteLocalSystem(dir.Path(), "5-12-0_0007.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "5-12-0_0007.dat"));
    EXPECT_FALSE(DeleteLocalSystem(dir.Path(), "5-12-0_0007.dat")) << "already gone";
}

}  // namespace
}  // namespace quintela
