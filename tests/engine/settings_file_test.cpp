/*
 * These tests cover TSettingsFile loading defaults, reading, range-limiting and saving the
 * settings ini, and keeping the proxy password in a separate private folder. Each test starts from
 * a fresh temporary folder. Failures are checked through the messages the recording port receives,
 * with the settings in memory left untouched. The busy counter shares that port and must be back
 * at zero after each load or save.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "failing_writes.h"
#include "recording_port.h"
#include "test_support.h"

namespace quintela {
namespace {

// Busy and Settings are built from Port and Dir declared above them, so this member order must
// stay.
class SettingsFileTest : public ::testing::Test {
  protected:
    test::TTempDir Dir;
    test::TRecordingPort Recorder;
    IUserPort* Port = &Recorder;
    TBusyCounter Busy{Port};
    std::filesystem::path Path = Dir / "Quintela_5r50.ini";
    TSettingsFile Settings{Path, Dir / "Quintela_5r50.private", Busy, Port};
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
    EXPECT_TRUE(Settings.LoadSettings());
    EXPECT_TRUE(Recorder.Errors.empty());
    const TConfigData& c = Settings.Config();
    EXPECT_EQ(c.MatrixCols, 5);
    EXPECT_EQ(c.ChannelSize, 5);
    EXPECT_EQ(c.Cost, 0);
    EXPECT_EQ(c.MaxStake, 5);
    EXPECT_TRUE(c.Profits.empty());
    EXPECT_EQ(c.CDL, (TCDLCoefficients{0, -1, 1, false, false}));
    for (uint8_t s : c.Segments) EXPECT_EQ(s, 1);
    EXPECT_EQ(Settings.Shredding(), TShreddingSettings{});
    EXPECT_EQ(Settings.Shredding().Formulas[1].Formula, "(n4+n5)/(n1+n2+n3)");
    EXPECT_EQ(Settings.Generate(), TGenerateSettings{});
    EXPECT_EQ(Recorder.Statuses.front(), "Загрузка файла конфигурации...");
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(SettingsFileTest, ReadsEveryKey) {
    // "2,5" with a comma reads as 25000, a scale of four decimals. 100000.12346 is rounded to
    // 1000001235. Profit_1 has no profit key, so it reads 0. UseAbsValues=-1 reads as false, and
    // Formula1, which is missing, keeps its default.
    test::WriteFileBytes(
        Path,
        "[GLOBAL]\r\nMatrixCols=7\r\nChannelSize=4\r\nMatrixSegments=9x2\r\n"
        "CombsGenerateMode=3\r\nCombsGenerateParameters=1;2;3\r\n"
        "[STAKES]\r\nCost=2,5\r\nMaxStake=8\r\nProfits=2\r\n"
        "Profit_0_Overlap=5\r\nProfit_0_Profit=100000.12346\r\nProfit_1_Overlap=4\r\n"
        "[CDL]\r\nCount=0.5\r\nDeviation=-2\r\nLevel=3\r\nUsePercents=1\r\nUseAbsValues=-1\r\n"
        "[SHREDDING]\r\nFormula2=n1*n2\r\nFormula3Digits=4\r\n");
    ASSERT_TRUE(Settings.LoadSettings());
    const TConfigData& c = Settings.Config();
    EXPECT_EQ(c.MatrixCols, 7);
    EXPECT_EQ(c.ChannelSize, 4);
    EXPECT_EQ(c.Segments[0], 9);
    EXPECT_EQ(c.Segments[1], 1);
    EXPECT_EQ(c.Segments[2], 2);
    EXPECT_EQ(c.Cost, 25000);
    EXPECT_EQ(c.MaxStake, 8);
    EXPECT_EQ(c.Profits, (std::vector<TProfitEntry>{{5, 1000001235}, {4, 0}}));
    EXPECT_EQ(c.CDL, (TCDLCoefficients{0.5, -2, 3, true, false}));
    EXPECT_EQ(Settings.Shredding().Formulas[0].Formula, "(n1+n2+n3)/(n4+n5)");
    EXPECT_EQ(Settings.Shredding().Formulas[1].Formula, "n1*n2");
    EXPECT_EQ(Settings.Shredding().Formulas[2].Digits, 4);
    EXPECT_EQ(Settings.Generate(), (TGenerateSettings{3, "1;2;3"}));
}

TEST_F(SettingsFileTest, OutOfRangeGeometryIsBroughtIntoRange) {
    // MatrixCols 0 is raised to 1 and ChannelSize 900 is lowered to 50.
    test::WriteFileBytes(Path, "[GLOBAL]\r\nMatrixCols=0\r\nChannelSize=900\r\n");
    ASSERT_TRUE(Settings.LoadSettings());
    EXPECT_EQ(Settings.Config().MatrixCols, 1);
    EXPECT_EQ(Settings.Config().ChannelSize, 50);
}

TEST_F(SettingsFileTest, UnreadableFileKeepsDefaultsAndIsNotOverwritten) {
    // A folder at the file's path makes both the read and the write fail, each with its own error.
    // The defaults stay, and the folder is left in place.
    std::filesystem::create_directory(Path);
    EXPECT_FALSE(Settings.LoadSettings());
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка чтения файла конфигурации!\r\r", 0), 0u);
    EXPECT_EQ(Settings.Config(), TConfigData{});
    EXPECT_FALSE(Settings.SaveConfigSettings());
    ASSERT_EQ(Recorder.Errors.size(), 2u);
    EXPECT_EQ(Recorder.Errors[1].rfind("Ошибка записи в файл конфигурации!\r\r", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(Path));
    EXPECT_EQ(Busy.Value(), 0);
}

TEST_F(SettingsFileTest, SavesKeepOtherSectionsAndUnknownKeys) {
    test::WriteFileBytes(Path,
                         "[GLOBAL]\r\nMyOwnKey=keep me\r\n[STAKES]\r\nProfits=8\r\nProfit_7_Overlap=3\r\n"
                         "[PROXY]\r\nProxyServer=proxy.local\r\n[EXTRA]\r\nA=1\r\n");
    ASSERT_TRUE(Settings.LoadSettings());
    Settings.Config().MatrixCols = 10;
    Settings.Config().Segments[49] = 7;
    // Costs are stored at four decimals, so 12345 is written as "1.2345". Likewise, 5000000 is
    // written as "500".
    Settings.Config().Cost = 12345;  // 1.2345
    Settings.Config().Profits = {{0, 0}, {5, 5000000}};
    ASSERT_TRUE(Settings.SaveConfigSettings());
    Settings.Shredding().Formulas[0].Formula = "n1";
    ASSERT_TRUE(Settings.SaveShreddingSettings());
    Settings.Generate() = {2, "a.lcv"};
    ASSERT_TRUE(Settings.SaveGenerateSettings());

    TIniFile ini(Path);
    ini.Load();
    EXPECT_EQ(ini.ReadString("GLOBAL", "MyOwnKey", ""), "keep me");
    EXPECT_EQ(ini.ReadString("PROXY", "ProxyServer", ""), "proxy.local");
    EXPECT_EQ(ini.ReadInt("EXTRA", "A", 0), 1);
    EXPECT_EQ(ini.ReadString("STAKES", "Cost", ""), "1.2345");
    EXPECT_EQ(ini.ReadInt("STAKES", "Profits", 0), 2);
    EXPECT_EQ(ini.ReadString("STAKES", "Profit_1_Profit", ""), "500");
    EXPECT_FALSE(ini.HasKey("STAKES", "Profit_7_Overlap"));  // left over from the longer table

    TSettingsFile again(Path, Dir / "Quintela_5r50.private", Busy, Port);
    ASSERT_TRUE(again.LoadSettings());
    EXPECT_EQ(again.Config(), Settings.Config());
    EXPECT_EQ(again.Shredding(), Settings.Shredding());
    EXPECT_EQ(again.Generate(), Settings.Generate());
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheFileAndKeepsMemory) {
    test::WriteFileBytes(Path, "[GLOBAL]\r\nMatrixCols=6\r\n");
    ASSERT_TRUE(Settings.LoadSettings());
    Settings.Config().MatrixCols = 8;
    {
        // Writes fail only while failing is in scope. The file keeps its old bytes, but the new
        // value stays in memory.
        test::TFailingWrites failing;
        EXPECT_FALSE(Settings.SaveConfigSettings());
    }
    EXPECT_EQ(test::ReadFileBytes(Path), "[GLOBAL]\r\nMatrixCols=6\r\n");
    EXPECT_EQ(Settings.Config().MatrixCols, 8);
    ASSERT_EQ(Recorder.Errors.size(), 1u);
    EXPECT_EQ(Recorder.Errors[0].rfind("Ошибка записи в файл конфигурации!", 0), 0u);
}

TEST_F(SettingsFileTest, ProxyPasswordIsKeptOutOfTheSettingsFile) {
    // A password found in the ini is read on load. Saving moves it to the private folder and
    // removes it from the ini. The folder gets mode 0700 and the file 0600, and saving an empty
    // password deletes the file.
    test::WriteFileBytes(Path, "[PROXY]\r\nProxyServer=10.0.0.1\r\nProxyPassword=old secret\r\n");
    TProxyKeys keys;
    ASSERT_TRUE(Settings.LoadProxySettings(keys));
    EXPECT_EQ(keys.Mode, 2);  // a server without a mode
    EXPECT_EQ(keys.Port, 80);
    EXPECT_EQ(keys.Password, "old secret");

    keys.Password = "new secret";
    keys.Username = "me";
    ASSERT_TRUE(Settings.SaveProxySettings(keys, false));
    EXPECT_EQ(Recorder.Statuses.size(), 2u);  // only the load showed a status (and cleared it)
    const std::string text = test::ReadFileBytes(Path);
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_NE(text.find("ProxyUsername=me"), std::string::npos);

    const auto folder = Dir / "Quintela_5r50.private";
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((folder / "ProxyPassword").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    TProxyKeys back;
    ASSERT_TRUE(Settings.LoadProxySettings(back));
    EXPECT_EQ(back, keys);

    keys.Password.clear();
    ASSERT_TRUE(Settings.SaveProxySettings(keys, true));
    EXPECT_FALSE(std::filesystem::exists(folder / "ProxyPassword"));
    ASSERT_TRUE(Settings.LoadProxySettings(back));
    EXPECT_EQ(back.Password, "");
}

TEST_F(SettingsFileTest, ProxyModeDefaultsToNoneWithoutAServer) {
    // Without a server, Mode falls back to the default, so every key equals a default TProxyKeys.
    TProxyKeys keys;
    keys.Mode = 2;
    ASSERT_TRUE(Settings.LoadProxySettings(keys));
    EXPECT_EQ(keys, TProxyKeys{});
}

}  // namespace
}  // namespace quintela
