/*
 * Adds the two system-play commands to the stakes menu and to the systems page, and runs them.
 * Both commands share one enable rule: the systems tab is visible, the working list holds at least
 * one combination and the stakes store is open. Play first asks PrepareSystemPlay for a plan. It
 * then lets the user pick the draw, the number of draws and the comment in the multi-stake dialog.
 * Finally it passes the plan's system combinations to PlaySystem under a busy scope with a
 * progress view. The stakes grid is refreshed afterwards, and engine errors end in an error box.
 */
#include "systems/system_play_commands.h"

#include <QAction>
#include <QKeySequence>

#include "app/engine.h"
#include "app/main_menus.h"
#include "combs/comb_store.h"
#include "core/errors.h"
#include "stakes/bulk_stake_view.h"
#include "stakes/multi_stake_dialog.h"
#include "stakes/stakes_file.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "systems/systems_page.h"

namespace quintela::gui {

namespace {
// One status text serves both the busy scope and the progress view, so both show the same words
// while stakes are made.
QString MakingStatus() { return Ui("Создание ставок..."); }
}  // namespace

TSystemPlayCommands::TSystemPlayCommands(TPageHost& host, TSystemsPage& page)
    : TMainPart(host), FPage(page) {}

bool TSystemPlayCommands::CanPlay() const {
    TEngine& engine = Host().Engine();
    return FPage.TabVisible() && engine.Combs().CombsCount() > 0 && engine.Stakes().IsOpen();
}

void TSystemPlayCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    // Both actions share this predicate, so they are always enabled or disabled together.
    const auto canPlay = [this] { return CanPlay(); };
    // Both captions begin with a Latin "C".
    QAction* all = actions.Add(TActionSpec("SystemStakeAll", Ui("Cистемная игра по списку системы"),
                                           [this] { Play(TSystemPlayKind::WholeSystem); })
                                   .EnabledWhen(canPlay)
                                   .WithShortcut(QKeySequence(Qt::ALT | Qt::Key_F9)));
    all->setStatusTip(
        Ui("Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)"));
    QAction* filter = actions.Add(TActionSpec("SystemStakeFilter", Ui("Cистемная игра по списку комбинаций"),
                                              [this] { Play(TSystemPlayKind::InWorkingList); })
                                      .EnabledWhen(canPlay)
                                      .WithShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F9)));
    filter->setStatusTip(
        Ui("Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций"));
    // Each action goes into the Stakes menu and, through AddPageCommand, onto the page's bar,
    // where it is hidden whenever the systems tab is hidden.
    for (QAction* a : {all, filter}) {
        menus.Add(menus::Stakes, a);
        FPage.AddPageCommand(a);
    }
}

void TSystemPlayCommands::Play(TSystemPlayKind kind) {
    TEngine& engine = Host().Engine();
    try {
        const TSystemPlan plan = PrepareSystemPlay(engine, kind);
        // A plan that is not ready ends the command without a message; PrepareSystemPlay alone
        // decides when that is.
        if (!plan.Ready) return;
        // The dialog opens on the plan's draw, with a draw count of 1 and the plan's comment;
        // anything but OK ends the command.
        TMultiStakeDialog dialog(Host().Window(), plan.Draw, 1, ToQ(plan.Comment));
        if (ExecModal(dialog) != QDialog::Accepted) return;
        const TBulkStakes bulk{dialog.Draw(), dialog.Draws(), dialog.Comment()};
        bool made = false;
        {
            // The busy scope and the progress view live in this inner block, so both end before
            // the grid is refreshed. The view's total is the system's combination count, and the
            // callback hands it the number done so far.
            TBusyScope busy(engine.Busy(), engine.Port(), FromQ(MakingStatus()));
            TBulkStakeView view(Host(), FromQ(MakingStatus()), plan.SystemCombs.size());
            made = PlaySystem(engine, kind, bulk, plan.SystemCombs,
                              [&view](size_t done) { view.Appended(done); });
        }
        // Without a stake made a separator may still have been added.
        Host().RefreshStakesGrid(true, made);
    } catch (const EQuintelaError& e) {
        // Errors from planning or from making stakes land here, and the grid is not refreshed
        // then.
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
}

}  // namespace quintela::gui
