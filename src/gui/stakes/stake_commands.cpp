#include "stakes/stake_commands.h"

#include <QAction>
#include <QKeySequence>

#include "app/engine.h"
#include "app/layout_switch.h"
#include "app/main_menus.h"
#include "app/stake_flows.h"
#include "app/stakes_check.h"
#include "archive/draws_archive.h"
#include "combs/comb_store.h"
#include "combs/selected_combs.h"
#include "core/draw_routines.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "stakes/bulk_stake_view.h"
#include "stakes/multi_stake_dialog.h"
#include "stakes/stake_dialog.h"
#include "stakes/stake_filter_dialog.h"
#include "stakes/stakes_file.h"
#include "stakes/stakes_page.h"
#include "support/action_registry.h"
#include "support/delete_question.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

QString DeletingStatus() { return Ui("Удаление ставок..."); }

}  // namespace

TStakeCommands::TStakeCommands(TPageHost& host, TStakesPage& page) : TMainPart(host), FPage(page) {
    host.StartupHooks().SeedRandom = [this] { SeedRandom(); };
}

void TStakeCommands::SeedRandom() { Host().Engine().SeedRandom(std::random_device{}()); }

bool TStakeCommands::StakesOpen() const { return Host().Engine().Stakes().IsOpen(); }

bool TStakeCommands::HasStakes() const { return Host().Engine().Stakes().HasRecords(); }

bool TStakeCommands::HasCombs() const { return Host().Engine().Combs().CombsCount() > 0; }

void TStakeCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto open = [this] { return StakesOpen(); };
    const auto hasStakes = [this] { return HasStakes(); };

    QAction* add = actions.Add(TActionSpec("StakeAdd", Ui("Сделать ставку"), [this] { AddFirstSelected(); })
                                   .EnabledWhen(open)
                                   .WithShortcut(QKeySequence(Qt::Key_F9)));
    QAction* random = actions.Add(TActionSpec("StakeAddRandom", Ui("Сделать случайную ставку"), [this] {
                                      AddRandom();
                                  }).EnabledWhen([this] {
                                        return HasCombs() && StakesOpen();
                                    }).WithShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9)));
    QAction* selected =
        actions.Add(TActionSpec("StakeAddSelected", Ui("Сделать ставки для выделенных комбинаций"), [this] {
                        AddMany(false);
                    }).EnabledWhen([this] {
                          return SelectedCombsCount(Host()) > 0 && StakesOpen();
                      }).WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9)));
    QAction* all = actions.Add(TActionSpec("StakeAddAll", Ui("Сделать ставки для всех комбинаций"), [this] {
                                   AddMany(true);
                               }).EnabledWhen([this] {
                                     return HasCombs() && StakesOpen();
                                 }).WithShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)));
    QAction* del =
        actions.Add(TActionSpec("StakeDel", Ui("Удалить ставку"), [this] { DeleteSelected(); })
                        .EnabledWhen([this] { return HasStakes() && FPage.Grid()->SelectedRow() >= 0; })
                        .OnPage(FPage.Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)));
    QAction* filter = actions.Add(TActionSpec("StakeFilter", Ui("Удалить по условию"), [this] {
                                      DeleteByCondition();
                                  }).EnabledWhen(hasStakes));
    QAction* clear = actions.Add(
        TActionSpec("StakeClear", Ui("Удалить все ставки"), [this] { DeleteAll(); }).EnabledWhen(hasStakes));
    QAction* scroll = actions.Add(LayoutSwitch(
        Host(), "StakesScroll", Ui("Прокручивать список при добавлении"), keys::StakesScrollEnabled));

    for (QAction* a : {add, random, selected, all}) menus.Add(menus::Stakes, a);
    menus.AddSeparator(menus::Stakes);
    for (QAction* a : {del, filter, clear}) menus.Add(menus::Stakes, a);
    menus.AddSeparator(menus::Stakes);
    menus.Add(menus::Stakes, scroll);
    menus.AddSeparator(menus::Stakes);
    menus.Add(menus::Stakes,
              AddSpreadsheetExportAction(Host(), "StakesXlsExport", Ui("Экспорт ставок в Microsoft Excel"),
                                         *FPage.Grid(), FPage.Caption(), hasStakes));
    menus.AddToToolBar(add);
    menus.AddToToolBar(nullptr);
}

