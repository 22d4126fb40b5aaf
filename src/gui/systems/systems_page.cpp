/*
 * Builds the systems tab: a button bar over a virtual list, a context menu with the same actions,
 * and the start-up hooks that hide or show the tab. Three vectors hold the state: FSystems from
 * the local folder, FCatalog from the online catalog, and FRows, their merge, which the model
 * reads by reference. Reload rebuilds FSystems and FRows and refreshes the model, and every
 * command that changes the folder or the catalog ends with it. Pointers from FocusedRow,
 * SelectedRows and SelectedSystem point into FRows or FSystems, so they go stale at the next
 * Reload. Catalog calls run through TryCatalogRequest, whose false result means the request
 * failed.
 */
#include "systems/systems_page.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/main_menus.h"
#include "catalog/catalog_request.h"
#include "catalog/catalog_text.h"
#include "catalog/catalog_user_dialog.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/button_bar.h"
#include "support/delete_question.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"
#include "systems/system_dialog.h"
#include "systems/system_folder.h"
#include "systems/systems_list_model.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// Settings key names are plain Latin-1 C strings.
QString Key(const char* name) { return QString::fromLatin1(name); }

// Wraps a name in double quotes for the messages and status texts below.
QString Quoted(const std::string& text) { return QStringLiteral("\"") + ToQ(text) + QStringLiteral("\""); }

}  // namespace

TSystemsPage::TSystemsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsSystems"), Ui("Системы")) {
    QWidget* page = Widget();
    // The model reads FUserMail through this lambda, so a mail set later takes effect without
    // rebuilding the model.
    FModel = new TSystemsListModel(
        FRows, [this] { return FUserMail; }, page);
    FList = new TVirtualListView(QStringLiteral("lvSystems"), FModel, true, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FBar = new TButtonBar(page);
    FBar->setObjectName(QStringLiteral("tbSystems"));
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmSystems"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FBar);
    layout->addWidget(FList, 1);
    // All actions are updated before the menu pops up, so their enabled states match the selection
    // at the click.
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    // Activating a row runs the catalog properties command by its registry name, which itself
    // falls back to the local view for rows that are not in the catalog.
    QObject::connect(FList, &TVirtualListView::RowActivated, page,
                     [this](int) { Host().Actions().Trigger(QStringLiteral("SystemsProp")); });
    TStartupHooks& hooks = host.StartupHooks();
    // HideSystemsPage only hides the tab. SetupSystemsPage restores the saved visibility and then
    // loads the list, which stays empty while the tab is hidden.
    hooks.HideSystemsPage = [this] { ShowTab(false); };
    hooks.SetupSystemsPage = [this] {
        ShowTab(Host().ReadLayoutBool(Key(keys::SystemsEnabled.Name), keys::SystemsEnabled.Default));
        Reload();
    };
}

std::filesystem::path TSystemsPage::Folder() const { return SystemsFolder(Host().Engine().ProgramDir()); }

bool TSystemsPage::TabVisible() const { return Host().IsPageVisible(*this); }

// Maps the view's selected row, which may be sorted, to its index in FRows; null while the tab is
// hidden, with nothing selected, or when the index falls outside FRows.
const TSystemRow* TSystemsPage::FocusedRow() const {
    if (!TabVisible()) return nullptr;
    const int row = FList->SelectedRow();
    if (row < 0) return nullptr;
    const int source = FModel->SourceRow(row);
    if (source < 0 || source >= static_cast<int>(FRows.size())) return nullptr;
    return &FRows[static_cast<size_t>(source)];
}

// Rows that fail to map are skipped, so the result can be shorter than the view's selection; it is
// empty while the tab is hidden.
std::vector<const TSystemRow*> TSystemsPage::SelectedRows() const {
    std::vector<const TSystemRow*> rows;
    if (!TabVisible()) return rows;
    for (int row : FList->SelectedRows()) {
        const int source = FModel->SourceRow(row);
        if (source >= 0 && source < static_cast<int>(FRows.size()))
            rows.push_back(&FRows[static_cast<size_t>(source)]);
    }
    return rows;
}

// Only rows with a file name count; their entry in FSystems is found by equal file name, in order.
const TLocalSystem* TSystemsPage::SelectedSystem() const {
    const TSystemRow* row = FocusedRow();
    if (!row || row->FileName.empty()) return nullptr;
    for (const TLocalSystem& system : FSystems)
        if (system.FileName == row->FileName) return &system;
    return nullptr;
}

void TSystemsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto visible = [this] { return TabVisible(); };
    // No visibility test is needed here, because FocusedRow already returns null while the tab is
    // hidden.
    const auto hasRow = [this] { return SelectedSystem() != nullptr; };

    // The switch is always enabled; its check mark follows the tab's visibility.
    QAction* on = actions.Add(
        TActionSpec("SystemsOn", Ui("Системная игра"), [this] { TogglePage(); }).CheckedWhen(visible));
    on->setStatusTip(Ui("Скрыть / показать вкладку \"Системы\" и команды системной игры"));
    QAction* add = actions.Add(TActionSpec("SystemsNew", Ui("Новая система..."), [this] { NewSystem(); })
                                   .EnabledWhen(visible)
                                   .OnPage(Widget())
                                   .WithShortcut(QKeySequence(Qt::Key_Insert)));
    add->setStatusTip(Ui("Создать новую систему и сохранить её на компьютере"));
    QAction* prop = actions.Add(TActionSpec("SystemsLocalProp", Ui("Свойства системы"), [this] {
                                    ShowProperties();
                                }).EnabledWhen(hasRow));
    prop->setStatusTip(Ui("Показать выделенную систему"));
    QAction* del =
        actions.Add(TActionSpec("SystemsLocalDel", Ui("Удалить систему"), [this] { DeleteSystem(); })
                        .EnabledWhen(hasRow)
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)));
    del->setStatusTip(Ui("Удалить выделенную систему с компьютера"));

    // Evaluated anew each time an action's state is asked, from the current selection, the focused
    // row and the user mail.
    const auto states = [this] {
        return SystemsCatalogCommandStates(SelectedRows(), FocusedRow(), FUserMail);
    };
    // Each catalog command is enabled only while the tab is visible and its own rule holds, and
    // its status hint doubles as its tool tip.
    const auto catalog = [&](const char* name, const QString& caption, const QString& hint,
                             std::function<void()> execute, std::function<bool()> rule) {
        QAction* action = actions.Add(
            TActionSpec(QString::fromLatin1(name), caption, std::move(execute)).EnabledWhen([visible, rule] {
                return visible() && rule();
            }));
        action->setStatusTip(hint);
        action->setToolTip(action->statusTip());
        return action;
    };
    QAction* refresh = catalog(
        "SystemsRefresh", Ui("Обновить"), Ui("Загрузить список систем online каталога"),
        [this] { RefreshCatalog(); }, [] { return true; });
    QAction* download = catalog(
        "SystemsDownload", Ui("Загрузить"), Ui("Загрузить выделенные системы каталога на компьютер"),
        [this] { DownloadSelected(); }, [states] { return states().Download; });
    QAction* catalogAdd = catalog(
        "SystemsAdd", Ui("Добавить в каталог..."), Ui("Добавить новую систему в online каталог"),
        [this] { AddToCatalog(); }, [] { return true; });
    QAction* catalogProp = catalog(
        "SystemsProp", Ui("Свойства..."), Ui("Свойства выделенной системы"), [this] { CatalogProperties(); },
        [states] { return states().Prop; });
    QAction* catalogDel = catalog(
        "SystemsDel", Ui("Удалить из каталога"), Ui("Удалить свою систему из online каталога"),
        [this] { DeleteFromCatalog(); }, [states] { return states().Del; });

    menus.Add(menus::Systems, on);
    menus.AddSeparator(menus::Systems);
    // Catalog commands come first, then the local ones. A separator goes between the groups in the
    // menu, the bar and the context menu alike.
    const std::vector<std::vector<QAction*>> groups = {
        {refresh, download, catalogAdd, catalogProp, catalogDel}, {add, prop, del}};
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            menus.AddSeparator(menus::Systems);
            FBar->AddSeparator();
            FContextMenu->addSeparator();
        }
        for (QAction* a : groups[g]) {
            menus.Add(menus::Systems, a);
            FBar->AddAction(a);
            FContextMenu->addAction(a);
        }
    }
    // The trailing separator sets commands added later through AddPageCommand apart from the
    // page's own.
    FBar->AddSeparator();
}

