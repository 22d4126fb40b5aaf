/*
 * Tests the draw-archive commands import-csv, export-csv, draws and status against a fresh data
 * folder. An import writes the archive to Quintela_5r50.ldr as a plain array of TDrawRec records
 * and also creates Quintela_5r50.lsk. While another handle holds that lock file open, every
 * command is refused. The cases cover a byte-exact round trip of the real history, listing and
 * status with offsets, and usage errors, which give code 2 and usage text. Code 1 covers the run
 * failures: a locked folder, a damaged archive, failing writes and an unreadable CSV. Stdout stays
 * empty or shows no count whenever nothing was saved.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli_fixture.h"
#include "core/records.h"
#include "engine/failing_writes.h"
#include "settings/stakes_file_handle.h"
#include "test_support.h"

namespace quintela::cli {
namespace {

using cli_test::TCliTest;
using cli_test::TRun;

class CliDrawsTest : public TCliTest {
  protected:
    // Helper that writes the CSV and imports it. The import must succeed, since later checks rely
    // on its draws.
    void ImportLines(const std::string& csv) {
        test::WriteFileBytes(Dir / "in.csv", csv);
        ASSERT_EQ(Run({"import-csv", (Dir / "in.csv").string()}).Code, 0);
    }
};

TEST_F(CliDrawsTest, ImportExportRoundTripOfTheRealArchive) {
    const TRun first = Run({"import-csv", test::DrawsHistoryCsv().string()});
    EXPECT_EQ(first.Code, 0) << first.Err;
    // The output is the count of draws added by this import.
    EXPECT_EQ(first.Out, "1996\n");
    // The file has no header: its size is exactly 1996 records.
    EXPECT_EQ(std::filesystem::file_size(Dir / "Quintela_5r50.ldr"), 1996u * sizeof(TDrawRec));
    EXPECT_TRUE(std::filesystem::exists(Dir / "Quintela_5r50.lsk"));

    const TRun again = Run({"import-csv", test::DrawsHistoryCsv().string()});
    EXPECT_EQ(again.Code, 0);
    // Every draw number already exists, so the second import adds 0.
    EXPECT_EQ(again.Out, "0\n");

    const auto exported = Dir / "out.csv";
    const TRun out = Run({"export-csv", exported.string()});
    EXPECT_EQ(out.Code, 0) << out.Err;
    EXPECT_EQ(out.Out, "");
    // The export must match the source byte for byte, quoting and CRLF included.
    EXPECT_EQ(test::ReadFileBytes(exported), test::ReadFileBytes(test::DrawsHistoryCsv()));
}

TEST_F(CliDrawsTest, DrawsAndStatus) {
    // The third draw has an empty date, which is still imported.
    ImportLines(
        "1;\"13/02/2004\";32;16;29;41;36;9;7\r\n"
        "2;\"20/02/2004\";13;50;47;7;39;2;5\r\n"
        "3;\"\";37;19;18;14;31;5;4\r\n");
    const TRun draws = Run({"draws"});
    EXPECT_EQ(draws.Code, 0);
    // Newest first. S is the sum of the five numbers, e.g. 37+19+18+14+31 = 119. An empty date
    // gives an empty last cell.
    EXPECT_EQ(draws.Out,
              "Тираж\t1\t2\t3\t4\t5\tE1\tE2\tS\tДата тиража\n"
              "3\t37\t19\t18\t14\t31\t5\t4\t119\t\n"
              "2\t13\t50\t47\t7\t39\t2\t5\t156\t20/02/2004\n"
              "1\t32\t16\t29\t41\t36\t9\t7\t154\t13/02/2004\n");
    // --sorted orders only the five numbers of each row, leaving the extras as drawn. --offset 1
    // skips the newest draw.
    const TRun sorted = Run({"draws", "--sorted", "--offset", "1"});
    EXPECT_EQ(sorted.Out,
              "Тираж\t1\t2\t3\t4\t5\tE1\tE2\tS\tДата тиража\n"
              "2\t7\t13\t39\t47\t50\t2\t5\t156\t20/02/2004\n"
              "1\t16\t29\t32\t36\t41\t9\t7\t154\t13/02/2004\n");

    // With offset 0 the next draw is count + 1 = 4, followed by an empty line.
    EXPECT_EQ(Run({"status"}).Out, "Архив тиражей: 3\nСледующий тираж: 4\n\n");
    // Offset 1 treats draw 3 as the next one and prints its numbers in drawn order. Offset 5
    // reaches past the archive and gives -1.
    EXPECT_EQ(Run({"status", "--offset", "1"}).Out, "Архив тиражей: 3\nСледующий тираж: 3\n37;19;18;14;31\n");
    EXPECT_EQ(Run({"status", "--offset", "5"}).Out, "Архив тиражей: 3\nСледующий тираж: -1\n\n");
}

TEST_F(CliDrawsTest, EmptyFolder) {
    EXPECT_EQ(Run({"status"}).Out, "Архив тиражей: 0\nСледующий тираж: 1\n\n");
    EXPECT_EQ(Run({"draws"}).Out, "Тираж\t1\t2\t3\t4\t5\tE1\tE2\tS\tДата тиража\n");
}

TEST_F(CliDrawsTest, WrongCalls) {
    // Missing or extra arguments, a negative or non-numeric offset, and --offset with no value are
    // all usage errors.
    for (const auto& args : std::vector<std::vector<std::string>>{{"import-csv"},
                                                                  {"export-csv", "a", "b"},
                                                                  {"draws", "--offset", "-1"},
                                                                  {"draws", "--offset", "x"},
                                                                  {"status", "extra"},
                                                                  {"draws", "--offset"}}) {
        const TRun r = Run(args);
        EXPECT_EQ(r.Code, 2) << args.front();
        EXPECT_NE(r.Err.find("usage"), std::string::npos);
    }
}

TEST_F(CliDrawsTest, SecondCopyInTheSameFolderIsRefused) {
    TStakesFileHandle running;  // as a running window would hold it
    // Holding the lock file open is enough to make every command below refuse to run.
    running.Open(Dir / "Quintela_5r50.lsk");
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"status"},
                                               {"draws"},
                                               {"import-csv", test::DrawsHistoryCsv().string()},
                                               {"export-csv", "x.csv"}}) {
        const TRun r = Run(args);
        // The refusal comes before any output, so stdout is empty.
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Out, "");
        // The real cause comes first, then the usual guesses.
        EXPECT_EQ(r.Err.rfind("Невозможно получить монопольный доступ к файлам данных!\n\nПричина: файл \"" +
                                  (Dir / "Quintela_5r50.lsk").string() + "\" занят другой копией программы",
                              0),
                  0u)
            << r.Err;
        EXPECT_NE(r.Err.find("Возможные причины"), std::string::npos);
        EXPECT_NE(r.Err.find("Программа будет закрыта!"), std::string::npos);
    }
    // The refused import created no archive.
    EXPECT_FALSE(std::filesystem::exists(Dir / "Quintela_5r50.ldr"));
}

TEST_F(CliDrawsTest, PartialDrawsFileIsShownAndNeverWrittenBackShortened) {
    ImportLines("1;\"13/02/2004\";32;16;29;41;36;9;7\r\n");
    // One extra byte leaves the file length off a multiple of the record size.
    const std::string damaged = test::ReadFileBytes(Dir / "Quintela_5r50.ldr") + "x";
    test::WriteFileBytes(Dir / "Quintela_5r50.ldr", damaged);

    const TRun status = Run({"status"});
    EXPECT_EQ(status.Code, 1);
    // The one whole record is still shown, yet status exits with 1 and the read error.
    EXPECT_EQ(status.Out, "Архив тиражей: 1\nСледующий тираж: 2\n\n");
    EXPECT_EQ(status.Err.rfind("Ошибка чтения файла тиражей!\n\n", 0), 0u);

    test::WriteFileBytes(Dir / "more.csv", "2;\"20/02/2004\";13;50;47;7;39;2;5\r\n");
    const TRun import = Run({"import-csv", (Dir / "more.csv").string()});
    EXPECT_EQ(import.Code, 1);
    // The import fails and the file stays byte for byte as damaged, so only the readable part
    // never replaces it.
    EXPECT_EQ(test::ReadFileBytes(Dir / "Quintela_5r50.ldr"), damaged);
}

TEST_F(CliDrawsTest, SkippedLinesAreCountedByReason) {
    // The file opens with a UTF-8 byte order mark, and the first line is still imported.
    test::WriteFileBytes(Dir / "in.csv",
                         "\xEF\xBB\xBF"
                         "1;\"13/02/2004\";32;16;29;41;36;9;7\r\n"
                         "2147483647;\"20/02/2004\";13;50;47;7;39;2;5\r\n"
                         "x;y\r\n"
                         "1;\"13/02/2004\";32;16;29;41;36;9;7\r\n");
    const TRun r = Run({"import-csv", (Dir / "in.csv").string()});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out, "1\n");
    // The total comes first, then one line per reason. 2147483647 is over the limit, "x;y" has two
    // fields, and the last line repeats draw 1.
    EXPECT_EQ(r.Err,
              "Пропущено строк: 3\n"
              "тираж с таким номером уже есть в архиве: 1\n"
              "число полей не 8 и не 9: 1\n"
              "номер тиража больше 2147483646: 1\n");
    EXPECT_EQ(Run({"status"}).Out, "Архив тиражей: 1\nСледующий тираж: 2\n\n");
}

TEST_F(CliDrawsTest, NoCountIsPrintedForDrawsThatWereNotSaved) {
    test::WriteFileBytes(Dir / "in.csv", "1;\"13/02/2004\";32;16;29;41;36;9;7\r\n");
    // r lives outside the block so it survives it. Writes fail only while failing exists, so the
    // status call after it works normally.
    TRun r;
    {
        test::TFailingWrites failing;
        r = Run({"import-csv", (Dir / "in.csv").string()});
    }
    EXPECT_EQ(r.Code, 1);
    // Nothing was saved, so no count is printed, and status confirms the archive is still empty.
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind("Ошибка записи в файл тиражей!\n\n", 0), 0u) << r.Err;
    EXPECT_EQ(Run({"status"}).Out, "Архив тиражей: 0\nСледующий тираж: 1\n\n");
}

TEST_F(CliDrawsTest, UnreadableCsvFails) {
    const TRun r = Run({"import-csv", (Dir / "missing.csv").string()});
    EXPECT_EQ(r.Code, 1);
    // A missing input file is a failure with a message, and no archive file is created.
    EXPECT_FALSE(r.Err.empty());
    EXPECT_FALSE(std::filesystem::exists(Dir / "Quintela_5r50.ldr"));
}

}  // namespace
}  // namespace quintela::cli