void TStakeCommands::AddStake(const TNumberSet& numbers) {
    TEngine& engine = Host().Engine();
    TStakeRecord stake =
        PrepareStake(engine, StakeKindManual,
                     static_cast<int32_t>(engine.Archive().NextDrawNumber(engine.Archive().DrawsOffset())),
                     numbers, ManualStakeComment);
    int draws = 1;
    if (!EditStake(Host().Window(), stake, draws)) return;
    if (AddSingleStake(engine, stake, draws)) Host().RefreshStakesGrid(true, true);
}

void TStakeCommands::AddFirstSelected() {
    const std::vector<TSelectedComb> selected = SelectedCombs(Host());
    TNumberSet numbers;
    numbers.Count = 0;
    if (!selected.empty()) numbers = CombToNumberSet(selected.front().Comb);
    AddStake(numbers);
}

void TStakeCommands::AddRandom() {
    const TCombStore& combs = Host().Engine().Combs();
    if (combs.CombsCount() == 0) return;
    std::uniform_int_distribution<size_t> position(0, combs.CombsCount() - 1);
    AddStake(CombToNumberSet(combs.Comb(position(Host().Engine().Random()))));
}

void TStakeCommands::AddMany(bool all) {
    TEngine& engine = Host().Engine();
    const auto next = static_cast<int>(engine.Archive().NextDrawNumber(engine.Archive().DrawsOffset()));
    TMultiStakeDialog dialog(Host().Window(), next, 1, QString::fromUtf8(ManualStakeComment));
    if (ExecModal(dialog) != QDialog::Accepted) return;
    const TBulkStakes bulk{dialog.Draw(), dialog.Draws(), dialog.Comment()};

    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Создание ставок...")));
    bool made = false;
    if (all) {
        const TCombStore& combs = engine.Combs();
        TBulkStakeView view(Host(), FromQ(Ui("Создание ставок...")), combs.CombsCount());
        made = AddStakesForCombs(
            engine, bulk, combs.CombsCount(), [&combs](size_t i) { return combs.Comb(i); },
            [&view](size_t done) { view.Appended(done); });
    } else {
        const std::vector<TSelectedComb> selected = SelectedCombs(Host());
        TBulkStakeView view(Host(), FromQ(Ui("Создание ставок...")), selected.size());
        made = AddStakesForCombs(
            engine, bulk, selected.size(), [&selected](size_t i) { return selected[i].Comb; },
            [&view](size_t done) { view.Appended(done); });
        ClearCombsSelection(Host());
    }
    if (made) Host().RefreshStakesGrid(true, true);
}

void TStakeCommands::DeleteSelected() {
    const std::vector<int> rows = FPage.Grid()->SelectedRows();
    if (rows.empty()) return;
    const int64_t first = rows.front() + 1;
    const int64_t last = rows.back() + 1;
    if (!AskDeleteRecords(Host().Window(), last - first + 1)) return;
    TEngine& engine = Host().Engine();
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(DeletingStatus()));
    if (engine.Stakes().DeleteRows(first, last)) {
        CheckAllStakes(engine);
        Host().RefreshStakesGrid(true, false);
    }
    FPage.Repaint();
}

void TStakeCommands::DeleteByCondition() {
    TStakeFilterDialog dialog(Host().Window());
    if (ExecModal(dialog) != QDialog::Accepted) return;
    TEngine& engine = Host().Engine();
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(DeletingStatus()));
    if (engine.Stakes().DeleteByMatches(dialog.Condition(), dialog.Matches())) {
        CheckAllStakes(engine);
        Host().RefreshStakesGrid(true, false);
    }
    FPage.Repaint();
}

void TStakeCommands::DeleteAll() {
    TEngine& engine = Host().Engine();
    if (!AskDeleteRecords(Host().Window(), engine.Stakes().RecordCount())) return;
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(DeletingStatus()));
    engine.Stakes().Clear();
    Host().RefreshStakesGrid(true, false);
    Host().NotifyStakesCleared();
    FPage.Repaint();
}

}  // namespace quintela::gui
