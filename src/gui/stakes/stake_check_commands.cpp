#include "stakes/stake_check_commands.h"

#include <QAction>
#include <QWidget>
#include <utility>

#include "app/engine.h"
#include "app/layout_switch.h"
#include "app/main_menus.h"
#include "app/stakes_check.h"
#include "core/errors.h"
#include "graphs/form_graph.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {
namespace keys = main_window_keys;
}  // namespace

void TStakeCheckCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto hasStakes = [this] { return HasStakes(); };

    menus.Add(menus::Stakes, actions.Add(TActionSpec("StakesCheckManual", Ui("Проверить ставки"), [this] {
                                             CheckStakes();
                                         }).EnabledWhen(hasStakes)));
    menus.AddSeparator(menus::Stakes);
    // The engine reads the logs flag from the layout file as it checks.
    menus.Add(menus::Stakes,
              actions.Add(LayoutSwitch(Host(), "LogStakes", Ui("Журналы ставок"), keys::StakesLogEnabled)));
    menus.Add(menus::Stakes, actions.Add(TActionSpec("LogStakesDelete", Ui("Удалить журналы ставок"),
                                                     [this] { DeleteLogs(); })));
    menus.AddSeparator(menus::Stakes);
    menus.Add(menus::Stakes, actions.Add(LayoutSwitch(Host(), "StakesCheckLine",
                                                      Ui("Проверять ставки после каждой строки сценария"),
                                                      keys::StakesCheckOnLine)));
    menus.AddSeparator(menus::Stakes);
    QAction* graph = actions.Add(TActionSpec("StakesGraphDraws", Ui("Суммарный профит по тиражам"), [this] {
                                     ShowProfitGraph();
                                 }).EnabledWhen(hasStakes));
    graph->setStatusTip(Ui(ProfitGraphCaption));
    menus.Add(menus::Stakes, graph);
}

bool TStakeCheckCommands::HasStakes() const { return Host().Engine().Stakes().HasRecords(); }

void TStakeCheckCommands::CheckStakes() {
    CheckAllStakes(Host().Engine());
    Host().RefreshStakesGrid(true, false);
}

void TStakeCheckCommands::DeleteLogs() {
    TFileOperations operations;
    DeleteStakeLogs(Host().Engine(), operations);
}

void TStakeCheckCommands::ShowProfitGraph() {
    TEngine& engine = Host().Engine();
    TGraphModel model;
    try {
        model = BuildProfitByDrawGraph(engine);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
        return;
    }
    TFormGraph form(Host().Window(), &engine.Layout());
    form.setWindowTitle(Ui(ProfitGraphCaption));
    form.SetModel(std::move(model));
    form.ShowModal();
}

}  // namespace quintela::gui
