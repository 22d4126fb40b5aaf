/*
 * Tests the file and clipboard forms of the combination list, and two lookups. Saving writes one
 * line per entry, and opening parses each line with ParseCombsFileLine and skips lines that fail.
 * A successful open or paste replaces the list and clears undo and history. A failed read or paste
 * leaves the list and history as they were. The lookups list archive draws holding a combination
 * and count the distinct numbers of the list.
 */
#include <gtest/gtest.h>

#include "combs/comb_clipboard.h"
#include "combs/comb_file.h"
#include "combs/comb_generate.h"
#include "combs/comb_lookups.h"
#include "combs_fixture.h"
#include "core/text_forms.h"
#include "test_support.h"

namespace quintela {
namespace {

using test::Comb;
using test::Draw;
using test::TCombsFixture;

// A small list loaded before an open or paste, so the test can see whether it survives a failure.
const std::vector<TCombRec> Previous = {Comb(9, 8, 7, 6, 5), Comb(1, 2, 3, 4, 5)};

TEST(CombsFile, SavedFullListOpensAsTheSameList) {
    test::TTempDir dir;
    TCombsFixture f;
    ASSERT_TRUE(GenerateCombs(f.Store, false, {0, ""}));
    // A reordered entry and an out-of-range entry are added, so the round trip must keep both
    // order and odd values.
    f.Store.AppendComb(Comb(3, 2, 1, 5, 4));
    f.Store.AppendComb(Comb(0, 0, 0, 0, 99));
    const auto saved = f.List();
    ASSERT_TRUE(SaveCombsFile(f.Store, dir / "all.lcv"));

    f.SetList(Previous);
    // A history row is added so the test can see that opening clears it.
    f.Store.AddHistory(true, "x", "1");
    ASSERT_TRUE(OpenCombsFile(f.Store, dir / "all.lcv"));
    EXPECT_EQ(f.List(), saved);
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_TRUE(f.Store.History().empty());
    EXPECT_TRUE(f.Port.Errors.empty());
}

TEST(CombsFile, WrittenFormIsOneSemicolonLinePerEntry) {
    test::TTempDir dir;
    TCombsFixture f;
    f.SetList({Comb(3, 17, 22, 40, 50), Comb(5, 4, 3, 2, 1)});
    ASSERT_TRUE(WriteCombsFile(f.Store, dir / "a.lcv"));
    // Entries are written in stored order, not sorted, separated by semicolons and ended with
    // CRLF; an empty list writes nothing.
    EXPECT_EQ(test::ReadFileBytes(dir / "a.lcv"), "3;17;22;40;50\r\n5;4;3;2;1\r\n");
    f.SetList({});
    ASSERT_TRUE(WriteCombsFile(f.Store, dir / "a.lcv"));
    EXPECT_EQ(test::ReadFileBytes(dir / "a.lcv"), "");
}

struct TLineCase {
    const char* Line;
    std::optional<TCombRec> Comb;
};

class CombsFileLines : public ::testing::TestWithParam<TLineCase> {};

TEST_P(CombsFileLines, LineCountsOnlyWithExactlyFiveWords) {
    // Each line parses to the given combination, or to nullopt when it does not have exactly five
    // fields.
    EXPECT_EQ(ParseCombsFileLine(GetParam().Line), GetParam().Comb);
}

// Fields split at ';' or ',', even mixed, and blanks around a field are ignored. A field that is
// not a number, is empty or is 300 reads as 0. A trailing separator makes six fields, and spaces
// alone do not separate.
INSTANTIATE_TEST_SUITE_P(Table, CombsFileLines,
                         ::testing::Values(TLineCase{"1;2;3;4;5", Comb(1, 2, 3, 4, 5)},
                                           TLineCase{"6,7,8,9,10", Comb(6, 7, 8, 9, 10)},
                                           TLineCase{"3;2;1;5;4", Comb(3, 2, 1, 5, 4)},
                                           TLineCase{"0;0;0;0;99", Comb(0, 0, 0, 0, 99)},
                                           TLineCase{" 7 ; x ;1,2;\t3", Comb(7, 0, 1, 2, 3)},
                                           TLineCase{"300;1;2;3;4", Comb(0, 1, 2, 3, 4)},
                                           TLineCase{"1;;2;3;4", Comb(1, 0, 2, 3, 4)},
                                           TLineCase{"", std::nullopt}, TLineCase{"1;2;3", std::nullopt},
                                           TLineCase{"1;2;3;4;5;", std::nullopt},
                                           TLineCase{"1 2 3 4 5", std::nullopt}));

TEST(CombsFile, OpenSkipsLinesThatAreNotCombinations) {
    test::TTempDir dir;
    // Two valid lines, a blank line and a three-field line; only the two valid ones are loaded.
    test::WriteFileBytes(dir / "mixed.lcv", "1;2;3;4;5\r\n\r\n6,7,8,9,10\r\n1;2;3\r\n");
    TCombsFixture f;
    ASSERT_TRUE(OpenCombsFile(f.Store, dir / "mixed.lcv"));
    EXPECT_EQ(f.List(), (std::vector<TCombRec>{Comb(1, 2, 3, 4, 5), Comb(6, 7, 8, 9, 10)}));
}

TEST(CombsFile, UnreadableFileKeepsThePreviousList) {
    test::TTempDir dir;
    TCombsFixture f;
    f.SetList(Previous);
    EXPECT_FALSE(OpenCombsFile(f.Store, dir / "missing.lcv"));
    EXPECT_EQ(f.List(), Previous);
    EXPECT_FALSE(f.Store.CanUndo());
    ASSERT_EQ(f.Port.Errors.size(), 1u);
    // The error starts with the file's name and two CRs, and has further text after them.
    EXPECT_EQ(
        f.Port.Errors[0].rfind("Ошибка чтения файла \"" + (dir / "missing.lcv").string() + "\"!\r\r", 0), 0u);
    EXPECT_GT(f.Port.Errors[0].size(),
              ("Ошибка чтения файла \"" + (dir / "missing.lcv").string() + "\"!\r\r").size());
    EXPECT_EQ(f.Busy.Value(), 0);
    // The status text is cleared and the busy counter is back to zero after the failure.
    EXPECT_EQ(f.Port.Statuses.back(), "");
}

TEST(CombsFile, FailedWriteIsReportedAndLeavesTheOldFile) {
    test::TTempDir dir;
    TCombsFixture f;
    f.SetList(Previous);
    // The folder does not exist, so the write fails and nothing else changes.
    EXPECT_FALSE(WriteCombsFile(f.Store, dir / "no-folder" / "a.lcv"));
    ASSERT_EQ(f.Port.Errors.size(), 1u);
    EXPECT_EQ(f.Port.Errors[0].rfind("Ошибка записи в файл \"", 0), 0u);
    EXPECT_EQ(f.List(), Previous);
}

TEST(CombsClipboard, CopiedRowsPasteBackAsTheSameCombinations) {
    TCombsFixture f;
    f.SetList({Comb(10, 20, 30, 40, 50), Comb(7, 7, 7, 7, 7), Comb(1, 2, 3, 4, 5)});
    const std::vector<size_t> rows = {2, 0};
    // Rows are given as 2, 0 but copied in list order, as two-digit numbers separated by spaces
    // and ended with CRLF. Row 1 is not copied.
    const std::string text = CopyCombsText(f.Store, rows);
    EXPECT_EQ(text, "10 20 30 40 50\r\n01 02 03 04 05\r\n");
    EXPECT_EQ(CopyCombsText(f.Store, {}), "");

    f.Store.AddHistory(true, "x", "1");
    // Pasting replaces the whole list and drops both undo and history.
    ASSERT_TRUE(PasteCombsText(f.Store, text));
    EXPECT_EQ(f.List(), (std::vector<TCombRec>{Comb(10, 20, 30, 40, 50), Comb(1, 2, 3, 4, 5)}));
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_TRUE(f.Store.History().empty());
}

TEST(CombsClipboard, BadLineStopsThePasteAndRestoresTheList) {
    TCombsFixture f;
    f.SetList(Previous);
    f.Store.AddHistory(true, "x", "1");
    // The blank second line fails the whole paste, although the lines around it are valid, and the
    // error quotes the empty line.
    EXPECT_FALSE(PasteCombsText(f.Store, "01 02 03 04 05\r\n\r\n10 20 30 40 50\r\n"));
    EXPECT_EQ(f.List(), Previous);
    EXPECT_EQ(f.Port.Errors, (std::vector<std::string>{"Некорректная комбинация: \"\"!"}));
    EXPECT_FALSE(f.Store.CanUndo());
    EXPECT_EQ(f.Store.History().size(), 1u);

    EXPECT_FALSE(PasteCombsText(f.Store, "1 2 3 4"));
    EXPECT_EQ(f.Port.Errors.back(), "Некорректная комбинация: \"1 2 3 4\"!");
    EXPECT_EQ(f.List(), Previous);

    // Empty text fails without adding an error, so the error count stays at 2.
    EXPECT_FALSE(PasteCombsText(f.Store, ""));
    EXPECT_EQ(f.List(), Previous);
    EXPECT_EQ(f.Port.Errors.size(), 2u);
    EXPECT_EQ(f.Busy.Value(), 0);
}

TEST(CombsLookups, ArchiveSearchListsTheNewest26DrawsOfTheCombination) {
    TDrawsArray draws;
    for (int i = 1; i <= 40; ++i)
        draws.push_back(i % 4 == 0 ? Draw(i, 1, 2, 3, 4, 6) : Draw(i, 5 - i % 2, 1, 2, 3, 4 + i % 2));
    // Draws 1..40: every one not divisible by 4 (30 draws) holds 1, 2, 3, 4, 5 in some order.
    const auto lines = FindCombInDraws(draws, Comb(5, 4, 3, 2, 1));
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines.front(), DrawToText(draws[38]));
    EXPECT_EQ(lines.back(), DrawToText(draws[5]));

