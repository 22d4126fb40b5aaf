// The update commands in a main window, against the stand-in update server over HTTPS: the
// real client fetches the signed configuration and package into a copy of a program folder.
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <map>

#include "app/engine.h"
#include "gui_fixture.h"
#include "settings/ini_file.h"
#include "update/program_run.h"
#include "update/update_settings.h"
#include "update_server_fixture.h"
#include "update_signing.h"

namespace quintela::gui::test {
namespace {

namespace fs = std::filesystem;

// Dir is the program folder that ProgramFiles snapshots; published is a subfolder that the server
// serves. Restarts counts calls to the RestartProgram hook, which is used in place of a real
// restart.
class UpdateCommandsTest : public TMainWindowTest {
  protected:
    fs::path Published() const { return Dir / "published"; }

    // Publishes a signed update of the files (a tar.gz package) with extra lines in the
    // program's section; the server serves the folder, the settings point at it.
    void Publish(const std::string& verId, const std::map<std::string, std::string>& files, const std::string& extra = "",
                 bool signConfig = true, bool signPackageRight = true) {
        // Staging is emptied on each call, so files from an earlier Publish never get into the new
        // package.
        const fs::path staging = Dir / "staging";
        fs::remove_all(staging);
        fs::create_directories(staging);
        fs::create_directories(Published() / "UpdDescr");
        // tar runs inside staging with bare names, so the archive holds plain file names; the wait
        // is capped at 20 seconds.
        std::vector<std::string> argv{"tar", "-czf", (Published() / "p.tar.gz").string()};
        for (const auto& [name, bytes] : files) {
            quintela::test::WriteFileBytes(staging / name, bytes);
            argv.push_back(name);
        }
        RunProgramAndWait(argv, staging, std::chrono::seconds(20));
        const std::string package = quintela::test::ReadFileBytes(Published() / "p.tar.gz");
        // The section is named after the running executable's file name.
        const std::string section = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
        // The Signature line signs the package bytes. When signPackageRight is false, "x" is
        // appended before signing, so the signature does not match the served package. Lines end
        // in CRLF, and extra is appended last inside the same section.
        const std::string config = "[" + section + "]\r\nVerId=" + verId + "\r\nDownloadUrl=" + Server->Url() +
                                   "/p.tar.gz\r\nOriginalFileName=p.tar.gz\r\nSignature=" +
                                   Key.Sign(signPackageRight ? package : package + "x") + "\r\n" + extra;
        quintela::test::WriteFileBytes(Published() / "cfg", config);
        // An old cfg.sig is removed first, so an unsigned publish really lacks a signature even
        // after a signed one.
        fs::remove(Published() / "cfg.sig");
        if (signConfig) quintela::test::WriteFileBytes(Published() / "cfg.sig", Key.Sign(config));
        // Text files are Windows-1251 unless they start with the UTF-8 byte-order mark.
        quintela::test::WriteFileBytes(Published() / "UpdDescr" / ("UpdDescr_" + verId + ".txt"), "\xEF\xBB\xBFЧто нового");
    }
    void PointSettingsAtServer(bool trustTheServer = true) {
        // The settings file path comes from the window's engine, so this can only run after Open.
        // An empty CaFile leaves the server's certificate untrusted.
        TIniFile ini(Window->Engine().Settings().Path());
        ini.Load();
        ini.WriteString(UpdatesSection, "ConfigLocation", Server->Url() + "/cfg");
        ini.WriteString(UpdatesSection, "PublicKey", Key.PublicHex());
        ini.WriteString("DOWNLOAD", "CaFile", trustTheServer ? Server->CaFile().string() : "");
        ini.Save();
    }
    void OpenWithServer() {
        fs::create_directories(Published());
        Server = std::make_unique<quintela::test::TUpdateServer>(Dir / "server", Published());
        Open();
        // The hook is replaced after Open, so a successful install only bumps Restarts. notes.txt
        // starts as "old notes" so tests can see whether it was overwritten.
        Window->StartupHooks().RestartProgram = [this] { ++Restarts; };
        quintela::test::WriteFileBytes(Dir / "notes.txt", "old notes");
        PointSettingsAtServer();
    }
    std::map<std::string, std::string> ProgramFiles() const {
        // Only regular files at the top level are read, as a name-to-bytes map, for
        // before-and-after comparisons.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Dir.Path()))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = quintela::test::ReadFileBytes(entry.path());
        return files;
    }

