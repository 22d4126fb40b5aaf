#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "support/atomic_file.h"
#include "support/text_file.h"
#include "test_support.h"

namespace quintela {
namespace {

TEST(TextEncoding, RussianTextRoundTripsThroughWindows1251) {
    const std::string utf8 = "Архив тиражей: №5 «ё»";
    const std::string cp = Utf8ToCp1251(utf8);
    EXPECT_EQ(cp.size(), 21u);  // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(cp[0]), 0xC0);  // А
    EXPECT_EQ(Cp1251ToUtf8(cp), utf8);
}

TEST(TextEncoding, CharactersWithoutSingleByteFormBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD" "b"), "a?b");  // a CJK character
    EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");          // broken UTF-8
}

TEST(TextEncoding, SplitLinesAcceptsEveryLineEnd) {
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(JoinLinesCrLf({"a", "b"}), "a\r\nb\r\n");
}

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile) {
    test::TTempDir dir;
    const auto path = dir / "f.txt";
    WriteFileAtomically(path, "old");
    WriteTextFileLines(path.string(), {"Сценарий", "x"});
    EXPECT_EQ(test::ReadFileBytes(path), "\xD1\xF6\xE5\xED\xE0\xF0\xE8\xE9\r\nx\r\n");
    EXPECT_EQ(ReadTextFileLines(path.string()), (std::vector<std::string>{"Сценарий", "x"}));
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, FailedWriteLeavesTargetAndNoTemporaryFile) {
    test::TTempDir dir;
    // The rename over a non-empty folder fails: nothing may change and no temporary stays.
    const auto target = dir / "busy";
    std::filesystem::create_directory(target);
    test::WriteFileBytes(target / "inside", "precious");
    EXPECT_THROW(WriteFileAtomically(target, "new"), EQuintelaError);
    EXPECT_EQ(test::ReadFileBytes(target / "inside"), "precious");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, MissingFileReadFailsWithSystemText) {
    test::TTempDir dir;
    try {
        ReadWholeFile(dir / "none");
        FAIL();
    } catch (const EQuintelaError& e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
}

}  // namespace
}  // namespace quintela
