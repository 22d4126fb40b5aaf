#include <gtest/gtest.h>

#include "core/errors.h"
#include "settings/ini_file.h"
#include "update/program_run.h"
#include "update/update_record.h"
#include "update/update_signature.h"
#include "test_support.h"
#include "update_signing.h"

namespace quintela {
namespace {

TEST(UpdateRules, BuildNumberIsTheFourthWord) {
    const std::pair<const char*, int> cases[] = {
        {"2.4.0.15", 15}, {"2,4,0,16", 16}, {"2_4_0_7", 7}, {"2.4.0", 0}, {"2.4.0.x", 0}, {"", 0}, {"1.2.3.4.5", 4},
    };
    for (const auto& [text, build] : cases) EXPECT_EQ(BuildNumber(text), build) << text;
}

TEST(UpdateRules, OnlyAHigherBuildWithAPackageIsOffered) {
    TUpdateRecord record;
    record.DownloadUrl = "https://example.test/p.upd";
    record.VerId = "2.4.0.16";
    EXPECT_TRUE(UpdateAvailable("2.4.0.15", record));
    record.VerId = "2.5.0.15";  // same build number
    EXPECT_FALSE(UpdateAvailable("2.4.0.15", record));
    record.VerId = "2.4.0.16";
    record.DownloadUrl.clear();
    EXPECT_FALSE(UpdateAvailable("2.4.0.15", record));
}

TEST(UpdateRules, AConfigurationWithoutTheProgramSectionOffersNothing) {
    TIniFile config;
    config.FromText("[Other.exe]\r\nVerId=9.9.9.99\r\nDownloadUrl=https://x/y\r\n[GlobalOptions]\r\nExecBefore=a;b\r\n");
    const TUpdateRecord record = ReadUpdateRecord(config, "Quintela_5r50", "2.4.0.15");
    EXPECT_EQ(record.VerId, "2.4.0.15");
    EXPECT_FALSE(UpdateAvailable("2.4.0.15", record));
    EXPECT_EQ(record.Global.ExecBefore, "a;b");
}

TEST(UpdateRules, FileNamesOfAnUpdateMustBePlain) {
    const std::pair<const char*, bool> names[] = {
        {"Quintela_5r50", true}, {"new.tar.gz", true}, {"a b.txt", true}, {"../evil", false}, {"..", false},
        {"sub/file", false},     {"/etc/passwd", false}, {"c:\\x", false}, {"a\\b", false}, {"", false},
    };
    for (const auto& [name, plain] : names) EXPECT_EQ(IsPlainFileName(name), plain) << name;

    TUpdateRecord record;
    record.VerId = "2.4.0.16";
    record.OriginalFileName = "p.tar.gz";
    record.Program.DeleteBefore = "old.txt; stale.dat";
    EXPECT_EQ(CheckUpdateFileNames(record), "");
    record.Global.DeleteAfter = "ok;../../home/x";
    EXPECT_NE(CheckUpdateFileNames(record).find("../../home/x"), std::string::npos);
    record.Global.DeleteAfter.clear();
    record.VerId = "1.2.3.4/../../x";  // goes into local file names
    EXPECT_FALSE(CheckUpdateFileNames(record).empty());
}

TEST(UpdateRules, ListsAndCommandLinesSplit) {
    EXPECT_EQ(SplitUpdateList(" a.txt ;; b.dat;"), (std::vector<std::string>{"a.txt", "b.dat"}));
    const std::pair<const char*, std::vector<std::string>> lines[] = {
        {"tar -xf a.tar", {"tar", "-xf", "a.tar"}},
        {"sh -c \"echo 1 >> x\"", {"sh", "-c", "echo 1 >> x"}},
        {"say \"a \"\"b\"\"\"  ", {"say", "a \"b\""}},
        {"run \"\"", {"run", ""}},
        {"  ", {}},
    };
    for (const auto& [line, words] : lines) EXPECT_EQ(SplitCommandLine(line), words) << line;
}

TEST(UpdateRules, Crc32IsWrittenAsEightLowerCaseDigits) {
    EXPECT_EQ(Crc32Text("123456789"), "cbf43926");
    EXPECT_EQ(Crc32Text(""), "00000000");
}

TEST(UpdateRules, SignatureHoldsOnlyForTheSignedBytesAndKey) {
    const test::TTestSigningKey signer, other;
    const std::string bytes = "[Quintela_5r50]\r\nVerId=2.4.0.16\r\n";
    const std::string key = signer.PublicHex(), signature = signer.Sign(bytes);
    EXPECT_TRUE(SignatureHolds(bytes, signature, key));
    EXPECT_TRUE(SignatureHolds(bytes, signature.substr(0, 64) + "\r\n" + signature.substr(64) + "\n", key));
    EXPECT_FALSE(SignatureHolds(bytes + " ", signature, key));
    EXPECT_FALSE(SignatureHolds(bytes, signature, other.PublicHex()));
    EXPECT_FALSE(SignatureHolds(bytes, signature.substr(2), key));
    EXPECT_FALSE(SignatureHolds(bytes, std::string(128, 'z'), key));
    EXPECT_FALSE(SignatureHolds(bytes, signature, ""));
}

TEST(UpdateRules, ProgramsRunWithoutAShellAndWithinTheLimit) {
    test::TTempDir dir;
    RunProgramAndWait({"sh", "-c", "echo $0 > out.txt", "a;b"}, dir.Path(), std::chrono::seconds(10));
    EXPECT_EQ(test::ReadFileBytes(dir / "out.txt"), "a;b\n");  // the ";" reached the program as it was
    EXPECT_THROW(RunProgramAndWait({"false"}, dir.Path(), std::chrono::seconds(10)), EQuintelaError);
    EXPECT_THROW(RunProgramAndWait({"no-such-program-here"}, dir.Path(), std::chrono::seconds(10)), EQuintelaError);
    try {
        RunProgramAndWait({"sleep", "5"}, dir.Path(), std::chrono::milliseconds(200));
        FAIL() << "the limit did not stop the program";
    } catch (const EQuintelaError& e) {
        EXPECT_NE(std::string(e.what()).find("превышением времени ожидания"), std::string::npos);
    }
}

}  // namespace
}  // namespace quintela