// The action's visibility is set from the tab now, and ShowTab keeps it in step afterwards.
void TSystemsPage::AddPageCommand(QAction* action) {
    FShownWithTab.push_back(action);
    FBar->AddAction(action);
    action->setVisible(TabVisible());
}

void TSystemsPage::RestoreLayout() { Host().RestoreListLayout(*FList); }

void TSystemsPage::SaveLayout() { Host().SaveListLayout(*FList); }

// Hides or shows the tab together with every action registered through AddPageCommand.
void TSystemsPage::ShowTab(bool visible) {
    Host().SetPageVisible(*this, visible);
    for (QAction* action : FShownWithTab) action->setVisible(visible);
}

// The new state is stored in the layout settings, where SetupSystemsPage reads it at the next
// start. Showing the tab activates it and loads the catalog. Hiding it drops the catalog entries
// and reloads, which empties the list.
void TSystemsPage::TogglePage() {
    const bool visible = !TabVisible();
    ShowTab(visible);
    Host().WriteLayoutBool(Key(keys::SystemsEnabled.Name), visible);
    if (visible) {
        Host().ActivatePage(*this);
        RefreshCatalog();
    } else {
        FCatalog.clear();
        Reload();
    }
}

// The list shows the folder and the catalog only while the page is visible.
void TSystemsPage::Reload(const std::string& select, int32_t selectId) {
    {
        TEngine& engine = Host().Engine();
        TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Загрузка списка систем...")));
        // Only the folder read runs under the busy scope; the merge and the model refresh follow
        // after it closes.
        FSystems = TabVisible() ? ListLocalSystems(Folder()) : std::vector<TLocalSystem>{};
    }
    FRows = TabVisible() ? MergeSystemRows(FCatalog, FSystems) : std::vector<TSystemRow>{};
    FModel->Refresh(true);
    // Scans view rows rather than FRows, so the row found is the one to select under the current
    // sort. A positive selectId matches catalog rows by id and overrides select; otherwise a
    // non-empty select matches by file name. For example, Reload({}, 42) selects the catalog row
    // with id 42, and a call with neither selects nothing.
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const int source = FModel->SourceRow(row);
        if (source < 0) continue;
        const TSystemRow& shown = FRows[static_cast<size_t>(source)];
        const bool byId = selectId > 0 && shown.InCatalog && shown.Info.Id == selectId;
        const bool byName = selectId <= 0 && !select.empty() && shown.FileName == select;
        if (byId || byName) {
            FList->SelectRow(row);
            break;
        }
    }
}

// What was typed is never lost: after a "No" to replacing a file or a refused save the dialog
// comes back with the same system.
void TSystemsPage::NewSystem() {
    // system carries the dialog's last result into the next round, so each reopened dialog starts
    // from what was typed.
    TSystemData system;
    while (true) {
        TSystemDialog dialog(Host().Window(), system, true);
        if (ExecModal(dialog) != QDialog::Accepted) return;
        system = dialog.Result();
        const std::string name = LocalSystemFileName(system);
        std::error_code error;
        // If the existence check itself fails, exists returns false with error set, so the save
        // goes ahead without a question.
        if (std::filesystem::exists(Folder() / name, error) &&
            !AskYesNo(Host().Window(), Ui("Подтверждение"),
                      Ui("Система %1 уже есть на компьютере. Заменить её?").arg(Quoted(name)), false))
            continue;
        try {
            TEngine& engine = Host().Engine();
            TBusyScope busy(engine.Busy(), engine.Port(),
                            FromQ(Ui("Сохранение %1...").arg(Quoted(system.Title))));
            SaveLocalSystem(Folder(), system);
        } catch (const EQuintelaError& e) {
            ShowErrorBox(Host().Window(), Ui("Ошибка сохранения системы!\n\n") + MessageText(e.what()));
            continue;
        }
        // Reselects by file name, so the newly saved system comes up selected.
        Reload(name);
        return;
    }
}

void TSystemsPage::ShowProperties() {
    const TLocalSystem* system = SelectedSystem();
    if (!system) return;
    try {
        // The read and the dialog share one try. The dialog opens not editable, and its result is
        // ignored.
        TSystemDialog dialog(Host().Window(), ReadLocalSystem(Folder(), *system), false);
        ExecModal(dialog);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), Ui("Ошибка загрузки системы!\n\n") + MessageText(e.what()));
    }
}

