/*
 * Adds the settings commands to the File, View and Service menus. EditConfig and EditShredding
 * show a modal dialog on the engine's current settings. Only when the dialog is accepted do they
 * apply the result to the engine and pass the returned mask on to Host().ApplyConfigChange. The
 * view and service switches store layout values through the host. The three download modes form a
 * radio group whose check state is read back from the stored layout value.
 */
#include "settings/settings_commands.h"

#include <QAction>
#include <QKeySequence>

#include "app/config_apply.h"
#include "app/engine.h"
#include "app/layout_switch.h"
#include "app/main_menus.h"
#include "app/shredding_apply.h"
#include "settings/config_dialog.h"
#include "settings/main_window_keys.h"
#include "settings/shredding_dialog.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {
namespace keys = main_window_keys;
// The submenu path is built by appending to menus::Service.
const QString DownloadMenu = menus::Service + QStringLiteral("/Загрузка тиражей при запуске программы");
}  // namespace

void TSettingsCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();

    menus.Add(menus::File, actions.Add(TActionSpec("EditConfig", Ui("Параметры"), [this] { EditConfig(); })));
    menus.Add(menus::File,
              actions.Add(TActionSpec("EditShredding", Ui("Формулы шинковки"), [this] { EditShredding(); })));
    menus.AddSeparator(menus::File);
    menus.Add(menus::File, actions.Add(TActionSpec("ExitProgram", Ui("Выход"), [this] {
                                           Host().Window()->close();
                                       }).WithShortcut(QKeySequence(Qt::ALT | Qt::Key_F4))));

    TDrawsArchive& archive = Host().Engine().Archive();
    menus.Add(
        menus::View,
        actions.Add(TActionSpec("ViewColorDraws", Ui("Выделять каналы в списке тиражей"), [this, &archive] {
                        // The checkmark is read back from the archive flag through CheckedWhen,
                        // not kept in the action itself.
                        archive.SetColorDraws(!archive.ColorDraws());
                        Host().WriteLayoutBool(keys::ColorDraws.Name, archive.ColorDraws());
                        Host().RepaintViews();
                    }).CheckedWhen([&archive] { return archive.ColorDraws(); })));
    menus.Add(menus::View,
              actions.Add(LayoutSwitch(Host(), "ViewColorCombs", Ui("Выделять каналы в списке комбинаций"),
                                       keys::ColorCombs)));
    menus.Add(menus::Service, actions.Add(LayoutSwitch(Host(), "AutoSelfUpdate",
                                                       Ui("Автоматическое обновление"), keys::AutoUpdates)));

    static const char* const captions[] = {QT_TRANSLATE_NOOP("Quintela", "По запросу (по умолчанию)"),
                                           QT_TRANSLATE_NOOP("Quintela", "Автоматически"),
                                           QT_TRANSLATE_NOOP("Quintela", "Отключено")};
    for (int mode = 0; mode < 3; ++mode) {
        // Reads the stored mode each time the check state is evaluated, so the menu follows
        // changes made elsewhere.
        const auto current = [this] {
            return Host().ReadLayoutInt(keys::DownloadDrawsOnStart.Name, keys::DownloadDrawsOnStart.Default);
        };
        menus.Add(
            DownloadMenu,
            actions.Add(
                TActionSpec(QStringLiteral("AutoDownload%1").arg(mode), Ui(captions[mode]), [this, mode] {
                    // The mode index is stored as it is; choosing "Отключено", for example, stores
                    // 2.
                    Host().WriteLayoutInt(keys::DownloadDrawsOnStart.Name, mode);
                }).CheckedWhen([current, mode] {
                      return current() == mode;
                  }).InRadioGroup(QStringLiteral("AutoDownload"))));
    }
}

void TSettingsCommands::EditConfig() {
    TEngine& engine = Host().Engine();
    TConfigDialog dialog(Host().Window(), engine.Settings().Config());
    // Cancelling leaves the engine unchanged.
    if (ExecModal(dialog) != QDialog::Accepted) return;
    // The mask from the apply step goes to the host unchanged.
    const int mask = ApplyConfigData(engine, dialog.Result());
    Host().ApplyConfigChange(mask);
}

void TSettingsCommands::EditShredding() {
    TEngine& engine = Host().Engine();
    TShreddingDialog dialog(Host().Window(), engine.Settings().Shredding());
    if (ExecModal(dialog) != QDialog::Accepted) return;
    // Follows the same accept, apply and notify order as EditConfig, using the shredding settings.
    const int mask = ApplyShreddingSettings(engine, dialog.Result());
    Host().ApplyConfigChange(mask);
}

}  // namespace quintela::gui