    quintela::test::TTestSigningKey Key;
    std::unique_ptr<quintela::test::TUpdateServer> Server;
    int Restarts = 0;
};

// The full path: the offer dialog shows the current and new versions and the BOM-prefixed
// description, Install is pressed, the success message appears, files are added and replaced, and
// one restart is requested.
TEST_F(UpdateCommandsTest, AnOfferedUpdateIsFetchedInstalledAndTheProgramRestarts) {
    OpenWithServer();
    Publish("1.0.0.99", {{"fresh.txt", "new file"}, {"notes.txt", "new notes"}});
    ASSERT_TRUE(Enabled(QStringLiteral("CheckUpdate")));
    Script.HandleDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Найдена новая версия программы");
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblCurrentVersion"))->text(), QUINTELA_VERSION);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblNewVersion"))->text(), "1.0.0.99");
        EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("memDescription"))->toPlainText(), "Что нового");
        dialog.findChild<QPushButton*>(QStringLiteral("btnInstall"))->click();
    });
    Action(QStringLiteral("CheckUpdate"))->trigger();
    EXPECT_TRUE(Script.AllAnswersUsed());
    ASSERT_FALSE(Script.Messages().empty());
    EXPECT_TRUE(Script.Messages().back().Text.contains("успешно выполнена")) << Script.Messages().back().Text.toStdString();
    EXPECT_EQ(quintela::test::ReadFileBytes(Dir / "fresh.txt"), "new file");
    EXPECT_EQ(quintela::test::ReadFileBytes(Dir / "notes.txt"), "new notes");
    EXPECT_EQ(Restarts, 1);
}

TEST_F(UpdateCommandsTest, BadUpdatesFromTheServerAreRefusedAndTheFolderStaysAsItWas) {
    OpenWithServer();
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;
        const char* Reason;
        // Only offered cases queue an Install click; the others fail before any dialog, and
        // AllAnswersUsed would flag an unused answer.
        bool Offered;  // the search found the update and the dialog asked
    };
    const std::map<std::string, std::string> files{{"notes.txt", "new notes"}};
    const TCase cases[] = {
        {"unsigned configuration", [&] { Publish("1.0.0.99", files, "", false); }, "не подписан", false},
        {"bad package signature", [&] { Publish("1.0.0.99", files, "", true, false); }, "Подпись не подтверждена", true},
        {"hostile file name", [&] { Publish("1.0.0.99", files, "DeleteBefore=../notes.txt\r\n"); }, "../notes.txt", false},
        {"fails part-way",
         [&] {
             // A directory named zz.dat blocks writing the package file of that name. The checks
             // below still expect notes.txt to hold "old notes", so nothing from the partial
             // install may remain.
             fs::create_directories(Dir / "zz.dat");
             Publish("1.0.0.99", {{"notes.txt", "new notes"}, {"zz.dat", "in the way"}});
         },
         "zz.dat", true},
        {"server not trusted",
         [&] {
             Publish("1.0.0.99", files);
             PointSettingsAtServer(false);
         },
         "Ошибка поиска обновлений", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        auto before = ProgramFiles();
        if (c.Offered)
            Script.HandleDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnInstall"))->click(); });
        // Records are cleared first, so Messages().back() is this case's own message.
        Script.ClearRecords();
        Action(QStringLiteral("CheckUpdate"))->trigger();
        ASSERT_FALSE(Script.Messages().empty());
        EXPECT_TRUE(Script.Messages().back().Text.contains(QString::fromUtf8(c.Reason)))
            << Script.Messages().back().Text.toStdString();
        EXPECT_TRUE(Script.AllAnswersUsed());
        // The description is fetched into the program folder when an update is offered.
        auto after = ProgramFiles();
        // The description file is fetched whenever an update is offered, so it is dropped from
        // both snapshots before comparing.
        for (auto* files : {&before, &after}) files->erase("UpdDescr_1.0.0.99.txt");
        EXPECT_EQ(after, before);
        EXPECT_EQ(quintela::test::ReadFileBytes(Dir / "notes.txt"), "old notes");
        // Settings are restored after every case, because "server not trusted" blanks CaFile and
        // would break the cases after it.
        PointSettingsAtServer();
    }
    EXPECT_EQ(Restarts, 0);
}

TEST_F(UpdateCommandsTest, Screenshot) {
    const QString folder = qEnvironmentVariable("QUINTELA_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "QUINTELA_SCREENSHOTS is not set";
    OpenWithServer();
    Publish("1.0.0.99", {{"fresh.txt", "new file"}});
    bool saved = false;
    Script.HandleDialog([&](QDialog& dialog) {
        dialog.show();
        // The dialog is shown before grab so it has a laid-out size; saved records whether the PNG
        // was written.
        saved = dialog.grab().save(folder + QStringLiteral("/update-offer-dialog.png"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    Action(QStringLiteral("CheckUpdate"))->trigger();
    EXPECT_TRUE(saved);
}

TEST_F(UpdateCommandsTest, DecliningOrAnOlderBuildChangesNothing) {
    OpenWithServer();
    Publish("1.0.0.99", {{"fresh.txt", "new file"}});
    Script.HandleDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    Action(QStringLiteral("CheckUpdate"))->trigger();
    EXPECT_TRUE(Script.AllAnswersUsed());
    EXPECT_FALSE(fs::exists(Dir / "fresh.txt"));

    // A lower version than the running build brings no dialog, only the "none found" message, so
    // no handler is queued.
    Publish("0.9.0.0", {{"fresh.txt", "new file"}});
    Action(QStringLiteral("CheckUpdate"))->trigger();
    ASSERT_FALSE(Script.Messages().empty());
    EXPECT_EQ(Script.Messages().back().Text, "Обновлений не найдено!");
    EXPECT_FALSE(fs::exists(Dir / "fresh.txt"));
    EXPECT_EQ(Restarts, 0);
}

}  // namespace
}  // namespace quintela::gui::test