void TSystemsPage::DeleteSystem() {
    const TLocalSystem* system = SelectedSystem();
    if (!system || !AskDeleteRecords(Host().Window(), 1)) return;
    const std::string name = system->FileName;
    try {
        TEngine& engine = Host().Engine();
        TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Удаление %1...").arg(Quoted(name))));
        DeleteLocalSystem(Folder(), name);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), Ui("Ошибка удаления системы!\n\n") + MessageText(e.what()));
    }
    // Reload runs even after a failed delete, so the list shows what is actually left in the
    // folder.
    Reload();
}

// ---- catalog -------------------------------------------------------------------------------

void TSystemsPage::RefreshCatalog() {
    // The focused row's id and file name are saved before the catalog is cleared, to reselect that
    // row at the end; the pointer itself goes stale at the first Reload.
    const TSystemRow* focused = FocusedRow();
    const int32_t keepId = focused && focused->InCatalog ? focused->Info.Id : 0;
    const std::string keepName = focused ? focused->FileName : std::string();
    FCatalog.clear();
    // Reloading with an empty catalog shows the local files alone while the request runs, and
    // leaves nothing listed if the tab is hidden.
    Reload();
    if (!TabVisible()) return;
    // Read only here: reading the settings makes the machine id and writes the file.
    try {
        FUserMail = CatalogUser(Host()).UserMail;
    } catch (const EQuintelaError&) {
        FUserMail.clear();  // an unreadable settings file: nothing counts as own
    }
    std::vector<TSystemInfo> entries;
    // If the request fails, entries stays empty and the list shows local files only.
    TryCatalogRequest(Host(), FromQ(Ui("Загрузка списка систем...")),
                      FromQ(Ui("Ошибка загрузки списка систем!\r\r%s")),
                      [&entries](const TCatalogClient& client) { entries = TSystemCatalog(client).List(); });
    FCatalog = std::move(entries);
    // A loaded system whose file time is not the entry's time was changed in the catalog.
    for (const TSystemInfo& info : FCatalog)
        if (SystemIsLoaded(info, Folder()) && !SystemFileIsCurrent(info, Folder())) Download(info);
    // This final Reload comes after the downloads of changed systems, so the folder read sees the
    // new files; it reselects the row saved at the start.
    Reload(keepName, keepId);
}

bool TSystemsPage::Download(const TSystemInfo& info) {
    // The folder is resolved once, before the request, and the lambda uses it by reference.
    const std::filesystem::path folder = Folder();
    return TryCatalogRequest(
        Host(), FromQ(Ui("Загрузка %1...").arg(Quoted(info.Title))),
        FromQ(Ui("Ошибка загрузки системы #%1!\r\r%s").arg(info.Id)),
        [&](const TCatalogClient& client) { DownloadSystem(TSystemCatalog(client), info, folder); });
}

void TSystemsPage::DownloadSelected() {
    // Only catalog rows with a positive id are collected, as copies of their entries.
    std::vector<TSystemInfo> chosen;
    for (const TSystemRow* row : SelectedRows())
        if (row->InCatalog && row->Info.Id > 0) chosen.push_back(row->Info);
    const TSystemRow* focused = FocusedRow();
    const int32_t keepId = focused && focused->InCatalog ? focused->Info.Id : 0;
    // Downloading stops at the first failure; the remaining entries are not tried.
    for (const TSystemInfo& info : chosen)
        if (!Download(info)) break;
    // One Reload at the end lists the new files and keeps the focused catalog row selected.
    Reload({}, keepId);
}

