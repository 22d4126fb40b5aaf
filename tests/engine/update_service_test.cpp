/*
 * Checks the update service end to end, using a local folder as the update server and a scratch
 * program folder holding three old files. The fixture packs files with the system tar, publishes
 * the package beside a configuration and detached signatures made with a test key pair, then runs
 * CheckAndInstall. The offer callback records each offer and answers with the install flag, and
 * the recording port collects what the service reports. Most tests compare the program folder's
 * regular files before and after, so a refused or failed update must leave every one of them byte
 * for byte as it was.
 */
#include <gtest/gtest.h>

#include <map>

#include "recording_port.h"
#include "test_support.h"
#include "update_signing.h"
#include "update/program_run.h"
#include "update/update_service.h"
#include "update/update_signature.h"

namespace quintela {
namespace {

namespace fs = std::filesystem;

// A published update in a local folder (the https form is the same with a fetch) and a
// program folder to update, with a key pair made for the test.
class UpdateService : public ::testing::Test {
  protected:
    // Each test gets its own Dir, so it starts from a server folder with an empty description
    // subfolder and a program folder holding the executable, a help page and a file that a
    // DeleteAfter line can remove.
    void SetUp() override {
        fs::create_directories(Server());
        fs::create_directories(Program());
        fs::create_directories(Server() / "UpdDescr");
        test::WriteFileBytes(Program() / "Quintela_5r50", "old program");
        test::WriteFileBytes(Program() / "help.html", "old help");
        test::WriteFileBytes(Program() / "stale.dat", "stale");
    }
    fs::path Server() const { return Dir / "server"; }
    fs::path Program() const { return Dir / "program"; }

    std::string Sign(const std::string& bytes) const { return Key.Sign(bytes); }
    // A tar.gz package holding the files; returns its bytes.
    std::string MakePackage(const std::map<std::string, std::string>& files) {
        // The staging folder is emptied first, so a second package made in the same test holds
        // only the files passed this time.
        const fs::path staging = Dir / "staging";
        fs::remove_all(staging);
        fs::create_directories(staging);
        // tar runs inside staging and writes the archive one level up, so the archive is not
        // packed into itself and its entries are bare file names with no folder prefix.
        std::vector<std::string> argv{"tar", "-czf", "../package.tar.gz"};
        for (const auto& [name, bytes] : files) {
            test::WriteFileBytes(staging / name, bytes);
            argv.push_back(name);
        }
        RunProgramAndWait(argv, staging, std::chrono::seconds(20));
        return test::ReadFileBytes(Dir / "package.tar.gz");
    }
    // Publishes the package and a configuration whose program section holds extra lines;
    // signs both unless asked not to.
    void Publish(const std::string& package, const std::string& extra, bool signConfig = true,
                 std::string packageSignature = "", std::string checksum = "") {
        test::WriteFileBytes(Server() / "p.upd", package);
        // An empty signature or checksum means the correct one is made here; a test passes its own
        // value only to publish a wrong one.
        if (packageSignature.empty()) packageSignature = Sign(package);
        if (checksum.empty()) checksum = Crc32Text(package);
        const std::string config = "[GlobalOptions]\r\n" + Global + "[Quintela_5r50]\r\nVerId=2.4.0.16\r\n" +
                                   "DownloadUrl=" + (Server() / "p.upd").string() +
                                   "\r\nOriginalFileName=new.tar.gz\r\nChecksumCRC32=" + checksum +
                                   "\r\nSignature=" + packageSignature + "\r\n" + extra;
        test::WriteFileBytes(Server() / "Vorpan_AU.cfg", config);
        // The old signature file is removed first, so an unsigned publish really has none, even
        // after a signed publish earlier in the same test.
        fs::remove(Server() / "Vorpan_AU.cfg.sig");
        if (signConfig) test::WriteFileBytes(Server() / "Vorpan_AU.cfg.sig", Sign(config));
    }
    // Only regular files directly in the program folder are read, so subfolders such as the work
    // folder or zz.dat are left out of the comparison.
    std::map<std::string, std::string> ProgramFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Program()))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
        return files;
    }
    int Run(bool install = true) {
        TUpdateSettings settings{(Server() / "Vorpan_AU.cfg").string(), Key.PublicHex(), Program(),
                                 "Quintela_5r50", "2.4.0.15", std::chrono::seconds(20)};
        TUpdateService service(settings, nullptr, Port, [&](const TUpdateOffer& offer) {
            Offers.push_back(offer);
            return install;
        });
        return service.CheckAndInstall(false, {"ENU", 1033});
    }
    // Empty when nothing was reported, so it can be streamed after any failed expectation without
    // a check.
    std::string LastError() const { return Port.Errors.empty() ? "" : Port.Errors.back(); }

    test::TTempDir Dir;
    test::TRecordingPort Port;
    std::vector<TUpdateOffer> Offers;
    std::string Global;
    test::TTestSigningKey Key;
};

