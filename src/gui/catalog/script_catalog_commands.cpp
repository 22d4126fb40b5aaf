/*
 * Joins the online scenario catalog panel to the main window. The constructor places the panel in
 * the scenario page's splitter and connects row activation and the context menu. CreateActions
 * registers commands whose enabled state comes from ScriptCatalogCommandStates, computed from the
 * selected entry, panel visibility and the scenario line count. Each command reads the selection
 * and runs one exchange through TryCatalogRequest. It then updates the panel directly with
 * PutEntry or RemoveEntry, or reloads it with Refresh. The layout methods save and restore the
 * filter index, visibility and panel height.
 */
#include "catalog/script_catalog_commands.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSplitter>
#include <ctime>

#include "app/engine.h"
#include "app/main_menus.h"
#include "catalog/catalog_request.h"
#include "catalog/catalog_user_dialog.h"
#include "catalog/script_catalog_panel.h"
#include "catalog/script_catalog_view.h"
#include "catalog/script_public_dialog.h"
#include "catalog/script_ratings_window.h"
#include "core/errors.h"
#include "scenario/scenario_page.h"
#include "scenario/scenario_store.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

QString Key(const char* name) { return QString::fromLatin1(name); }

const QString CatalogMenu = menus::Script + QStringLiteral("/Online каталог");
constexpr int DefaultPanelHeight = 180;

struct TRateCommand {
    const char* Name;
    const char* Caption;
    int Value;
};
// Captions are only marked for translation here and translated through Ui when the actions are
// created. Value is the rating sent, from 1 to 5.
constexpr TRateCommand RateCommands[] = {
    {"ScriptLibraryRate1", QT_TRANSLATE_NOOP("Quintela", "[ 1 ] - Бесполезно"), 1},
    {"ScriptLibraryRate2", QT_TRANSLATE_NOOP("Quintela", "[ 2 ] - Плохо"), 2},
    {"ScriptLibraryRate3", QT_TRANSLATE_NOOP("Quintela", "[ 3 ] - Удовлетворительно"), 3},
    {"ScriptLibraryRate4", QT_TRANSLATE_NOOP("Quintela", "[ 4 ] - Хорошо"), 4},
    {"ScriptLibraryRate5", QT_TRANSLATE_NOOP("Quintela", "[ 5 ] - Отлично"), 5}};

}  // namespace

TScriptCatalogCommands::TScriptCatalogCommands(TPageHost& host, TScenarioPage& scenario)
    : TMainPart(host), FScenario(scenario), FPanel(std::make_unique<TScriptCatalogPanel>(scenario.Widget())) {
    // The panel widget is added below the scenario page's existing content in the splitter.
    scenario.Splitter()->addWidget(FPanel->Widget());
    TVirtualListView* list = FPanel->List();
    QObject::connect(list, &TVirtualListView::RowActivated, FPanel->Widget(),
                     [this](int) { Host().Actions().Trigger(QStringLiteral("ScriptLibraryView")); });
    QObject::connect(list, &QWidget::customContextMenuRequested, FPanel->Widget(),
                     [this, list](const QPoint& pos) {
                         Host().Actions().UpdateAll();
                         FPanel->ContextMenu()->popup(list->viewport()->mapToGlobal(pos));
                     });
}

TScriptCatalogCommands::~TScriptCatalogCommands() = default;