    TCombsFixture f;
    // The ten multiples of 4 hold 1, 2, 3, 4, 6. They are listed newest first after a header, one
    // per CR-separated line.
    const std::string found = CombsFindInDraws(f.Store, draws, Comb(6, 4, 3, 2, 1));
    EXPECT_EQ(found, "Выделенная комбинация найдена в следующих тиражах:\r\r" + DrawToText(draws[39]) + "\r" +
                         DrawToText(draws[35]) + "\r" + DrawToText(draws[31]) + "\r" + DrawToText(draws[27]) +
                         "\r" + DrawToText(draws[23]) + "\r" + DrawToText(draws[19]) + "\r" +
                         DrawToText(draws[15]) + "\r" + DrawToText(draws[11]) + "\r" + DrawToText(draws[7]) +
                         "\r" + DrawToText(draws[3]));
    EXPECT_EQ(CombsFindInDraws(f.Store, draws, Comb(1, 2, 3, 4, 7)),
              "Выделенная комбинация не найдена архиве тиражей!");
    // Each lookup also shows its text as an info message, found or not.
    EXPECT_EQ(f.Port.Infos.size(), 2u);
}

TEST(CombsLookups, DistinctNumbersOfTheList) {
    TCombsFixture f;
    EXPECT_EQ(CombsCheckNums(f.Store), 0);
    f.SetList({Comb(1, 2, 3, 4, 5), Comb(5, 4, 3, 2, 1), Comb(1, 2, 3, 4, 50)});
    // The three entries hold 1 to 5 and 50, six numbers in all; the full list then holds all 50.
    EXPECT_EQ(CombsCheckNums(f.Store), 6);
    ASSERT_TRUE(GenerateCombs(f.Store, false, {0, ""}));
    EXPECT_EQ(CombsCheckNums(f.Store), 50);
    EXPECT_EQ(f.Port.Infos.back(), "В текущем списке комбинаций содержится 50 уникальных номеров");
}

}  // namespace
}  // namespace quintela
