// The draw download and proxy commands of the main window: their places, keys and enabling,
// the proxy dialog, and a download through the window from the stand-in results server.
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

#include "app/engine.h"
#include "core/dates.h"
#include "gui_fixture.h"
#include "results_server_fixture.h"
#include "settings/ini_file.h"
#include "settings/proxy_dialog.h"
#include "shot_folder.h"
#include "support/qt_user_port.h"
#include "support/wait_window.h"

namespace quintela::gui::test {
namespace {

using DownloadCommands = TMainWindowTest;

// Titles of the menus and the toolbar an action was put into.
QStringList PlacesOf(const QAction* action) {
    // Collects one title per menu holding the action, plus the word toolbar for each toolbar. An
    // action placed in several spots gives several entries.
    QStringList places;
    for (QObject* object : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) places << menu->title();
        if (qobject_cast<QToolBar*>(object)) places << QStringLiteral("toolbar");
    }
    return places;
}

TEST_F(DownloadCommands, PlacesKeysAndEnabling) {
    Open();
    QAction* download = Action("DrawsDownload");
    EXPECT_EQ(download->text(), "Загрузка");
    EXPECT_EQ(download->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(PlacesOf(download).contains("Тиражи"));
    EXPECT_TRUE(PlacesOf(download).contains("toolbar"));
    QAction* proxy = Action("EditProxy");
    EXPECT_EQ(proxy->text(), "Параметры proxy-сервера");
    EXPECT_TRUE(PlacesOf(proxy).contains("Сервис"));

    // Raising the engine's busy counter disables both commands, and lowering it enables them
    // again. The state is read right after each change.
    for (const char* name : {"DrawsDownload", "EditProxy"}) {
        EXPECT_TRUE(Enabled(name)) << name;
        Window->Engine().Busy().Raise();
        EXPECT_FALSE(Enabled(name)) << name;
        Window->Engine().Busy().Lower();
        EXPECT_TRUE(Enabled(name)) << name;
    }
}

// One proxy dialog case: the mode stored before opening, the button expected checked, the button
// chosen, the mode saved, and whether the typed fields survive.
struct TDialogCase {
    int Mode;              // of the settings the dialog opens with
    const char* Opened;    // the choice checked on opening
    const char* Chosen;    // the choice clicked before OK
    int SavedMode;
    bool KeepsServer;      // server, user and password stay as typed
};

TEST_F(DownloadCommands, ProxyDialogOpensWithTheModeAndMapsTheChoice) {
    // Modes 0, 1 and 2 open on no proxy, automatic and manual, and the out-of-range 7 opens as no
    // proxy. The chosen button saves as 0, 1 or 2, and choosing automatic clears server and
    // password.
    const TDialogCase cases[] = {
        {0, "rbNoProxy", "rbManualProxy", 2, true},  {1, "rbAutoProxy", "rbAutoProxy", 1, false},
        {2, "rbManualProxy", "rbNoProxy", 0, true},  {7, "rbNoProxy", "rbAutoProxy", 1, false},
    };
    Open();
    for (const TDialogCase& c : cases) {
        TProxy& proxy = Window->Engine().Proxy();
        // Every case starts from the same server, port 3128, user and password, with only the mode
        // changing.
        proxy.Keys = TProxyKeys{c.Mode, "10.1.2.3", 3128, "me", "pw"};
        Script.HandleDialog([&](QDialog& dialog) {
            auto* opened = dialog.findChild<QRadioButton*>(c.Opened);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->isChecked()) << c.Mode;
            dialog.findChild<QRadioButton*>(c.Chosen)->setChecked(true);
            // Server, user, password and port are enabled only for the manual choice, and the
            // password is masked in every case.
            const bool manual = std::string(c.Chosen) == "rbManualProxy";
            for (const char* field : {"edServer", "edUser", "edPassword"})
                EXPECT_EQ(dialog.findChild<QLineEdit*>(field)->isEnabled(), manual) << field;
            EXPECT_EQ(dialog.findChild<QSpinBox*>("edPort")->isEnabled(), manual);
            EXPECT_EQ(dialog.findChild<QLineEdit*>("edPassword")->echoMode(), QLineEdit::Password);
            // The server is typed in every case, but it survives only where KeepsServer says so.
            dialog.findChild<QLineEdit*>("edServer")->setText("proxy.local");
            dialog.accept();
        });
        ASSERT_TRUE(Window->Actions().Trigger("EditProxy"));
        EXPECT_EQ(proxy.Keys.Mode, c.SavedMode);
        EXPECT_EQ(proxy.Keys.Server, c.KeepsServer ? "proxy.local" : "");
        EXPECT_EQ(proxy.Keys.Password, c.KeepsServer ? "pw" : "");
        // The ini then holds the saved mode but never the password.
        EXPECT_TRUE(proxy.Saved);
        TIniFile ini(DataFile(".ini"));
        ini.Load();
        EXPECT_EQ(ini.ReadInt("PROXY", "ProxyMode", -1), c.SavedMode);
        EXPECT_FALSE(ini.HasKey("PROXY", "ProxyPassword"));
    }
}

TEST_F(DownloadCommands, DownloadThroughTheWindowAppendsTheServedDraws) {
    // Dates are computed from today, so the archive ends yesterday and the served data holds one
    // draw for today.
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    const std::string day = today.toString("yyyyMMdd").toStdString();
    quintela::test::TResultsServer server(Dir / "server", R"({"days": {")" + day +
                                                              R"(": [{"nums": [9, 8, 7, 6, 5], "extras": [4, 3]}]}})");
    TDrawRec newest = SampleDraw(1);
    SetDrawDateText(newest, yesterday.toString("dd/MM/yyyy").toStdString());
    WriteDrawsFile(Dir.Path(), {newest});
    // The ini points downloads at the local server and its CA file.
    quintela::test::WriteFileBytes(DataFile(".ini"), "[DOWNLOAD]\r\nResultsHost=" + server.Url() +
                                                         "\r\nCaFile=" + server.CaFile().string() + "\r\n");
    Open();
    Script.DeclineUnanswered("Ошибка");  // a failure must end the test, not repeat the day
    // With pictures enabled, the wait window and proxy dialog are shown, grabbed and closed before
    // the download runs.
    const bool shots = !ShotFolder().isEmpty();
    if (shots) {
        Window->UserPort().SetWaitCancellable(true);
        Window->UserPort().WaitText("Загрузка архива тиражей...\r\rПопытка 2, proxy 127.0.0.1 : 3128");
        SaveShot(*Window->UserPort().WaitWindow(), "download-wait-window");
        Window->UserPort().WaitClose();
        Window->UserPort().SetWaitCancellable(false);
        TProxyDialog dialog(Window.get(), TProxyKeys{2, "127.0.0.1", 3128, "tester", "secret"}, false);
        ShootDialog(dialog, "proxy-dialog");
    }
    ASSERT_TRUE(Window->Actions().Trigger("DrawsDownload"));
    EXPECT_TRUE(Script.Messages().empty());
    EXPECT_TRUE(Script.Questions().empty());
    const TDrawsArchive& archive = Window->Engine().Archive();
    // The downloaded draw is appended after the one dated yesterday. It is numbered 2, dated today
    // and carries the served numbers.
    ASSERT_EQ(archive.Count(), 2);
    EXPECT_EQ(archive.At(1).Number, 2);
    EXPECT_EQ(DrawDateText(archive.At(1)), today.toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(archive.At(1).Nums[0], 9);
    EXPECT_EQ(Window->UserPort().WaitWindow(), nullptr);  // closed at the end
    EXPECT_EQ(Window->Engine().Busy().Value(), 0);
    // The request asks from today, with the date's slashes encoded as %2F in the server log.
    EXPECT_NE(server.Log().find("startDate=" + today.toString("dd'%2F'MM'%2F'yyyy").toStdString()), std::string::npos);
}

}  // namespace
}  // namespace quintela::gui::test
