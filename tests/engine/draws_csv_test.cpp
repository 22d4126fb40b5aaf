/*
 * Tests the semicolon-separated text layer of the draws archive. It covers the quoting rules of
 * SplitDelimitedText, converting one line to and from a TDrawRec, and ImportDrawsCsv and
 * ExportDrawsCsv over a real archive file. Import adds only lines that parse, counts each skipped
 * line by reason in TCsvImportResult, reports the skips once through the port and then saves. The
 * fixture matches the archive tests, so errors, messages, statuses and the busy count can be
 * checked.
 */
#include "archive/draws_csv.h"

#include <gtest/gtest.h>

#include <cstring>

#include "archive/draws_archive.h"
#include "core/dates.h"
#include "core/errors.h"
#include "failing_writes.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela {
namespace {

using Fields = std::vector<std::string>;

TEST(DelimitedText, SplittingRules) {
    const struct {
        const char* Line;
        Fields Expected;
    } cases[] = {
        {"1;\"13/02/2004\";16", {"1", "13/02/2004", "16"}},
        {"a;;b", {"a", "", "b"}},
        {"a;b;", {"a", "b", ""}},
        {"a;b; ", {"a", "b"}},
        {"  \ta; b", {"a", "b"}},
        {"13/02/2004 20:45;x", {"13/02/2004", "20:45", "x"}},
        {"\"13/02/2004 20:45\";x", {"13/02/2004 20:45", "x"}},
        {"\"say \"\"hi\"\"\";2", {"say \"hi\"", "2"}},
        {"\"open;to the end", {"open;to the end"}},
        {"\"ab\"cd;e", {"ab", "cd", "e"}},
        {";", {"", ""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitDelimitedText(c.Line), c.Expected) << c.Line;
}

TEST(DrawsCsvLine, WrittenAndReadForms) {
    const auto quoted = CsvLineToDraw("1;\"13/02/2004\";16;29;32;36;41;7;9", 50);
    const auto unquoted = CsvLineToDraw("1;13/02/2004;16;29;32;36;41;7;9", 50);
    ASSERT_TRUE(quoted && unquoted);
    // Quoted and unquoted dates produce identical bytes for the whole record, while export always
    // writes the date quoted.
    EXPECT_EQ(std::memcmp(&*quoted, &*unquoted, sizeof(TDrawRec)), 0);
    EXPECT_EQ(quoted->Number, 1);
    EXPECT_EQ(DrawDateText(*quoted), "13/02/2004");
    EXPECT_EQ(quoted->Nums[4], 41);
    EXPECT_EQ(quoted->Extras[1], 9);
    EXPECT_EQ(DrawToCsvLine(*quoted), "1;\"13/02/2004\";16;29;32;36;41;7;9");

    // Eight fields mean the line has no number, so the number passed by the caller (101) is used.
    const auto noNumber = CsvLineToDraw("\"13/02/2004\";16;29;32;36;41;7;9", 101);
    ASSERT_TRUE(noNumber);
    EXPECT_EQ(noNumber->Number, 101);

    // A time inside the quotes is dropped and only the date is kept.
    const auto withTime = CsvLineToDraw("1;\"13/02/2004 20:45\";16;29;32;36;41;7;9", 0);
    ASSERT_TRUE(withTime);
    EXPECT_EQ(DrawDateText(*withTime), "13/02/2004");

    // Rejected lines: an unquoted time and a trailing ';' each give ten fields, then three fields,
    // eleven fields, and 999, which does not fit a byte.
    for (const char* bad : {"1;13/02/2004 20:45;16;29;32;36;41;7;9", "1;\"13/02/2004\";16;29;32;36;41;7;9;",
                            "1;2;3", "1;\"d\";16;29;32;36;41;7;9;1;1", "1;\"d\";16;29;32;36;999;7;9"})
        EXPECT_FALSE(CsvLineToDraw(bad, 1)) << bad;

    // Field contents are not range-checked here: "x" and "a" read as 0, 60 is kept, and an empty
    // date gives DateLen 0. Export writes the values back as parsed.
    const auto odd = CsvLineToDraw("x;\"\";a;0;60;4;5;13;0", 1);  // not range-tested
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->Number, 0);
    EXPECT_EQ(odd->Nums[0], 0);
    EXPECT_EQ(odd->Nums[2], 60);
    EXPECT_EQ(odd->DateLen, 0);
    EXPECT_EQ(DrawToCsvLine(*odd), "0;\"\";0;0;60;4;5;13;0");
}

class DrawsCsvTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    test::TRecordingPort Recorder;
    IUserPort* Port = &Recorder;
    TBusyCounter Busy{Port};
    TDrawsArchive Archive{Dir / "Quintela_5r50.ldr", Busy, Port};
};

TEST_F(DrawsCsvTest, RealArchiveRoundTripsByteForByte) {
    const std::string original = test::ReadFileBytes(test::DrawsHistoryCsv());
    const TCsvImportResult first = ImportDrawsCsv(Archive, test::DrawsHistoryCsv());
    // The history file holds 1996 lines. All of them load and the saved file is 1996·24 bytes with
    // zeroed reserved bytes. Exporting then reproduces the source byte for byte.
    EXPECT_EQ(first.Added, 1996);
    EXPECT_EQ(first.Skipped(), 0);
    EXPECT_TRUE(first.Saved);
    EXPECT_EQ(std::filesystem::file_size(Archive.FilePath()), 1996u * 24u);
    for (const TDrawRec& d : Archive.Draws()) {
        ASSERT_EQ(d.Reserved[0], 0);
        ASSERT_EQ(d.Reserved[1], 0);
    }
    ExportDrawsCsv(Archive, Dir / "out.csv");
    EXPECT_EQ(test::ReadFileBytes(Dir / "out.csv"), original);
    const TCsvImportResult again = ImportDrawsCsv(Archive, Dir / "out.csv");
    // Importing again adds nothing; every line counts as already in the archive.
    EXPECT_EQ(again.Added, 0);
    EXPECT_EQ(again.AlreadyInArchive, 1996);
    EXPECT_EQ(Archive.Count(), 1996);
    EXPECT_EQ(Busy.Value(), 0);
    EXPECT_TRUE(Recorder.Errors.empty());
}

TEST_F(DrawsCsvTest, MalformedLinesAreSkippedAndNumberlessLinesNumbered) {
    // Numbers 1..100 are already taken, so numberless lines get 101 and then 102.
    for (int i = 0; i < 100; ++i) {
        TDrawRec d;
        d.Number = i + 1;
        Archive.AppendDraw(d);
    }
    test::WriteFileBytes(Dir / "in.csv",
                         "\"01/01/2010\";1;2;3;4;5;6;7\r\n"
                         "   \r\n"
                         "50;\"02/01/2010\";1;2;3;4;5;6;7\r\n"     // number already there
                         "0;\"02/01/2010\";1;2;3;4;5;6;7\r\n"      // number 0
                         "abc;\"02/01/2010\";1;2;3;4;5;6;7\r\n"    // not a number
                         "200;\"03/01/2010\";1;2;3;4;5;6;7;\r\n"   // trailing ';': ten fields
                         "201;03/01/2010 20:45;1;2;3;4;5;6;7\r\n"  // unquoted time: ten fields
                         "garbage\r\n"
                         "\"04/01/2010\";8;9;10;11;12;1;2\n"
                         "300;\"05/01/2010\";1;2;3;4;5;6;7\r\n"
                         "300;\"06/01/2010\";1;2;3;4;5;6;7\r\n");  // repeated in the same file
    const TCsvImportResult result = ImportDrawsCsv(Archive, Dir / "in.csv");
    // The blank line is not counted. The three additions are 101, 102 and the first 300; the
    // second 300 counts as already present, like 50. The LF-only line is read like the CRLF ones.
    EXPECT_EQ(result.Added, 3);
    EXPECT_EQ(result.AlreadyInArchive, 2);
    EXPECT_EQ(result.NumberNotPositive, 2);
    EXPECT_EQ(result.WrongFieldCount, 3);
    EXPECT_EQ(result.ValueOutOfRange, 0);
    EXPECT_EQ(result.NumberTooLarge, 0);
    // The skipped lines are told, not dropped in silence.
    ASSERT_EQ(Recorder.Messages.size(), 1u);
    EXPECT_EQ(Recorder.Messages[0].Kind, TMessageKind::Information);
    // Only the nonzero reasons are listed, after the total of seven skipped lines.
    EXPECT_EQ(Recorder.Messages[0].Text,
              "Пропущено строк: 7\r"
              "тираж с таким номером уже есть в архиве: 2\r"
              "число полей не 8 и не 9: 3\r"
              "номер тиража не больше 0 или не число: 2");
    ASSERT_EQ(Archive.Count(), 103);
    EXPECT_EQ(Archive.At(100).Number, 101);
    EXPECT_EQ(Archive.At(101).Number, 102);
    EXPECT_EQ(DrawDateText(Archive.At(101)), "04/01/2010");
    EXPECT_EQ(Archive.At(102).Number, 300);
    EXPECT_EQ(DrawDateText(Archive.At(102)), "05/01/2010");
    EXPECT_EQ(Archive.StatusPanels()[0], "Архив тиражей: 103");  // the save refreshed the list
}

TEST_F(DrawsCsvTest, ByteOrderMarkIsSkipped) {
    // A UTF-8 byte order mark before the first line is skipped, so that line still reads as number
    // 7. Nothing skipped means no message.
    test::WriteFileBytes(Dir / "bom.csv",
                         "\xEF\xBB\xBF"
                         "7;\"13/02/2004\";32;16;29;41;36;9;7\r\n"
                         "8;\"20/02/2004\";1;2;3;4;5;6;7\r\n");
    const TCsvImportResult result = ImportDrawsCsv(Archive, Dir / "bom.csv");
    EXPECT_EQ(result.Added, 2);
    EXPECT_EQ(result.Skipped(), 0);
    ASSERT_EQ(Archive.Count(), 2);
    EXPECT_EQ(Archive.At(0).Number, 7);
    EXPECT_EQ(DrawDateText(Archive.At(0)), "13/02/2004");
    EXPECT_TRUE(Recorder.Messages.empty());
}

TEST_F(DrawsCsvTest, NumbersThatCannotBeFollowedAreRefused) {
    // 2147483646 is the largest number accepted and the next is refused as too large. A tenth
    // field counts as the wrong field count, and 300 among the numbers is out of range.
    test::WriteFileBytes(Dir / "big.csv",
                         "2147483646;\"01/01/2010\";1;2;3;4;5;6;7\r\n"
                         "2147483647;\"02/01/2010\";1;2;3;4;5;6;7\r\n"
                         "1;\"03/01/2010\";1;2;3;4;5;6;7;300\r\n"
                         "2;\"03/01/2010\";1;2;3;4;300;6;7\r\n");
    const TCsvImportResult result = ImportDrawsCsv(Archive, Dir / "big.csv");
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.NumberTooLarge, 1);
    EXPECT_EQ(result.WrongFieldCount, 1);
    EXPECT_EQ(result.ValueOutOfRange, 1);
    EXPECT_NE(ImportSkipReport(result).find("номер тиража больше 2147483646: 1"), std::string::npos);
    ASSERT_EQ(Archive.Count(), 1);
    EXPECT_EQ(Archive.StatusPanels()[1], "Следующий тираж: 2147483647");
    // The newest number is the largest kept: no draw can be added after it.
    EXPECT_THROW(Archive.NewDrawTemplate(), EQuintelaError);
}