TEST_F(UpdateService, ASignedUpdateReplacesTheFilesAndRunsTheListsInOrder) {
    // Both the global and the program ExecBefore append to order.txt, so the expected text global
    // then program proves the global list runs first.
    Global = "ExecBefore=sh -c \"echo global >> order.txt\"\r\nDeleteAfter=stale.dat\r\n";
    const std::string package = MakePackage({{"Quintela_5r50", "new program"}, {"notes.txt", "new notes"}});
    // The checksum is published in capitals, so the install only passes if the comparison ignores
    // letter case.
    std::string capitals = Crc32Text(package);
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Publish(package, "ExecBefore=sh -c \"echo program >> order.txt\"\r\n", true, "", capitals);
    // With both a language-specific and a generic description present, the offer must take the ENU
    // one, split at its CRLF into two lines.
    test::WriteFileBytes(Server() / "UpdDescr" / "UpdDescr_ENU_2.4.0.16.txt", "English\r\nnews");
    test::WriteFileBytes(Server() / "UpdDescr" / "UpdDescr_2.4.0.16.txt", "generic");

    EXPECT_EQ(Run(), urInstalled) << LastError();
    ASSERT_EQ(Offers.size(), 1u);
    EXPECT_EQ(Offers[0].RunningVersion, "2.4.0.15");
    EXPECT_EQ(Offers[0].NewVersion, "2.4.0.16");
    EXPECT_EQ(Offers[0].Description, (std::vector<std::string>{"English", "news"}));

    auto files = ProgramFiles();
    EXPECT_EQ(files["Quintela_5r50"], "new program");
    EXPECT_EQ(files["notes.txt"], "new notes");
    EXPECT_EQ(files["help.html"], "old help");
    EXPECT_EQ(files["order.txt"], "global\nprogram\n");  // written in the work folder, then copied
    EXPECT_EQ(files.count("stale.dat"), 0u);
    // The downloaded copy of the configuration must not stay in the program folder.
    EXPECT_EQ(files.count(UpdateConfigCopyName), 0u);
    EXPECT_EQ(files["Quintela_5r50.~old"], "old program");  // removed by the next search
    EXPECT_FALSE(fs::exists(Program() / UpdateWorkFolderName));
    ASSERT_FALSE(Port.Messages.empty());
    EXPECT_NE(Port.Messages.back().Text.find("успешно выполнена"), std::string::npos);

    Run(false);  // the next search removes the leftovers
    EXPECT_EQ(ProgramFiles().count("Quintela_5r50.~old"), 0u);
}

TEST_F(UpdateService, BadUpdatesAreRefusedAndTheFolderStaysAsItWas) {
    const std::string package = MakePackage({{"Quintela_5r50", "new program"}});
    struct TCase {
        const char* Name;
        std::function<void()> Publish;
        const char* Reason;
    };
    // Each case republishes over the same server files; the reason is a fragment that must appear
    // in the single error reported.
    const TCase cases[] = {
        {"unsigned configuration", [&] { Publish(package, "", false); }, "не подписан"},
        {"configuration signed by another key",
         [&] {
             Publish(package, "");
             Key = test::TTestSigningKey();  // the program holds a key that did not sign
         },
         "Подпись не подтверждена"},
        {"package with a bad signature", [&] { Publish(package, "", true, Sign(package + "x")); },
         "Подпись не подтверждена: пакет"},
        {"hostile file name", [&] { Publish(package, "DeleteBefore=../program/help.html\r\n"); }, "../program"},
        {"wrong checksum", [&] { Publish(package, "", true, "", "00000000"); }, "контрольная сумма"},
    };
    // One snapshot serves every case, because none of them may change the folder.
    const auto before = ProgramFiles();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The second case replaces Key after signing, so the key is saved and restored around each
        // case; otherwise later cases would run against a key that signed nothing.
        const test::TTestSigningKey key = Key;
        c.Publish();
        // Errors are cleared so that exactly one error is counted per case.
        Port.Errors.clear();
        EXPECT_EQ(Run(), urFailed);
        ASSERT_EQ(Port.Errors.size(), 1u);
        EXPECT_NE(Port.Errors[0].find(c.Reason), std::string::npos) << Port.Errors[0];
        EXPECT_EQ(ProgramFiles(), before);
        Key = key;
    }
}

