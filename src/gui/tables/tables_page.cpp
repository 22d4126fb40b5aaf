/*
 * Runs the page of regular stakes. The constructor lays out the list and its context menu and
 * installs the start-up hooks that load and clear the regulars. CreateActions registers the tab,
 * add, delete, stake and test commands, and each command works on the engine's regulars through
 * the rows selected in the list. The regulars are loaded only while the tab is visible and cleared
 * when it is hidden. Add and delete end in Save, which writes the regulars and refreshes the list
 * and does nothing while the page is hidden.
 */
#include "tables/tables_page.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/regular_commands.h"
#include "archive/draws_archive.h"
#include "combs/selected_combs.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"
#include "stakes/bulk_stake_view.h"
#include "stakes/regular_tables.h"
#include "stakes/stake_dialog.h"
#include "support/action_registry.h"
#include "support/count_dialog.h"
#include "support/delete_question.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"
#include "tables/regular_dialog.h"
#include "tables/tables_list_model.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

const QString TablesMenu = menus::Stakes + QStringLiteral("/Регуляры");

QString Key(const char* name) { return QString::fromLatin1(name); }

// The record the dialog starts from: its comment, step 1, the constant start, and the one
// selected combination as the start.
TTableStakeRecord PreparedRegular(const std::vector<TSelectedComb>& selected) {
    TRegularDialogResult prepared;
    prepared.Comment = "Регулярная ставка";
    // Only a single selection supplies a start; with none or several selected, Start keeps the
    // result's default value.
    if (selected.size() == 1) prepared.Start = selected.front().Comb;
    return NewRegular(prepared);
}

}  // namespace

TTablesPage::TTablesPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsTables"), Ui("Регуляры")) {
    QWidget* page = Widget();
    FModel = new TTablesListModel(Regulars(), page);
    FList = new TVirtualListView(QStringLiteral("lvTables"), FModel, true, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmTables"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FList);
    // UpdateAll runs before the popup so the enabled and checked states of the shared actions
    // match the current selection.
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    // Activating a row runs the same registered action as the stake command in the menus.
    QObject::connect(FList, &TVirtualListView::RowActivated, page,
                     [this](int) { Host().Actions().Trigger(QStringLiteral("TablesStakeAdd")); });
    TStartupHooks& hooks = host.StartupHooks();
    // Loading at start-up goes through Load, so it does nothing while the tab is hidden; clearing
    // empties the regulars whether or not the tab is visible.
    hooks.LoadRegularTables = [this] { Load(); };
    hooks.ClearRegularTables = [this] {
        Regulars().Clear();
        Redisplay();
    };
}

TRegularTables& TTablesPage::Regulars() const { return Host().Engine().Regulars(); }

bool TTablesPage::Visible() const { return Host().IsPageVisible(*this); }

// A row counts only on a visible page, which keeps delete, stake and test disabled while the tab
// is hidden.
bool TTablesPage::HasRow() const { return Visible() && FList->SelectedRow() >= 0; }

std::vector<int> TTablesPage::SelectedRegulars() const {
    std::vector<int> rows;
    // Shown rows are converted through the model into record indexes before use.
    for (const int shown : FList->SelectedRows()) rows.push_back(FModel->SourceRow(shown));
    return rows;
}

void TTablesPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto visible = [this] { return Visible(); };
    const auto hasRow = [this] { return HasRow(); };

    QAction* tab = actions.Add(
        TActionSpec("TabTables", Ui("Вкладка \"Регуляры\""), [this] { TogglePage(); }).CheckedWhen(visible));
    tab->setStatusTip(Ui("Скрыть / показать вкладку \"Регулярные ставки\""));
    QAction* add =
        actions.Add(TActionSpec("TablesAdd", Ui("Добавить регулярную ставку"), [this] { AddRegular(); })
                        .EnabledWhen(visible)
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::Key_Insert)));
    add->setStatusTip(Ui("Добавить регулярную табличную ставку"));
    QAction* del =
        actions.Add(TActionSpec("TablesDel", Ui("Удалить регулярную ставку"), [this] { DeleteRegulars(); })
                        .EnabledWhen(hasRow)
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)));
    del->setStatusTip(Ui("Удалить выделенные регулярные табличные ставки"));
    QAction* stake = actions.Add(TActionSpec("TablesStakeAdd", Ui("Сделать ставку по регуляру"), [this] {
                                     MakeStake();
                                 }).EnabledWhen(hasRow));
    stake->setStatusTip(Ui("Создать ставку по выделенному регуляру"));
    QAction* test = actions.Add(
        TActionSpec("TablesStakeTest", Ui("Тест регуляров"), [this] { TestRegulars(); }).EnabledWhen(hasRow));
    test->setStatusTip(Ui("Тестирование регулярных ставок"));

    menus.Add(menus::View, tab);
    // Add and delete form the first group of the submenu and stake and test the second, the same
    // grouping as the context menu.
    for (QAction* a : {add, del}) menus.Add(TablesMenu, a);
    menus.AddSeparator(TablesMenu);
    for (QAction* a : {stake, test}) menus.Add(TablesMenu, a);
    FContextMenu->addActions({add, del});
    FContextMenu->addSeparator();
    FContextMenu->addActions({stake, test});
}