TEST_F(DrawsCsvTest, CountIsOnlyGoodWhenTheSaveWorked) {
    test::WriteFileBytes(Dir / "in.csv", "1;\"01/01/2010\";1;2;3;4;5;6;7\r\n");
    TCsvImportResult result;
    {
        test::TFailingWrites failing;
        // The save fails, so Saved is false, yet the parsed draw stays in memory. The error is
        // shown and no archive file is created.
        result = ImportDrawsCsv(Archive, Dir / "in.csv");
    }
    EXPECT_FALSE(result.Saved);
    EXPECT_EQ(Archive.Count(), 1);  // kept in memory for the next save
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка записи в файл тиражей!", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(Archive.FilePath()));
}

TEST_F(DrawsCsvTest, UnreadableFileAddsNothing) {
    // A missing source file throws before anything is added. The busy count returns to zero and
    // the import status, which names the path, is cleared afterwards.
    EXPECT_THROW(ImportDrawsCsv(Archive, Dir / "missing.csv"), EQuintelaError);
    EXPECT_EQ(Archive.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(Archive.FilePath()));
    EXPECT_EQ(Busy.Value(), 0);
    EXPECT_EQ(Recorder.Statuses.back(), "");
    EXPECT_EQ(Recorder.Statuses.front(),
              "Импорт тиражей из файла \"" + (Dir / "missing.csv").string() + "\"...");
}

}  // namespace
}  // namespace quintela