void TScriptCatalogCommands::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    // The states are computed again each time a rule is asked, from the live selection and
    // scenario.
    const auto states = [this] {
        return ScriptCatalogCommandStates(FPanel->Selected(), FPanel->Shown(),
                                          Host().Engine().Scenario().Count());
    };
    // rule turns a member pointer into a predicate: &S::Download gives a lambda that returns
    // states().Download.
    const auto rule = [states](bool TScriptCatalogStates::*command) {
        return [states, command] { return states().*command; };
    };
    // add registers an action with its rule and uses the hint as both status tip and tooltip.
    const auto add = [&](const char* name, const QString& caption, const QString& hint,
                         std::function<void()> execute, bool TScriptCatalogStates::*command) {
        QAction* action = actions.Add(
            TActionSpec(QString::fromLatin1(name), caption, std::move(execute)).EnabledWhen(rule(command)));
        action->setStatusTip(hint);
        action->setToolTip(action->statusTip());
        return action;
    };
    using S = TScriptCatalogStates;
    QAction* library =
        actions.Add(TActionSpec(QStringLiteral("ScriptLibrary"), Ui("Online каталог сценариев"), [this] {
                        TogglePanel();
                    }).CheckedWhen([this] { return FPanel->Shown(); }));
    library->setStatusTip(Ui("Скрыть / показать online каталог сценариев"));
    QAction* refresh = add(
        "ScriptLibraryRefresh", Ui("Обновить"), Ui("Загрузить список сценариев online каталога"),
        [this] { Refresh(); }, &S::Refresh);
    QAction* download = add(
        "ScriptLibraryDownload", Ui("Загрузить в рабочий сценарий"),
        Ui("Заменить рабочий сценарий выделенным сценарием каталога"), [this] { Download(); }, &S::Download);
    QAction* upload = add(
        "ScriptLibraryUpload", Ui("Опубликовать рабочий сценарий..."),
        Ui("Опубликовать рабочий сценарий в online каталоге"), [this] { Publish(false); }, &S::Upload);
    QAction* replace = add(
        "ScriptLibraryReplace", Ui("Заменить выделенный сценарий..."),
        Ui("Заменить выделенный свой сценарий каталога рабочим сценарием"), [this] { Publish(true); },
        &S::Replace);
    QAction* del = add(
        "ScriptLibraryDelete", Ui("Удалить из каталога"), Ui("Удалить свой сценарий из online каталога"),
        [this] { Delete(); }, &S::Delete);
    QAction* view = add(
        "ScriptLibraryView", Ui("Свойства сценария"), Ui("Показать свойства выделенного сценария"),
        [this] { ViewProperties(); }, &S::View);
    QAction* rates = add(
        "ScriptLibraryRates", Ui("Оценки пользователей"), Ui("Показать оценки выделенного сценария"),
        [this] { ViewRatings(); }, &S::Rates);
    std::vector<QAction*> rating;
    for (const TRateCommand& command : RateCommands) {
        // value is copied so that each lambda keeps its own rating rather than referring to the
        // loop variable.
        const int value = command.Value;
        rating.push_back(actions.Add(
            TActionSpec(QString::fromLatin1(command.Name), Ui(command.Caption),
                        [this, value] { Rate(value); })
                .EnabledWhen(rule(&S::Rate))
                .CheckedWhen([this, value] { return ScriptRatingTicked(FPanel->Selected(), value); })));
    }
    QAction* rate0 = add(
        "ScriptLibraryRate0", Ui("Удалить оценку"), Ui("Удалить свою оценку выделенного сценария"),
        [this] { Rate(0); }, &S::Rate0);
    // Hide sends rating -1 through Rate and uses the same enabled rule as ratings 1 to 5.
    QAction* hide = actions.Add(
        TActionSpec(QStringLiteral("ScriptLibraryHide"), Ui("Скрыть сценарий"), [this] { Rate(-1); })
            .EnabledWhen(rule(&S::Rate))
            .CheckedWhen([this] { return ScriptRatingTicked(FPanel->Selected(), -1); }));
    QAction* user = actions.Add(TActionSpec(QStringLiteral("CatalogUser"), Ui("Данные пользователя..."),
                                            [this] { EditCatalogUser(Host()); }));
    user->setStatusTip(Ui("Имя и e-mail, которые передаются online каталогам"));

    menus.AddSeparator(menus::Script);
    menus.Add(menus::Script, library);
    QMenu* context = FPanel->ContextMenu();
    // The same groups fill the catalog submenu and the context menu, with a separator before every
    // group but the first.
    const std::vector<std::vector<QAction*>> groups = {
        {refresh}, {download, upload, replace, del}, {view, rates}, rating, {rate0, hide}};
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            menus.AddSeparator(CatalogMenu);
            context->addSeparator();
        }
        for (QAction* a : groups[g]) {
            menus.Add(CatalogMenu, a);
            context->addAction(a);
        }
    }
    menus.AddSeparator(CatalogMenu);
    // The one user action appears both in the catalog submenu and in the Service menu.
    menus.Add(CatalogMenu, user);
    menus.AddSeparator(menus::Service);
    menus.Add(menus::Service, user);
    // activated fires only on user choice, so the setCurrentIndex in RestoreLayout neither saves
    // the index nor reloads the list.
    QObject::connect(FPanel->Filter(), &QComboBox::activated, FPanel->Widget(), [this](int index) {
        Host().WriteLayoutInt(Key(keys::ScriptLibraryFilter.Name), index);
        Refresh();
    });
}