void TSystemsPage::AddToCatalog() {
    // Adding needs the user's mail; without it the command ends. The name and mail then fill in
    // the author fields.
    if (!EnsureCatalogUserMail(Host())) return;
    const TCatalogSettings user = CatalogUser(Host());
    FUserMail = user.UserMail;
    TSystemData system;
    system.Author = user.UserName;
    system.AuthorMail = user.UserMail;
    while (true) {
        TSystemDialog dialog(Host().Window(), system, true);
        if (ExecModal(dialog) != QDialog::Accepted) return;
        system = dialog.Result();
        // The id is reset to 0 before every Put, so no id from the dialog is ever sent.
        system.Id = 0;
        int32_t id = -1;
        const bool stored =
            TryCatalogRequest(Host(), FromQ(Ui("Сохранение %1...").arg(Quoted(system.Title))),
                              FromQ(Ui("Ошибка добавления системы!\r\r%s")),
                              [&](const TCatalogClient& client) { id = TSystemCatalog(client).Put(system); });
        if (!stored) continue;  // what was typed comes back in the dialog
        // A request that succeeded but returned a negative id ends the command without adding
        // anything.
        if (id < 0) return;
        system.Id = id;
        // The new entry is appended to FCatalog locally, without its combination text, instead of
        // fetching the catalog again; Reload then selects it by id.
        TSystemInfo entry = system;
        entry.ListText.clear();
        FCatalog.push_back(entry);
        Reload({}, id);
        return;
    }
}

void TSystemsPage::CatalogProperties() {
    const TSystemRow* focused = FocusedRow();
    if (!focused) return;
    // A row that is only local opens the non-editable local view instead.
    if (!focused->InCatalog) {
        ShowProperties();
        return;
    }
    TSystemData system = focused->Info;
    // The combinations are fetched for the dialog; if the fetch fails, the command ends.
    if (!TryCatalogRequest(Host(), FromQ(Ui("Загрузка %1...").arg(Quoted(system.Title))),
                           FromQ(Ui("Ошибка изменения системы!\r\r%s")), [&](const TCatalogClient& client) {
                               system.ListText = TSystemCatalog(client).GetCombinations(system.Id);
                           }))
        return;
    // Only an author whose mail matches gets an editable dialog and may save; for anyone else the
    // dialog is view-only and its result is dropped.
    const bool own = IsOwnMail(system.AuthorMail, FUserMail);
    TSystemDialog dialog(Host().Window(), system, own);
    if (ExecModal(dialog) != QDialog::Accepted || !own) return;
    TSystemData changed = dialog.Result();
    // The id and author mail are always taken from the catalog entry, whatever the dialog
    // returned.
    changed.Id = system.Id;
    changed.AuthorMail = system.AuthorMail;
    int32_t id = -1;
    if (!TryCatalogRequest(Host(), FromQ(Ui("Сохранение %1...").arg(Quoted(changed.Title))),
                           FromQ(Ui("Ошибка изменения системы!\r\r%s")),
                           [&](const TCatalogClient& client) { id = TSystemCatalog(client).Put(changed); }))
        return;
    if (id < 0) return;
    // Every FCatalog entry with this id is replaced by the changed data, without its combination
    // text, and Reload reselects it.
    for (TSystemInfo& entry : FCatalog)
        if (entry.Id == system.Id) {
            entry = changed;
            entry.ListText.clear();
        }
    Reload({}, system.Id);
}

void TSystemsPage::DeleteFromCatalog() {
    const TSystemRow* focused = FocusedRow();
    if (!focused || !focused->InCatalog) return;
    // Only the user's own catalog entries may be deleted; any other gets an error box.
    if (!IsOwnSystemRow(*focused, FUserMail)) {
        ShowErrorBox(Host().Window(), Ui("Вы можете удалять только свои системы!"));
        return;
    }
    const TSystemRow row = *focused;
    if (!AskConfirmation(Host().Window(),
                         Ui("Вы действительно хотите удалить систему %1?").arg(Quoted(row.Info.Title))))
        return;
    bool deleted = false;
    if (!TryCatalogRequest(Host(), FromQ(Ui("Удаление %1...").arg(Quoted(row.Info.Title))),
                           FromQ(Ui("Ошибка удаления системы!\r\r%s")), [&](const TCatalogClient& client) {
                               deleted = TSystemCatalog(client).Delete(row.Info);
                           }))
        return;
    if (!deleted) return;
    // The entry leaves FCatalog by id, and a local file of the same row is deleted too. A failure
    // there is shown, but the list is still reloaded.
    std::erase_if(FCatalog, [&row](const TSystemInfo& entry) { return entry.Id == row.Info.Id; });
    try {
        if (!row.FileName.empty()) DeleteLocalSystem(Folder(), row.FileName);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), Ui("Ошибка удаления системы!\n\n") + MessageText(e.what()));
    }
    Reload();
}

}  // namespace quintela::gui