TEST_F(UpdateService, AFailurePartWayPutsTheOldFilesBack) {
    // The second file cannot take its place: a folder of that name is in the way.
    fs::create_directories(Program() / "zz.dat");
    test::WriteFileBytes(Program() / "zz.dat" / "inside", "x");
    // The map puts Quintela_5r50 before zz.dat in the archive, so the executable is taken first
    // and the failure comes on the second file.
    Publish(MakePackage({{"Quintela_5r50", "new program"}, {"zz.dat", "new data"}}), "");
    const auto before = ProgramFiles();
    EXPECT_EQ(Run(), urFailed);
    EXPECT_NE(LastError().find("zz.dat"), std::string::npos) << LastError();
    // Equal to the snapshot means the executable has its old bytes again and no extra file such as
    // a .~old copy is left.
    EXPECT_EQ(ProgramFiles(), before);
    EXPECT_EQ(test::ReadFileBytes(Program() / "zz.dat" / "inside"), "x");
}

TEST_F(UpdateService, NoNewerBuildAndPlainHttpAreReported) {
    Publish(MakePackage({{"a", "b"}}), "");
    // Offered and declined: nothing changes.
    const auto before = ProgramFiles();
    EXPECT_EQ(Run(false), urNone);
    EXPECT_EQ(ProgramFiles(), before);

    // The running version now equals the published one, so no offer is made and no callback is
    // given.
    TUpdateSettings settings{(Server() / "Vorpan_AU.cfg").string(), Key.PublicHex(), Program(),
                             "Quintela_5r50", "2.4.0.16", std::chrono::seconds(20)};
    TUpdateService same(settings, nullptr, Port, nullptr);
    EXPECT_EQ(same.CheckAndInstall(false, {}), urNone);
    EXPECT_EQ(Port.Messages.back().Text, "Обновлений не найдено!");

    // Port 1 on the loopback address; the error must name https, so the refusal is about the plain
    // http scheme itself.
    settings.ConfigLocation = "http://127.0.0.1:1/Vorpan_AU.cfg";
    TUpdateService plain(settings, nullptr, Port, nullptr);
    Port.Errors.clear();
    EXPECT_EQ(plain.CheckAndInstall(false, {}), urFailed);
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_NE(Port.Errors[0].find("https"), std::string::npos);
    Port.Errors.clear();
    EXPECT_EQ(plain.CheckAndInstall(true, {}), urFailed);  // silent: nothing shown
    EXPECT_TRUE(Port.Errors.empty());
}

TEST_F(UpdateService, TheDescriptionFallsBackToTheGenericOneOrToTheNotice) {
    Publish(MakePackage({{"a", "b"}}), "");
    TUpdateSettings settings{(Server() / "Vorpan_AU.cfg").string(), Key.PublicHex(), Program(),
                             "Quintela_5r50", "2.4.0.15", std::chrono::seconds(20)};
    TUpdateService service(settings, nullptr, Port, nullptr);
    // FetchRecord reads the published configuration without offering or installing, so the
    // description lookups can be tried one file at a time.
    const TUpdateRecord record = service.FetchRecord();
    // With no description file at all, the result is the single NoUpdateDescription line.
    EXPECT_EQ(service.FetchDescription(record, {"ENU", 1033}), (std::vector<std::string>{NoUpdateDescription}));
    test::WriteFileBytes(Server() / "UpdDescr" / "UpdDescr_2.4.0.16.txt", "generic");
    EXPECT_EQ(service.FetchDescription(record, {"ENU", 1033}), (std::vector<std::string>{"generic"}));
    // A file named by the numeric language id is taken over the generic one, and with no language
    // given only the generic one applies.
    test::WriteFileBytes(Server() / "UpdDescr" / "UpdDescr_1033_2.4.0.16.txt", "by id");
    EXPECT_EQ(service.FetchDescription(record, {"ENU", 1033}), (std::vector<std::string>{"by id"}));
    EXPECT_EQ(service.FetchDescription(record, {}), (std::vector<std::string>{"generic"}));
}

}  // namespace
}  // namespace quintela