void TScriptCatalogCommands::RestoreLayout() {
    Host().RestoreListLayout(*FPanel->List());
    const int filter =
        Host().ReadLayoutInt(Key(keys::ScriptLibraryFilter.Name), keys::ScriptLibraryFilter.Default);
    const int count = FPanel->Filter()->count();
    // A stored index outside the combo's range falls back: with 3 filters, a stored 7 becomes
    // DefaultScriptCatalogFilter.
    FPanel->Filter()->setCurrentIndex(filter >= 0 && filter < count ? filter : DefaultScriptCatalogFilter);
    FPanel->SetShown(Host().ReadLayoutBool(Key(keys::ScriptLibraryOn.Name), keys::ScriptLibraryOn.Default));
    const int height = Host().ReadLayoutInt(Key(keys::ScriptLibraryHeight), DefaultPanelHeight);
    QSplitter* splitter = FScenario.Splitter();
    // With a 500-pixel splitter and a stored 180, sizes are 320 and 180. With a 150-pixel splitter
    // the first size is raised to 100, and the panel never gets less than 60.
    splitter->setSizes({std::max(100, splitter->height() - height), std::max(60, height)});
}

void TScriptCatalogCommands::SaveLayout() {
    Host().SaveListLayout(*FPanel->List());
    // The height is saved only while the panel is shown and laid out, so a hidden panel does not
    // record 0.
    if (FPanel->Shown() && FPanel->Widget()->height() > 0)
        Host().WriteLayoutInt(Key(keys::ScriptLibraryHeight), FPanel->Widget()->height());
}

void TScriptCatalogCommands::TogglePanel() {
    const bool shown = !FPanel->Shown();
    FPanel->SetShown(shown);
    Host().WriteLayoutBool(Key(keys::ScriptLibraryOn.Name), shown);
    // Showing the panel loads the list; hiding it makes no request.
    if (shown) Refresh();
}

void TScriptCatalogCommands::Refresh() {
    // The selected id is kept before the list is cleared, so it can be selected again after
    // reload. A hidden panel or a failed request leaves the list empty.
    const int keep = FPanel->SelectedId();
    FPanel->SetEntries({}, -1);
    if (!FPanel->Shown()) return;
    const int filter = FPanel->Filter()->currentIndex();
    std::vector<TScriptInfo> entries;
    TryCatalogRequest(Host(), FromQ(Ui("Загрузка online-каталога сценариев...")),
                      FromQ(Ui("Ошибка загрузки каталога online-сценариев!\r\r%s")),
                      [&](const TCatalogClient& client) { entries = TScriptCatalog(client).List(filter); });
    FPanel->SetEntries(std::move(entries), keep);
}

void TScriptCatalogCommands::Download() {
    const TScriptInfo* entry = FPanel->Selected();
    if (!entry) return;
    // The entry is copied before the request, because the wait loop processes window events while
    // the request runs.
    const TScriptInfo info = *entry;
    const std::string failure = FromQ(Ui("Ошибка загрузки online-сценария!\r\r%s"));
    std::string text;
    if (!TryCatalogRequest(
            Host(), FromQ(Ui("Скачивание сценария из online-каталога...")), failure,
            [&](const TCatalogClient& client) { text = TScriptCatalog(client).GetText(info.Id); }))
        return;
    std::vector<std::string> lines = ScriptTextLines(text);
    // Empty downloaded text ends the command without asking anything.
    if (lines.empty()) return;
    TScenarioStore& store = Host().Engine().Scenario();
    const std::filesystem::path backup = ScriptBackupPath(store);
    if (!Host().UserPort().AskYesNo(FromQ(Ui("Подтверждение")), ScriptDownloadQuestion(info, lines, backup),
                                    false))
        return;
    try {
        ReplaceWorkingScenario(store, std::move(lines), backup);
    } catch (const EQuintelaError& e) {
        // The same failure template is reused, with "%s" replaced by the exception text.
        Host().UserPort().ShowMessage(TMessageKind::Error,
                                      FromQ(ToQ(failure).replace(QStringLiteral("%s"), ToQ(e.what()))));
    }
}

// Returns false when the title is taken and also when the check request fails.
bool TScriptCatalogCommands::TitleIsFree(int32_t id, const std::string& title) {
    bool free = false;
    TryCatalogRequest(
        Host(), FromQ(Ui("Проверка названия сценария...")),
        FromQ(Ui("Ошибка проверки уникальности online-сценария!\r\r%s")),
        [&](const TCatalogClient& client) { free = TScriptCatalog(client).TitleIsFree(id, title); });
    return free;
}

