/*
 * Exercises TDrawsArchive against a real file in a temporary folder. It covers load and save as
 * raw 24-byte records, the status panels, the draws offset with its hidden draw, row cells and
 * colours, lookup by draw number, deletion and the draw dialog's parsing. The fixture routes a
 * TRecordingPort through a TBusyCounter into the archive, so tests can check the errors and
 * statuses shown and that the busy count returns to zero. MakeDraw and RecordBytes give the
 * records and the exact bytes the file must hold. Fill appends through AppendDraw and then forces
 * a list refresh.
 */
#include "archive/draws_archive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/matrix_geometry.h"
#include "core/text_forms.h"
#include "failing_writes.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::ReadFileBytes;
using test::TRecordingPort;
using test::WriteFileBytes;

// Draw i (number i + 1): main numbers i+1, i+11, i+21, i+31, i+6 (drawn order, not sorted),
// extras 1 and 12, dated from 13/02/2004 on by days.
TDrawRec MakeDraw(int i) {
    TDrawRec d;
    d.Number = i + 1;
    // base cycles from 0 to 4. For example, i = 2 gives 43, 13, 23, 3, 8 in that drawn order and
    // dated 15/02/2004.
    const int base = i % 5;
    const uint8_t nums[] = {uint8_t(base + 41), uint8_t(base + 11), uint8_t(base + 21), uint8_t(base + 1),
                            uint8_t(base + 6)};
    std::copy(std::begin(nums), std::end(nums), d.Nums);
    d.Extras[0] = 1;
    d.Extras[1] = 12;
    // IncNumDate adds i days to the yyyymmdd number before it is turned into dd/mm/yyyy text.
    SetDrawDateText(d, DateToDrawText(NumToDate(IncNumDate(20040213, i))));
    return d;
}

std::string RecordBytes(const std::vector<TDrawRec>& draws) {
    // Copies the in-memory records byte for byte, so comparing against a file also checks the
    // record layout.
    return std::string(reinterpret_cast<const char*>(draws.data()), draws.size() * sizeof(TDrawRec));
}

class DrawsArchiveTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order: Dir before File, Port before Busy, and File and
    // Busy before Archive, which takes all three.
    test::TTempDir Dir;
    TRecordingPort Recorder;
    IUserPort* Port = &Recorder;
    TBusyCounter Busy{Port};
    std::filesystem::path File = Dir / "Quintela_5r50.ldr";
    TDrawsArchive Archive{File, Busy, Port};

    void Fill(int count) {
        for (int i = 0; i < count; ++i) Archive.AppendDraw(MakeDraw(i));
        Archive.RefreshDrawsList(true);
    }
};

TEST_F(DrawsArchiveTest, EmptyArchive) {
    // A missing file is an empty archive and counts as success, with no error shown.
    EXPECT_TRUE(Archive.LoadDrawsFile());  // no file: empty, silently
    EXPECT_TRUE(Recorder.Errors.empty());
    EXPECT_EQ(Archive.Count(), 0);
    // With no draws, the next number is 1 and the third panel is empty.
    EXPECT_EQ(Archive.StatusPanels(),
              (std::array<std::string, 3>{"Архив тиражей: 0", "Следующий тираж: 1", ""}));
    EXPECT_EQ(Archive.NewDrawTemplate().Number, 1);
    EXPECT_EQ(Archive.DrawDateNumAt(0, 1), 20040213);
    EXPECT_EQ(Archive.FindDrawIndex(1), -1);
    EXPECT_EQ(Archive.DrawCombAt(0), TCombRec{});
    EXPECT_EQ(Archive.HiddenDrawText(0), "");
}