void TTablesPage::RestoreLayout() {
    Host().RestoreListLayout(*FList);
    // Only the list layout and the tab's visibility are restored here; the regulars arrive through
    // the LoadRegularTables hook.
    Host().SetPageVisible(*this, Host().ReadLayoutBool(Key(keys::TabTables.Name), keys::TabTables.Default));
}

void TTablesPage::SaveLayout() { Host().SaveListLayout(*FList); }

void TTablesPage::Redisplay() { FModel->Refresh(false); }

// The regulars are in memory only while their tab is visible.
void TTablesPage::Load() {
    if (!Visible()) return;
    Regulars().Load();
    Redisplay();
}

void TTablesPage::Save() {
    // Like Load, this does nothing while the tab is hidden, because the regulars are cleared then.
    if (!Visible()) return;
    Regulars().Save();
    Redisplay();
}

void TTablesPage::TogglePage() {
    // The new state is written to the layout at once, so the next start restores it.
    const bool visible = !Visible();
    Host().SetPageVisible(*this, visible);
    Host().WriteLayoutBool(Key(keys::TabTables.Name), visible);
    if (visible) {
        Load();
        Host().ActivatePage(*this);
    } else {
        // Hiding frees the regulars, and the list drops to zero rows.
        Regulars().Clear();
        Redisplay();
    }
}

void TTablesPage::AddRegular() {
    const std::vector<TSelectedComb> selected = SelectedCombs(Host());
    const bool single = selected.size() == 1;
    // The dialog gets the existing regulars for its comment-uniqueness check, and the single flag
    // decides whether the start can be typed.
    TRegularDialog dialog(Host().Window(), PreparedRegular(selected), Regulars(), single);
    if (ExecModal(dialog) != QDialog::Accepted) return;
    {
        TEngine& engine = Host().Engine();
        TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Создание регулярных ставок...")));
        AddRegulars(Regulars(), dialog.Result(), selected);
    }
    Save();
}

void TTablesPage::DeleteRegulars() {
    const std::vector<int> rows = SelectedRegulars();
    // With nothing selected, or when the user refuses, nothing changes and nothing is saved.
    if (rows.empty() || !AskDeleteRecords(Host().Window(), static_cast<int64_t>(rows.size()))) return;
    TEngine& engine = Host().Engine();
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Удаление регулярных ставок...")));
    // A failing Delete is reported, yet the selection is still cleared and Save still runs, so the
    // list shows whatever Delete left.
    try {
        Regulars().Delete(rows);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
    FList->ClearSelection();
    Save();
}

// The regular stays as it was unless the stake dialog is confirmed.
void TTablesPage::MakeStake() {
    const std::vector<int> rows = SelectedRegulars();
    if (rows.empty()) return;
    TEngine& engine = Host().Engine();
    try {
        // Only the first selected regular is used, even when several are selected.
        TRegularStake made = PrepareRegularStake(engine, rows.front());
        int draws = 1;
        if (!EditStake(Host().Window(), made.Stake, draws)) return;
        // The result tells whether a stake was appended, and only then is the stakes grid
        // refreshed.
        const bool appended = CommitRegularStake(engine, rows.front(), made, draws);
        Redisplay();
        if (appended) Host().RefreshStakesGrid(true, true);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
}

void TTablesPage::TestRegulars() {
    const std::vector<int> rows = SelectedRegulars();
    if (rows.empty()) return;
    TEngine& engine = Host().Engine();
    // The question carries the archive's draw count; cancelling or answering zero ends the command
    // without work.
    const std::optional<int> tests = AskCount(Host().Window(), TestCountQuestion(engine.Archive().Count()));
    if (!tests || *tests == 0) return;
    try {
        bool appended = false;
        {
            // The progress view expects tests times rows steps, e.g. 10 tests over 3 regulars
            // gives 30; each callback call advances it by one.
            TBulkStakeView view(Host(), FromQ(Ui("Создание ставок...")),
                                static_cast<size_t>(*tests) * rows.size());
            size_t done = 0;
            appended =
                quintela::TestRegulars(engine, rows, *tests, [&view, &done] { view.Appended(++done); });
        }
        Redisplay();
        if (appended) Host().RefreshStakesGrid(true, true);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
}

}  // namespace quintela::gui
