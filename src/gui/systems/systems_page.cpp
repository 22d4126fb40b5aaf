#include "systems/systems_page.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/main_menus.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/button_bar.h"
#include "support/delete_question.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/virtual_list_view.h"
#include "systems/system_dialog.h"
#include "systems/system_folder.h"
#include "systems/systems_list_model.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

QString Key(const char* name) { return QString::fromLatin1(name); }

QString Quoted(const std::string& text) { return QStringLiteral("\"") + ToQ(text) + QStringLiteral("\""); }

}  // namespace

TSystemsPage::TSystemsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsSystems"), QStringLiteral("Системы")) {
    QWidget* page = Widget();
    FModel = new TSystemsListModel(FSystems, page);
    FList = new TVirtualListView(QStringLiteral("lvSystems"), FModel, false, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FBar = new TButtonBar(page);
    FBar->setObjectName(QStringLiteral("tbSystems"));
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmSystems"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FBar);
    layout->addWidget(FList, 1);
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    QObject::connect(FList, &TVirtualListView::RowActivated, page,
                     [this](int) { Host().Actions().Trigger(QStringLiteral("SystemsLocalProp")); });
    TStartupHooks& hooks = host.StartupHooks();
    hooks.HideSystemsPage = [this] { ShowTab(false); };
    hooks.SetupSystemsPage = [this] {
        ShowTab(Host().ReadLayoutBool(Key(keys::SystemsEnabled.Name), keys::SystemsEnabled.Default));
        Reload();
    };
}

std::filesystem::path TSystemsPage::Folder() const { return SystemsFolder(Host().Engine().ProgramDir()); }

bool TSystemsPage::TabVisible() const { return Host().IsPageVisible(*this); }

const TLocalSystem* TSystemsPage::SelectedSystem() const {
    if (!TabVisible()) return nullptr;
    const int row = FList->SelectedRow();
    if (row < 0) return nullptr;
    const int source = FModel->SourceRow(row);
    if (source < 0 || source >= static_cast<int>(FSystems.size())) return nullptr;
    return &FSystems[static_cast<size_t>(source)];
}

void TSystemsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto visible = [this] { return TabVisible(); };
    const auto hasRow = [this] { return SelectedSystem() != nullptr; };

    QAction* on = actions.Add(
        TActionSpec("SystemsOn", "Системная игра", [this] { TogglePage(); }).CheckedWhen(visible));
    on->setStatusTip(QStringLiteral("Скрыть / показать вкладку \"Системы\" и команды системной игры"));
    QAction* add = actions.Add(TActionSpec("SystemsNew", "Новая система...", [this] { NewSystem(); })
                                   .EnabledWhen(visible)
                                   .OnPage(Widget())
                                   .WithShortcut(QKeySequence(Qt::Key_Insert)));
    add->setStatusTip(QStringLiteral("Создать новую систему и сохранить её на компьютере"));
    QAction* prop = actions.Add(TActionSpec("SystemsLocalProp", "Свойства системы", [this] {
                                    ShowProperties();
                                }).EnabledWhen(hasRow));
    prop->setStatusTip(QStringLiteral("Показать выделенную систему"));
    QAction* del = actions.Add(TActionSpec("SystemsLocalDel", "Удалить систему", [this] { DeleteSystem(); })
                                   .EnabledWhen(hasRow)
                                   .OnPage(Widget())
                                   .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)));
    del->setStatusTip(QStringLiteral("Удалить выделенную систему с компьютера"));

    menus.Add(menus::Systems, on);
    menus.AddSeparator(menus::Systems);
    for (QAction* a : {add, prop, del}) {
        menus.Add(menus::Systems, a);
        FBar->AddAction(a);
        FContextMenu->addAction(a);
    }
    FBar->AddSeparator();
}

void TSystemsPage::AddPageCommand(QAction* action) {
    FShownWithTab.push_back(action);
    FBar->AddAction(action);
    action->setVisible(TabVisible());
}

void TSystemsPage::RestoreLayout() { Host().RestoreListLayout(*FList); }

void TSystemsPage::SaveLayout() { Host().SaveListLayout(*FList); }

void TSystemsPage::ShowTab(bool visible) {
    Host().SetPageVisible(*this, visible);
    for (QAction* action : FShownWithTab) action->setVisible(visible);
}

void TSystemsPage::TogglePage() {
    const bool visible = !TabVisible();
    ShowTab(visible);
    Host().WriteLayoutBool(Key(keys::SystemsEnabled.Name), visible);
    Reload();
    if (visible) Host().ActivatePage(*this);
}

// The list shows the folder only while the page is visible.
void TSystemsPage::Reload(const std::string& select) {
    {
        TEngine& engine = Host().Engine();
        TBusyScope busy(engine.Busy(), engine.Port(), "Загрузка списка систем...");
        FSystems = TabVisible() ? ListLocalSystems(Folder()) : std::vector<TLocalSystem>{};
    }
    FModel->Refresh(true);
    for (int row = 0; row < FModel->rowCount(); ++row)
        if (!select.empty() && FModel->Text(row, 0) == ToQ(select)) FList->SelectRow(row);
}

// What was typed is never lost: after a "No" to replacing a file or a refused save the dialog
// comes back with the same system.
void TSystemsPage::NewSystem() {
    TSystemData system;
    while (true) {
        TSystemDialog dialog(Host().Window(), system, true);
        if (ExecModal(dialog) != QDialog::Accepted) return;
        system = dialog.Result();
        const std::string name = LocalSystemFileName(system);
        std::error_code error;
        if (std::filesystem::exists(Folder() / name, error) &&
            !AskYesNo(Host().Window(), QStringLiteral("Подтверждение"),
                      QStringLiteral("Система %1 уже есть на компьютере. Заменить её?").arg(Quoted(name)), false))
            continue;
        try {
            TEngine& engine = Host().Engine();
            TBusyScope busy(engine.Busy(), engine.Port(), "Сохранение " + FromQ(Quoted(system.Title)) + "...");
            SaveLocalSystem(Folder(), system);
        } catch (const EQuintelaError& e) {
            ShowErrorBox(Host().Window(),
                         QStringLiteral("Ошибка сохранения системы!\n\n") + MessageText(e.what()));
            continue;
        }
        Reload(name);
        return;
    }
}

void TSystemsPage::ShowProperties() {
    const TLocalSystem* system = SelectedSystem();
    if (!system) return;
    try {
        TSystemDialog dialog(Host().Window(), ReadLocalSystem(Folder(), *system), false);
        ExecModal(dialog);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), QStringLiteral("Ошибка загрузки системы!\n\n") + MessageText(e.what()));
    }
}

void TSystemsPage::DeleteSystem() {
    const TLocalSystem* system = SelectedSystem();
    if (!system || !AskDeleteRecords(Host().Window(), 1)) return;
    const std::string name = system->FileName;
    try {
        TEngine& engine = Host().Engine();
        TBusyScope busy(engine.Busy(), engine.Port(), "Удаление " + FromQ(Quoted(name)) + "...");
        DeleteLocalSystem(Folder(), name);
    } catch (const EQuintelaError& e) {
        ShowErrorBox(Host().Window(), QStringLiteral("Ошибка удаления системы!\n\n") + MessageText(e.what()));
    }
    Reload();
}

}  // namespace quintela::gui
