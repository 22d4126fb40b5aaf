/*
 * Registers the two commands of the extended statistics submenu under Analysis and runs each over
 * the whole archive in a modal window. The repeats command is enabled only while the archive has
 * draws. The sum distribution command has no enable condition.
 */
#include "views/extended_stats_commands.h"

#include <QAction>
#include <utility>

#include "app/engine.h"
#include "app/main_menus.h"
#include "core/ui_texts.h"
#include "graphs/form_graph.h"
#include "support/action_registry.h"
#include "support/ui_text.h"
#include "views/repeats_window.h"
#include "views/sum_distribution.h"

namespace quintela::gui {

void TExtendedStatsCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    QAction* repeats = actions.Add(TActionSpec("AnalyzeRepeats", Ui(TRepeatsWindow::Caption), [this] {
                                       AnalyzeRepeats();
                                   }).EnabledWhen([this] { return !Host().Engine().Archive().Empty(); }));
    repeats->setStatusTip(Ui(TRepeatsWindow::Caption));
    QAction* sums =
        actions.Add(TActionSpec("TotalSumCombs", QString::fromStdString(Tx(SumDistributionCaption)),
                                [this] { ShowSumDistribution(); }));
    sums->setStatusTip(Ui("Распределение сумм всех возможных комбинаций и архива тиражей одновременно"));
    const QString menu = menus::Analysis + QStringLiteral("/") + MenuCaption;
    Host().Menus().Add(menu, repeats);
    Host().Menus().Add(menu, sums);
}

void TExtendedStatsCommands::AnalyzeRepeats() {
    TEngine& engine = Host().Engine();
    // The window lives on the stack for its modal run. Passing the engine's layout lets it keep
    // its values between openings.
    TRepeatsWindow window(Host().Window(), engine.Archive().Draws(), engine.Busy(), Host().UserPort(),
                          &engine.Layout());
    window.ShowModal();
}

void TExtendedStatsCommands::ShowSumDistribution() {
    TEngine& engine = Host().Engine();
    // The distribution is computed under the engine's busy counter before the form is created, so
    // the form opens with its model ready.
    TGraphModel model = RunSumDistribution(engine.Archive().Draws(), engine.Busy(), Host().UserPort());
    TFormGraph form(Host().Window(), &engine.Layout());
    form.setWindowTitle(QString::fromStdString(Tx(SumDistributionCaption)));
    form.SetModel(std::move(model));
    // Wide enough for the legend to show the bands' sums (a kept placement still wins).
    form.resize(1100, 620);
    form.ShowModal();
}

}  // namespace quintela::gui
