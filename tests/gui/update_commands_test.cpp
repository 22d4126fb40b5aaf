#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/engine.h"
#include "gui_fixture.h"
#include "settings/ini_file.h"
#include "update/program_run.h"
#include "update/update_settings.h"
#include "update/update_signature.h"
#include "update_signing.h"

namespace quintela::gui::test {
namespace {

namespace fs = std::filesystem;

class UpdateCommandsTest : public TMainWindowTest {
  protected:
    // Publishes a signed update holding one new file in a local folder and points the
    // settings at it.
    void Publish(const std::string& verId) {
        const fs::path server = Dir / "server", staging = Dir / "staging";
        fs::create_directories(server / "UpdDescr");
        fs::create_directories(staging);
        quintela::test::WriteFileBytes(staging / "fresh.txt", "new file");
        RunProgramAndWait({"tar", "-czf", (server / "p.tar.gz").string(), "fresh.txt"}, staging, std::chrono::seconds(20));
        const std::string package = quintela::test::ReadFileBytes(server / "p.tar.gz");
        const std::string section = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
        const std::string config = "[" + section + "]\r\nVerId=" + verId + "\r\nDownloadUrl=" +
                                   (server / "p.tar.gz").string() + "\r\nOriginalFileName=p.tar.gz\r\nSignature=" +
                                   Key.Sign(package) + "\r\n";
        quintela::test::WriteFileBytes(server / "cfg", config);
        quintela::test::WriteFileBytes(server / "cfg.sig", Key.Sign(config));
        // Text files are Windows-1251 unless they start with the UTF-8 byte-order mark.
        quintela::test::WriteFileBytes(server / "UpdDescr" / ("UpdDescr_" + verId + ".txt"), "\xEF\xBB\xBFЧто нового");

        TIniFile ini(Window->Engine().Settings().Path());
        ini.Load();
        ini.WriteString(UpdatesSection, "ConfigLocation", (server / "cfg").string());
        ini.WriteString(UpdatesSection, "PublicKey", Key.PublicHex());
        ini.Save();
    }
    quintela::test::TTestSigningKey Key;
};

TEST_F(UpdateCommandsTest, AnOfferedUpdateIsInstalledAndTheProgramRestarts) {
    Open();
    int restarts = 0;
    Window->StartupHooks().RestartProgram = [&] { ++restarts; };
    Publish("1.0.0.99");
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
    EXPECT_EQ(quintela::test::ReadFileBytes(Dir / "fresh.txt"), "new file");
    ASSERT_FALSE(Script.Messages().empty());
    EXPECT_TRUE(Script.Messages().back().Text.contains("успешно выполнена"));
    EXPECT_EQ(restarts, 1);
}

TEST_F(UpdateCommandsTest, DecliningOrAnOlderBuildChangesNothing) {
    Open();
    int restarts = 0;
    Window->StartupHooks().RestartProgram = [&] { ++restarts; };
    Publish("1.0.0.99");
    Script.HandleDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    Action(QStringLiteral("CheckUpdate"))->trigger();
    EXPECT_FALSE(fs::exists(Dir / "fresh.txt"));

    Publish("0.9.0.0");
    Action(QStringLiteral("CheckUpdate"))->trigger();
    ASSERT_FALSE(Script.Messages().empty());
    EXPECT_EQ(Script.Messages().back().Text, "Обновлений не найдено!");
    EXPECT_FALSE(fs::exists(Dir / "fresh.txt"));
    EXPECT_EQ(restarts, 0);
}

}  // namespace
}  // namespace quintela::gui::test