TEST_F(DrawsArchiveTest, LargestNumberInAFileIsFollowedInAWideType) {
    // A file written elsewhere may hold the largest 32-bit number; it loads unchanged, the
    // next number is told right and no draw can be added after it.
    TDrawRec last = MakeDraw(0);
    // 2147483647 is the largest 32-bit int. Its successor 2147483648 is computed as a 64-bit
    // value, and since the allowed range ends at 2147483646 nothing can follow it.
    last.Number = 2147483647;
    WriteFileBytes(File, RecordBytes({MakeDraw(0), last}));
    ASSERT_TRUE(Archive.LoadDrawsFile());
    EXPECT_EQ(Archive.NextDrawNumber(0), 2147483648LL);
    EXPECT_EQ(Archive.StatusPanels()[1], "Следующий тираж: 2147483648");
    try {
        Archive.NewDrawTemplate();
        FAIL() << "a draw after the largest number";
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Номер тиража 2147483648 вне допустимых пределов (1..2147483646).");
    }
    TDrawRec beyond = MakeDraw(2);
    beyond.Number = 2147483647;
    EXPECT_THROW(Archive.AddDraw(beyond), EQuintelaError);
    EXPECT_EQ(Archive.Count(), 2);
    // The refused add leaves both the memory and the file untouched.
    EXPECT_EQ(ReadFileBytes(File), RecordBytes({MakeDraw(0), last}));
}

