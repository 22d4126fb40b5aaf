/*
 * Registers the draw-download and proxy-editing commands and supplies three start-up hooks that
 * clear the proxy, load the proxy settings and download draws. On its first call with keychain use
 * on, the settings-loading hook creates a keychain password store and hands it to the engine's
 * settings, and the destructor detaches it again. The download wraps the engine's draw download in
 * a cancellable wait, turns any exception into an error message, and refreshes the stakes grid
 * afterwards. Proxy editing writes the dialog's keys back into the engine's proxy and saves them
 * only when the dialog is accepted.
 */
#include "archive/download_commands.h"

#include <QAction>
#include <QKeySequence>

#include "app/draws_download.h"
#include "app/engine.h"
#include "app/main_menus.h"
#include "app/startup_sequence.h"
#include "core/errors.h"
#include "settings/keychain_password_store.h"
#include "settings/proxy_dialog.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/qt_user_port.h"
#include "support/ui_text.h"

namespace quintela::gui {

TDownloadCommands::TDownloadCommands(TPageHost& host) : TMainPart(host) {
    TStartupHooks& hooks = host.StartupHooks();
    hooks.ClearProxy = [this] { Host().Engine().Proxy() = TProxy{}; };
    hooks.LoadProxySettings = [this] {
        TEngine& engine = Host().Engine();
        // The store is created once; later loads reuse the same one.
        if (KeychainForPasswords() && !FPasswords) {
            FPasswords = std::make_unique<TKeychainPasswordStore>();
            engine.Settings().SetPasswordStore(FPasswords.get());
        }
        LoadProxySettings(engine.Settings(), engine.Proxy());
    };
    hooks.DownloadDraws = [this] { DownloadDraws(); };
}

TDownloadCommands::~TDownloadCommands() {
    // The settings were given this store's raw pointer, so it is detached before FPasswords
    // destroys the store.
    if (FPasswords) Host().Engine().Settings().SetPasswordStore(nullptr);
}

void TDownloadCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    QAction* download = actions.Add(TActionSpec("DrawsDownload", Ui("Загрузка"), [this] {
                                        DownloadDraws();
                                    }).WithShortcut(QKeySequence(Qt::Key_F3)));
    menus.AddSeparator(menus::Draws);
    menus.Add(menus::Draws, download);
    menus.AddToToolBar(download);
    menus.Add(menus::Service,
              actions.Add(TActionSpec("EditProxy", Ui("Параметры proxy-сервера"), [this] { EditProxy(); })));
}

void TDownloadCommands::DownloadDraws() {
    TEngine& engine = Host().Engine();
    TQtUserPort& port = Host().UserPort();
    // The wait is cancellable only for the download, and it is switched back off below.
    port.SetWaitCancellable(true);
    try {
        TDownloadOptions options;
        options.Net = ReadNetSettings(engine.DataFile(".ini"));
        DrawsDownload(engine, engine.Proxy(), options);
    } catch (const std::exception& e) {
        port.ShowMessage(TMessageKind::Error,
                         FromQ(Ui("Ошибка загрузки архива тиражей!\n\n%1").arg(MessageText(e.what()))));
    }
    port.SetWaitCancellable(false);
    Host().RefreshStakesGrid(true, false);
}

void TDownloadCommands::EditProxy() {
    TEngine& engine = Host().Engine();
    TProxy& proxy = engine.Proxy();
    TProxyDialog dialog(Host().Window(), proxy.Keys, engine.Settings().PasswordStore().Persistent());
    // Cancelling the dialog leaves the proxy and the stored settings unchanged.
    if (ExecModal(dialog) != QDialog::Accepted) return;
    proxy.Keys = dialog.Result();
    // The proxy is marked unsaved before the save, since its keys have just been replaced.
    proxy.Saved = false;
    SaveProxySettings(engine.Settings(), proxy, true);
}

}  // namespace quintela::gui