void TScriptCatalogCommands::Publish(bool replace) {
    const TScriptInfo* selected = FPanel->Selected();
    if (replace && !selected) return;
    if (!EnsureCatalogUserMail(Host())) return;
    // When publishing a new scenario, old is an empty record that is used only to fill start.
    const TScriptInfo old = selected ? *selected : TScriptInfo{};
    const TCatalogIdentity identity = MakeCatalogClient(Host()).Identity();
    const TScriptData start = replace ? ScriptDataOf(old) : NewScriptData(identity);
    TFormScrPublic dialog(Host().Window(), start, true,
                          [this, &start](const std::string& title) { return TitleIsFree(start.Id, title); });
    if (ExecModal(dialog) != QDialog::Accepted) return;
    const TScriptData data = dialog.Result();
    const std::string script = ScriptTextOf(Host().Engine().Scenario().Lines());
    int32_t id = 0;
    if (!TryCatalogRequest(
            Host(), FromQ(Ui("Сохранение сценария в базе данных...")),
            FromQ(Ui("Ошибка публикации online-сценария!\r\r%s")),
            [&](const TCatalogClient& client) { id = TScriptCatalog(client).Publish(data, script); }))
        return;
    // An id of zero or below is treated as nothing published, and the panel is left unchanged.
    if (id <= 0) return;
    const int64_t now = std::time(nullptr);
    // A replacement takes the old entry's place by its id, while a new publication is added with
    // -1.
    if (replace)
        FPanel->PutEntry(ReplacedScriptInfo(old, data, id, now), old.Id);
    else
        FPanel->PutEntry(PublishedScriptInfo(data, id, identity, now), -1);
}

void TScriptCatalogCommands::Delete() {
    const TScriptInfo* selected = FPanel->Selected();
    if (!selected) return;
    const TScriptInfo info = *selected;
    if (!AskYesNo(Host().Window(), Ui("Подтверждение"),
                  Ui("Вы действительно хотите удалить сценарий \"%1\"?").arg(ToQ(info.Title)), true))
        return;
    bool deleted = false;
    if (!TryCatalogRequest(
            Host(), FromQ(Ui("Удаление сценария из базы данных...")),
            FromQ(Ui("Ошибка удаления online-сценария из базы данных!\r\r%s")),
            [&](const TCatalogClient& client) { deleted = TScriptCatalog(client).Delete(info); }))
        return;
    // The entry is removed locally only when the service reports the deletion.
    if (deleted) FPanel->RemoveEntry(info.Id);
}

void TScriptCatalogCommands::Rate(int value) {
    const TScriptInfo* selected = FPanel->Selected();
    if (!selected) return;
    const int32_t id = selected->Id;
    if (!EnsureCatalogUserMail(Host())) return;
    std::string comment;
    // Only positive ratings ask for a comment. Rating 0 removes the user's rating and -1 hides the
    // scenario, both with an empty comment.
    if (value > 0 && !AskRatingComment(Host().Window(), comment)) return;
    if (TryCatalogRequest(
            Host(), FromQ(Ui("Отправка оценки на сервер...")),
            FromQ(Ui("Ошибка сохранения оценки online-сценария!\r\r%s")),
            [&](const TCatalogClient& client) { TScriptCatalog(client).Rate(id, value, comment); }))
        Refresh();
}

void TScriptCatalogCommands::ViewProperties() {
    const TScriptInfo* selected = FPanel->Selected();
    if (!selected) return;
    // Failures from converting the entry or building the dialog are shown with the exception text
    // in place of %1.
    try {
        TFormScrPublic dialog(Host().Window(), ScriptDataOf(*selected), false, nullptr);
        ExecModal(dialog);
    } catch (const std::exception& e) {
        Host().UserPort().ShowMessage(
            TMessageKind::Error,
            FromQ(Ui("Ошибка просмотра свойств online-сценария!\r\r%1").arg(ToQ(e.what()))));
    }
}

void TScriptCatalogCommands::ViewRatings() {
    const TScriptInfo* selected = FPanel->Selected();
    if (!selected) return;
    // The id is copied before the request, for the same reason as in Download.
    const int32_t id = selected->Id;
    std::vector<TScriptRating> ratings;
    if (!TryCatalogRequest(
            Host(), FromQ(Ui("Загрузка списка оценок...")),
            FromQ(Ui("Ошибка просмотра оценок online-сценария!\r\r%s")),
            [&](const TCatalogClient& client) { ratings = TScriptCatalog(client).Ratings(id); }))
        return;
    TScriptRatingsWindow window(Host().Window(), std::move(ratings));
    ExecModal(window);
}

}  // namespace quintela::gui