TEST_F(DrawsArchiveTest, FileIsTwentyFourBytesPerDrawAndLoadsBack) {
    Fill(10);
    ASSERT_TRUE(Archive.SaveDrawsFile());
    const std::string bytes = ReadFileBytes(File);
    // Ten draws at 24 bytes each make 240 bytes.
    EXPECT_EQ(bytes.size(), 240u);
    EXPECT_EQ(bytes, RecordBytes(Archive.Draws()));
    // Little-endian number at offset 0, numbers at 4, extras at 9, date at 11.
    EXPECT_EQ(bytes[24], 2);
    EXPECT_EQ(uint8_t(bytes[4]), 41);
    EXPECT_EQ(uint8_t(bytes[10]), 12);
    EXPECT_EQ(bytes.substr(11, 11), std::string("\x0a") + "13/02/2004");

    TDrawsArchive again(File, Busy, Port);
    EXPECT_TRUE(again.LoadDrawsFile());
    EXPECT_EQ(RecordBytes(again.Draws()), bytes);
    EXPECT_EQ(Recorder.Statuses.front(), "Сохранение файла тиражей...");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(DrawsArchiveTest, PartialRecordKeepsWhatWasReadAndShowsTheError) {
    // One whole record is followed by one stray byte. The load fails but keeps the complete
    // record, and its error starts with the heading and two CRs.
    WriteFileBytes(File, RecordBytes({MakeDraw(0)}) + "x");
    EXPECT_FALSE(Archive.LoadDrawsFile());
    ASSERT_EQ(Archive.Count(), 1);
    EXPECT_EQ(Archive.At(0).Number, 1);
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка чтения файла тиражей!\r\r", 0), 0u);
    EXPECT_EQ(Archive.StatusPanels()[0], "Архив тиражей: 1");
    EXPECT_EQ(Busy.Value(), 0);
    EXPECT_EQ(Recorder.Statuses, (std::vector<std::string>{"Загрузка файла тиражей...", ""}));
}

TEST_F(DrawsArchiveTest, UnreadableFileShowsTheError) {
    // A folder in the file's place makes opening fail, which is a read error rather than the
    // silent empty case.
    std::filesystem::create_directory(File);
    EXPECT_FALSE(Archive.LoadDrawsFile());
    EXPECT_EQ(Archive.Count(), 0);
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_NE(Recorder.Errors[0].find("Ошибка чтения файла тиражей!"), std::string::npos);
}

TEST_F(DrawsArchiveTest, FailedSaveLeavesTheOldFileAndKeepsMemory) {
    Fill(3);
    ASSERT_TRUE(Archive.SaveDrawsFile());
    const std::string before = ReadFileBytes(File);
    Archive.AppendDraw(MakeDraw(3));
    {
        test::TFailingWrites failing;
        // While `failing` lives, the save returns false. The old file keeps its bytes and the four
        // draws stay in memory for a later save.
        EXPECT_FALSE(Archive.SaveDrawsFile());
    }
    EXPECT_EQ(ReadFileBytes(File), before);
    EXPECT_EQ(Archive.Count(), 4);
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка записи в файл тиражей!\r\r", 0), 0u);
    // No temporary file is left behind.
    int files = 0;
    // Only the archive file remains in the folder, so nothing temporary is left.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(DrawsArchiveTest, OffsetPanelsAndHiddenDraw) {
    Fill(10);
    Archive.SetDrawsOffset(3);
    // Back index 3 = archive index 6 (number 7); the hidden draw is archive index 7.
    const std::string hidden = CombToText(DrawToComb(Archive.At(7)));
    // The second panel names number 8, the hidden draw after the current number 7.
    EXPECT_EQ(Archive.StatusPanels(),
              (std::array<std::string, 3>{"Архив тиражей: 10", "Следующий тираж: 8", hidden}));
    EXPECT_EQ(Archive.HiddenDrawText(3), hidden);
    // HiddenNumbers is indexed by the number itself, and exactly the hidden draw's five numbers
    // are set.
    for (uint8_t n : Archive.At(7).Nums) EXPECT_TRUE(Archive.HiddenNumbers()[n]);
    EXPECT_EQ(Archive.HiddenNumbers().count(), 5u);
    Archive.SetDrawsOffset(0);
    // Offset 0 hides nothing, so the set and the third panel are empty.
    EXPECT_EQ(Archive.HiddenNumbers().count(), 0u);
    EXPECT_EQ(Archive.StatusPanels()[2], "");
    EXPECT_EQ(Archive.HiddenDrawText(10), "");
    // A back index past the oldest draw gives −1. Back index 9 is archive index 0, number 1, so
    // the next number is 2.
    EXPECT_EQ(Archive.NextDrawNumber(10), -1);
    EXPECT_EQ(Archive.NextDrawNumber(9), 2);
}

TEST_F(DrawsArchiveTest, OffsetChangeRefreshesAndRecalculatesOnce) {
    Fill(5);
    std::vector<std::string> events;
    Archive.OnListRefreshed = [&](bool force) { events.push_back(force ? "refresh!" : "refresh"); };
    Archive.OnRecalculateViews = [&](bool force) { events.push_back(force ? "views!" : "views"); };
    Archive.SetDrawsOffset(2);
    Archive.SetDrawsOffset(2);
    // The first offset change fires one unforced refresh and then one unforced recalculation.
    // Setting the same offset again fires nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"refresh", "views"}));
}

TEST_F(DrawsArchiveTest, RowCellsNewestFirstInDrawnOrSortedOrder) {
    Fill(3);
    const TDrawRec& newest = Archive.At(2);
    // Row 0 is the newest draw, number 3: its number, five numbers in drawn order, two extras, the
    // sum 43+13+23+3+8 = 90 and the date.
    EXPECT_EQ(Archive.RowCells(0),
              (std::array<std::string, 10>{"3", "43", "13", "23", "3", "8", "1", "12", "90", "15/02/2004"}));
    EXPECT_EQ(newest.Nums[0], 43);
    Archive.SetSortedDraws(true);
    EXPECT_EQ(Archive.RowCells(0),
              (std::array<std::string, 10>{"3", "3", "8", "13", "23", "43", "1", "12", "90", "15/02/2004"}));
    EXPECT_EQ(Archive.At(2).Nums[0], 43);  // the record keeps the drawn order
    // The last row is the oldest draw, number 1.
    EXPECT_EQ(Archive.RowCells(2)[0], "1");
}

TEST_F(DrawsArchiveTest, CellColours) {
    Fill(3);
    // Offset 1 makes row 1, draw number 2, the current row.
    Archive.SetDrawsOffset(1);
    // Colour on: number cells by channel everywhere, other cells white or pink in the current row.
    EXPECT_EQ(Archive.CellColor(0, 0, 5), RgbWhite);
    EXPECT_EQ(Archive.CellColor(1, 0, 5), RgbCurrentDraw);
    EXPECT_EQ(Archive.CellColor(1, 9, 5), RgbCurrentDraw);
    // Number cells take the channel colour of the number shown: row 1, column 1 holds 42, and row
    // 0, column 5 holds 8.
    EXPECT_EQ(Archive.CellColor(1, 1, 5), ChannelColor(42, 5));
    EXPECT_EQ(Archive.CellColor(0, 5, 5), ChannelColor(8, 5));
    Archive.SetSortedDraws(true);
    // Sorting changes the shown numbers, so row 0, column 1 becomes 3 and takes that colour.
    EXPECT_EQ(Archive.CellColor(0, 1, 5), ChannelColor(3, 5));
    // Colour off: only the current row is painted.
    Archive.SetColorDraws(false);
    EXPECT_EQ(Archive.CellColor(0, 1, 5), std::nullopt);
    EXPECT_EQ(Archive.CellColor(1, 1, 5), RgbCurrentDraw);
}

TEST_F(DrawsArchiveTest, FindDrawIndexWithGapsDuplicatesAndDisorder) {
    // The numbers have gaps, a repeated 41, an out-of-order 3 and a jump to 100.
    const int numbers[] = {5, 7, 8, 20, 21, 22, 40, 41, 41, 3, 100};
    for (int n : numbers) {
        TDrawRec d;
        d.Number = n;
        Archive.AppendDraw(d);
    }
    EXPECT_EQ(Archive.FindDrawIndex(5), 0);
    EXPECT_EQ(Archive.FindDrawIndex(100), 10);
    EXPECT_EQ(Archive.FindDrawIndex(20), 3);
    EXPECT_EQ(Archive.FindDrawIndex(40), 6);
    EXPECT_EQ(Archive.FindDrawIndex(3), 9);  // out of order: found by the full scan
    // Of the two 41s, the first index is returned.
    EXPECT_EQ(Archive.FindDrawIndex(41), 7);
    EXPECT_EQ(Archive.FindDrawIndex(6), -1);
    // Absent numbers, including ones above the last and negative ones, give −1.
    EXPECT_EQ(Archive.FindDrawIndex(1000), -1);
    EXPECT_EQ(Archive.FindDrawIndex(-4), -1);

    TDrawsArchive flat(File, Busy, Port);  // first and last equal: no interpolation
    for (int n : {9, 4, 9}) {
        TDrawRec d;
        d.Number = n;
        flat.AppendDraw(d);
    }
    EXPECT_EQ(flat.FindDrawIndex(4), 1);
}

TEST_F(DrawsArchiveTest, FindDrawIndexOnTheRealArchive) {
    // 1996 consecutive numbers from 1; each is found at index number − 1.
    for (int i = 0; i < 1996; ++i) {
        TDrawRec d;
        d.Number = i + 1;
        Archive.AppendDraw(d);
    }
    for (int i = 0; i < 1996; ++i) ASSERT_EQ(Archive.FindDrawIndex(i + 1), i);
}

TEST_F(DrawsArchiveTest, DeleteRowsKeepsOrderAndSaves) {
    Fill(10);
    std::vector<std::string> events;
    Archive.OnRecalculateViews = [&](bool) { events.push_back("views"); };
    // Rows count from the newest draw, so with ten draws row r holds number 10 − r.
    Archive.DeleteDrawsOfRows({0, 4, 9});  // numbers 10, 6 and 1
    std::vector<int> left;
    for (const auto& d : Archive.Draws()) left.push_back(d.Number);
    EXPECT_EQ(left, (std::vector<int>{2, 3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(ReadFileBytes(File), RecordBytes(Archive.Draws()));
    // The three removals cause a single recalculation, and the file is rewritten to match.
    EXPECT_EQ(events, (std::vector<std::string>{"views"}));
    EXPECT_EQ(Busy.Value(), 0);
    EXPECT_EQ(TDrawsArchive::DeleteQuestion(1), "Удалить выделенную запись?");
    // One row has its own wording; larger counts name the number of rows.
    EXPECT_EQ(TDrawsArchive::DeleteQuestion(3),
              "Удалить все выделенные записи (всего будет удалено 3 записи(ей))?");
}

TEST_F(DrawsArchiveTest, DeleteAtOutsideTheArchiveRaises) {
    Fill(2);
    try {
        // Both −1 and Count are outside the archive; both throw and nothing is removed.
        Archive.DeleteDrawAt(-1);
        FAIL();
    } catch (const EQuintelaError& e) {
        EXPECT_STREQ(e.what(), "Запись со индексом -1 в файле данных не найдена!");
    }
    EXPECT_THROW(Archive.DeleteDrawAt(2), EQuintelaError);
    EXPECT_EQ(Archive.Count(), 2);
}

TEST_F(DrawsArchiveTest, AddAndEditSaveAtOnce) {
    Fill(2);
    TDrawRec added = Archive.NewDrawTemplate();
    // The template takes the number after the newest draw: 2 draws give 3.
    EXPECT_EQ(added.Number, 3);
    added = ParseDrawDialogText(added.Number, "1;2;3;4;5;6;6", {2024, 3, 1});
    added.Reserved[0] = 7;  // whatever comes in, the file gets zeros
    Archive.AddDraw(added);
    EXPECT_EQ(Archive.Count(), 3);
    // The reserved byte set to 7 is stored as zero.
    EXPECT_EQ(Archive.At(2).Reserved[0], 0);
    // Row 2 of three draws is the oldest draw, archive index 0. The number given in the edit
    // replaces its old number, and the file is re-saved at once.
    Archive.EditDrawOfRow(2, ParseDrawDialogText(99, "50;49;48;47;46;12;11", {2004, 2, 13}));
    EXPECT_EQ(Archive.At(0).Number, 99);
    EXPECT_EQ(ReadFileBytes(File), RecordBytes(Archive.Draws()));
}

TEST(DrawDialog, ValidationTable) {
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"1;2;3;4;5;6;6", true},      {"16,29;32,36;41,7;9", true},
        {" 50 ; 1;2;3;4;12;1", true}, {"1;2;3;4;4;6;7", false},
        {"1;2;3;4;51;6;7", false},    {"1;2;3;4;5;6", false},
        {"1;2;3;4;5;6;7;8", false},   {"0;2;3;4;5;6;7", false},
        {"1;2;3;4;5;13;7", false},    {"1;2;3;4;5;0;7", false},
        {"1;2;x;4;5;6;7", false},     {"1;;2;3;4;5;6;7", false},
        {"1 2 3 4 5 6 7", false},     {"", false},
    };
    for (const auto& c : cases) {
        if (c.Valid) {
            EXPECT_NO_THROW(ParseDrawDialogText(1, c.Text, {2004, 2, 13})) << c.Text;
        } else {
            try {
                ParseDrawDialogText(1, c.Text, {2004, 2, 13});
                ADD_FAILURE() << "accepted: " << c.Text;
            } catch (const EQuintelaError& e) {
                EXPECT_STREQ(e.what(), "Введена некорректная комбинация!");
            }
        }
    }
}

TEST(DrawDialog, RecordAndPrefill) {
    const TDrawRec d = ParseDrawDialogText(12, "16;29;32;36;41;7;9", {2004, 2, 13});
    EXPECT_EQ(d.Number, 12);
    EXPECT_EQ(CombToText(DrawToComb(d)), "16;29;32;36;41");
    EXPECT_EQ(DrawDateText(d), "13/02/2004");
    // The dialog text lists the five numbers and two extras in stored order.
    EXPECT_EQ(DrawDialogText(d), "16;29;32;36;41;7;9");
    EXPECT_EQ(DrawDialogDate(d), (TDate{2004, 2, 13}));
    TDrawRec undated = d;
    SetDrawDateText(undated, "");
    EXPECT_EQ(DrawDialogDate(undated), std::nullopt);  // the dialog opens on today
}

}  // namespace
}  // namespace quintela
