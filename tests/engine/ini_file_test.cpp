#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "test_support.h"

namespace quintela {
namespace {

TEST(IniFile, UnknownSectionsKeysAndCommentsSurviveARewrite) {
    test::TTempDir dir;
    const auto path = dir / "a.ini";
    // Windows-1251 on disk: "Привет" is C0-range bytes.
    test::WriteFileBytes(path,
                         "; leading comment\r\n"
                         "[GLOBAL]\r\n"
                         "MatrixCols=7\r\n"
                         "Unknown=\xcf\xf0\xe8\xe2\xe5\xf2\r\n"
                         "\r\n"
                         "[Other]\r\n"
                         "x = 1 \r\n"
                         "free text line\r\n");
    TIniFile ini(path);
    ini.Load();
    EXPECT_EQ(ini.ReadInt("global", "matrixcols", 0), 7);
    EXPECT_EQ(ini.ReadString("GLOBAL", "Unknown", ""), "Привет");
    EXPECT_EQ(ini.ReadString("Other", "x", ""), "1");
    ini.WriteInt("GLOBAL", "MatrixCols", 9);
    ini.WriteString("GLOBAL", "ChannelSize", "4");
    ini.WriteBool("New", "Flag", true);
    ini.Save();
    EXPECT_EQ(test::ReadFileBytes(path),
              "; leading comment\r\n"
              "[GLOBAL]\r\n"
              "MatrixCols=9\r\n"
              "Unknown=\xcf\xf0\xe8\xe2\xe5\xf2\r\n"
              "ChannelSize=4\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "free text line\r\n"
              "[New]\r\n"
              "Flag=1\r\n");
}

TEST(IniFile, TypedReadsAndDefaults) {
    TIniFile ini;
    ini.FromText("[S]\nInt=-12\nBad=12a\nBool=2\nZero=0\nComma=1,5\nDot=-0.25\nInf=inf\nEmpty=\n");
    EXPECT_EQ(ini.ReadInt("S", "Int", 0), -12);
    EXPECT_EQ(ini.ReadInt("S", "Bad", 5), 5);
    EXPECT_EQ(ini.ReadInt("S", "Missing", 3), 3);
    EXPECT_EQ(ini.ReadInt("Nope", "Int", 3), 3);
    EXPECT_TRUE(ini.ReadBool("S", "Bool", false));
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Comma", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Dot", 0), -0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Inf", 7), 7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Empty", 7), 7);
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    EXPECT_TRUE(ini.HasKey("s", "empty"));

    ini.WriteFloat("S", "F", 0.1);
    EXPECT_EQ(ini.ReadString("S", "F", ""), "0.1");
    ini.WriteFloat("S", "F", 1234.5678);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 0), 1234.5678);
    ini.DeleteKey("S", "Int");
    EXPECT_FALSE(ini.HasKey("S", "Int"));
    EXPECT_EQ(ini.SectionKeys("S").front(), "Bad");
    ini.EraseSection("s");
    EXPECT_TRUE(ini.Sections().empty());
}

TEST(IniFile, MissingFileIsEmptyAndAFolderIsUnreadable) {
    test::TTempDir dir;
    TIniFile missing(dir / "none.ini");
    EXPECT_NO_THROW(missing.Load());
    EXPECT_TRUE(missing.Sections().empty());
    std::filesystem::create_directory(dir / "folder.ini");
    TIniFile folder(dir / "folder.ini");
    EXPECT_THROW(folder.Load(), EQuintelaError);
}

}  // namespace
}  // namespace quintela
