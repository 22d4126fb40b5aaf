// Inputs the fuzz targets (tests/fuzz) found mishandled, kept as ordinary tests; the raw
// inputs also replay from tests/fuzz/corpus.
#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "test_support.h"

namespace quintela {
namespace {

// A header that names no section ("[]", "[ ]") once lost its line on a rewrite and its
// keys moved into the section before it. At the top of a file, the next line then began
// the file; when that line started with the bytes of a UTF-8 byte-order mark ("п»ї" in
// Windows-1251), the rewritten file was read back as UTF-8.
TEST(FuzzRegressions, IniHeaderWithoutNameSurvivesARewriteByteForByte) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"at the top, before a mark-like line", "[]\r\n\xEF\xBB\xBFOBA\r\nChannelSize=99\r\n[STAKES]\r\nCost=2\r\n"},
        {"between two sections", "[A]\r\nx=1\r\n[ ]\r\ny=2\r\n[B]\r\nz=3\r\n"},
        {"at the end", "[A]\r\nx=1\r\n[]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempDir dir;
        test::WriteFileBytes(dir / "in.ini", c.bytes);
        TIniFile read(dir / "in.ini");
        read.Load();
        TIniFile written(dir / "out.ini");
        written.FromText(read.ToText());
        written.Save();
        EXPECT_EQ(test::ReadFileBytes(dir / "out.ini"), c.bytes);
    }
}

TEST(FuzzRegressions, KeysAfterAHeaderWithoutNameBelongToTheSectionBefore) {
    TIniFile ini;
    ini.FromText("[A]\r\nx=1\r\n[]\r\ny=2\r\n");
    EXPECT_EQ(ini.Sections(), std::vector<std::string>{"A"});
    EXPECT_EQ(ini.ReadString("A", "y", ""), "2");
}

}  // namespace
}  // namespace quintela
