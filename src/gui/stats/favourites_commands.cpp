#include "stats/favourites_commands.h"

#include "app/engine.h"
#include "app/page_host.h"
#include "stats/filter_help_window.h"
#include "stats/form_manager.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TFavouritesCommands::TFavouritesCommands(TPageHost& host, std::function<void(bool, bool)> fillLists)
    : FHost(host), FFillLists(std::move(fillLists)) {}

void TFavouritesCommands::SaveAndRefill() {
    TEngine& engine = FHost.Engine();
    {
        TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Подождите пожалуйста...")));
        engine.Stats().SaveNames(engine.NamesFile(), true, false);
        FFillLists(true, false);
    }
    // Another method may now be selected: the views follow at once.
    FHost.RecalculateViews(true);
}

void TFavouritesCommands::Manage() {
    TFormManager manager(FHost.Window(), FHost.Engine());
    if (ExecModal(manager) != QDialog::Accepted) return;
    SaveAndRefill();
}

void TFavouritesCommands::Reset() {
    if (!AskConfirmation(FHost.Window(), Ui("Вы действительно хотите сбросить список избранных фильтров?")))
        return;
    FHost.Engine().Stats().SetAllFavourites();
    SaveAndRefill();
}

void TFavouritesCommands::ShowInfo(int entry) {
    if (entry < 0 || entry >= FHost.Engine().Stats().Count()) return;
    TFormFilterHelp help(FHost.Window(), DescribeMethod(FHost.Engine().Stats(), entry));
    ExecModal(help);
}

}  // namespace quintela::gui
