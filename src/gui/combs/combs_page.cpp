/*
 * Builds the combinations page: the comb list over the store, the list of applied filters beneath
 * it, and a spin box holding how many recent draws to exclude. The constructor connects the
 * store's change hooks to rebuild both models and shares the spin box and list with the host.
 * CreateActions registers the page's commands and places them in the menus; their handlers read
 * the selection, map view rows to store indices through the model, and pass the work to free
 * functions on the store and the engine. The delete and filter commands save an undo state before
 * changing the store, and the layout methods keep the column layout and the exclude count.
 */
#include "combs/combs_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <limits>

#include "app/comb_commands.h"
#include "app/draw_info.h"
#include "app/engine.h"
#include "app/main_menus.h"
#include "archive/draw_info_window.h"
#include "archive/draws_archive.h"
#include "combs/comb_clipboard.h"
#include "combs/comb_exclusions.h"
#include "combs/comb_file.h"
#include "combs/comb_filter.h"
#include "combs/comb_lookups.h"
#include "combs/comb_store.h"
#include "combs/combs_list_model.h"
#include "combs/generate_dialog.h"
#include "combs/history_list_model.h"
#include "combs/qt_file_filter.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "settings/settings_file.h"
#include "stats/method_lists.h"
#include "stats/stats_view.h"
#include "support/action_registry.h"
#include "support/busy_counter.h"
#include "support/dialogs.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// This text is shown by the busy scope while every row is being selected.
QString PleaseWait() { return Ui("Подождите пожалуйста..."); }

}  // namespace

TCombsPage::TCombsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Left, QStringLiteral("tsCombs"), Ui("Комбинации")) {
    QWidget* page = Widget();
    // The channel size is read through the page on each call, so cell colours follow settings
    // changes without rebuilding the model.
    FModel = NewCombsListModel(
        Store(), [this] { return ChannelSize(); }, page);
    FList = new TVirtualListView(QStringLiteral("lvCombs"), FModel, true, page);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmCombs"));

    FHistoryModel = new THistoryListModel(Store(), page);
    FHistoryList = new TVirtualListView(QStringLiteral("lvFilters"), FHistoryModel, false, page);
    // Method names run long; their start and end tell them apart.
    FHistoryList->setTextElideMode(Qt::ElideMiddle);

    FExclude = new QSpinBox(page);
    FExclude->setObjectName(QStringLiteral("edCombsExclude"));
    FExclude->setRange(0, std::numeric_limits<int>::max());
    FExclude->setValue(keys::DrawsExclude.Default);
    // The range's ten digits would otherwise make the box, and the whole panel, wide.
    FExclude->setFixedWidth(100);
    auto* excludeButton = new QToolButton(page);
    excludeButton->setObjectName(QStringLiteral("btnCombsDelExists"));
    excludeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FExclude->setToolTip(Ui("Количество последних тиражей, исключаемых из списка"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(FExclude);
    topRow->addWidget(excludeButton);
    topRow->addStretch(1);

    auto* splitter = new QSplitter(Qt::Vertical, page);
    splitter->addWidget(FList);
    splitter->addWidget(FHistoryList);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(topRow);
    layout->addWidget(splitter, 1);

    // Actions are updated before the popup so each item's enabled state matches the current
    // selection and store.
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        Host().Actions().UpdateAll();
        FContextMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    // A double click makes a stake of the row while the stakes file is open, else shows it.
    QObject::connect(FList, &TVirtualListView::RowActivated, page, [this](int) {
        // If triggering StakeAdd does not succeed, the row's information is shown instead.
        if (!Host().Engine().Stakes().IsOpen() || !Host().Actions().Trigger(QStringLiteral("StakeAdd")))
            Host().Actions().Trigger(QStringLiteral("CombsInfo"));
    });
    // Each change is written immediately, so the stored value is current even without SaveLayout.
    QObject::connect(FExclude, &QSpinBox::valueChanged, page,
                     [this](int value) { Host().WriteLayoutInt(keys::DrawsExclude.Name, value); });
    // Enter first commits the typed text, so the action sees the new count rather than the last
    // committed one.
    new TEnterKeyFilter(FExclude, [this] {
        FExclude->interpretText();
        Host().Actions().Trigger(QStringLiteral("CombsDelExists"));
    });
    // The store calls back into the page whenever its list or filter history changes.
    Store().OnListChanged = [this] { ListChanged(); };
    Store().OnHistoryChanged = [this] { HistoryChanged(); };
    InstallCombsStartupHooks(host.StartupHooks(), host.Engine());
    host.SharedControls().CombsExclude = FExclude;
    host.SharedControls().CombsList = FList;
    // Fills the list and the status count once for whatever the store already holds.
    ListChanged();
}

TCombStore& TCombsPage::Store() const { return Host().Engine().Combs(); }

int TCombsPage::ChannelSize() const { return Host().Engine().Settings().Config().ChannelSize; }

void TCombsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    // These checks run when the enabled states are updated, not when the actions are registered.
    const auto notEmpty = [this] { return Store().CombsCount() > 0; };
    const auto hasRow = [this] { return FList->SelectedRow() >= 0; };

    QAction* gen = actions.Add(TActionSpec("CombsGen", Ui("Генерировать"), [this] {
                                   Generate();
                               }).WithShortcut(QKeySequence(Qt::Key_F2)));
    QAction* undo = actions.Add(TActionSpec("CombsUndo", Ui("Отменить"), [this] { Store().CombsUndo(); })
                                    .EnabledWhen([this] { return Store().CanUndo(); })
                                    .OnPage(Widget())
                                    .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    // Enabled only with combs present, a non-empty archive and a count above zero, so a count of
    // zero never runs.
    QAction* delExists = actions.Add(TActionSpec("CombsDelExists", Ui("Исключить тиражи"),
                                                 [this] { DeleteExisting(); })
                                         .EnabledWhen([this] {
                                             return Store().CombsCount() > 0 &&
                                                    !Host().Engine().Archive().Empty() && FExclude->value() > 0;
                                         })
                                         .OnPage(Widget())
                                         .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_E)));
    QAction* delSelected =
        actions.Add(TActionSpec("CombsDelSelected", Ui("Удалить выделенные"), [this] { DeleteSelected(); })
                        .EnabledWhen([this, notEmpty, hasRow] { return notEmpty() && hasRow(); })
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete)));
    QAction* selectAll =
        actions.Add(TActionSpec("CombsSelectAll", Ui("Выделить все"), [this] { SelectAll(); })
                        .EnabledWhen(notEmpty)
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_A)));
    QAction* copy =
        actions.Add(TActionSpec("CombsCopy", Ui("Копировать в буфер"), [this] { CopyToClipboard(); })
                        .EnabledWhen(notEmpty)
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_C)));
    QAction* paste =
        actions.Add(TActionSpec("CombsPaste", Ui("Вставить из буфера"), [this] { PasteFromClipboard(); })
                        .EnabledWhen([] { return !QApplication::clipboard()->text().isEmpty(); })
                        .OnPage(Widget())
                        .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_V)));
    QAction* open = actions.Add(TActionSpec("CombsOpen", Ui("Открыть"), [this] {
                                    OpenFile();
                                }).WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_O)));
    QAction* save = actions.Add(TActionSpec("CombsSave", Ui("Сохранить"), [this] { SaveFile(); })
                                    .EnabledWhen(notEmpty)
                                    .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)));
    QAction* find = actions.Add(
        TActionSpec("CombsFindInDraws", Ui("Проверить по архиву тиражей"), [this] { FindInDraws(); })
            .EnabledWhen(hasRow)
            .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_F)));
    QAction* checkNums = actions.Add(TActionSpec("CombsCheckNums", Ui("Количество уникальных номеров"),
                                                 [this] { CombsCheckNums(Store()); }));
    QAction* info = actions.Add(TActionSpec("CombsInfo", Ui("Сведения о комбинации"), [this] {
                                    ShowCombInfo();
                                }).EnabledWhen(hasRow));
    QAction* exportXls = AddSpreadsheetExportAction(Host(), "CombsXlsExport", Ui("Экспорт в Microsoft Excel"),
                                                    *FList, Ui("Комбинации"), notEmpty);

    delExists->setText(Ui("Исключить тиражи"));
    // The button is found by object name because the constructor kept no pointer to it; if it is
    // missing, the action is still in the menus.
    if (auto* button = Widget()->findChild<QToolButton*>(QStringLiteral("btnCombsDelExists"))) {
        button->setDefaultAction(delExists);
        button->setText(Ui("[-] Тиражи"));
        // Any later change to the action would copy its long text onto the button, so the short
        // caption is set again after each change.
        QObject::connect(delExists, &QAction::changed, button,
                         [button] { button->setText(Ui("[-] Тиражи")); });
    }

    // The menu and the context menu list the same groups in the same order; Generate appears only
    // in the menu.
    const QString& menu = menus::Combs;
    menus.Add(menu, gen);
    menus.AddSeparator(menu);
    for (QAction* a : {undo, delExists, delSelected}) menus.Add(menu, a);
    menus.AddSeparator(menu);
    for (QAction* a : {selectAll, copy, paste}) menus.Add(menu, a);
    menus.AddSeparator(menu);
    for (QAction* a : {open, save}) menus.Add(menu, a);
    menus.AddSeparator(menu);
    for (QAction* a : {find, checkNums, info}) menus.Add(menu, a);
    menus.AddSeparator(menu);
    menus.Add(menu, exportXls);

    FContextMenu->addActions({undo, delExists, delSelected});
    FContextMenu->addSeparator();
    FContextMenu->addActions({selectAll, copy, paste});
    FContextMenu->addSeparator();
    FContextMenu->addActions({open, save});
    FContextMenu->addSeparator();
    FContextMenu->addActions({find, checkNums, info});
    FContextMenu->addSeparator();
    FContextMenu->addAction(exportXls);

    for (QAction* a : {gen, open, save, undo}) menus.AddToToolBar(a);
    menus.AddToToolBar(nullptr);
    CreateStatFilterActions();
}

void TCombsPage::CreateStatFilterActions() {
    TActionRegistry& actions = Host().Actions();
    // Filtering needs combs in the store and at least one selected statistics row.
    const auto canFilter = [this] {
        return Store().CombsCount() > 0 && Host().Engine().StatsView().SelectedCount() > 0;
    };
    QAction* include = actions.Add(
        TActionSpec("StatFilter_Include", Ui("Оставить выделенные"), [this] { FilterByStatistics(false); })
            .EnabledWhen(canFilter)
            .WithShortcut(QKeySequence(Qt::Key_F7)));
    QAction* exclude = actions.Add(
        TActionSpec("StatFilter_Exclude", Ui("Удалить выделенные"), [this] { FilterByStatistics(true); })
            .EnabledWhen(canFilter)
            .WithShortcut(QKeySequence(Qt::CTRL | Qt::Key_F7)));
    include->setToolTip(Ui("В списке комбинаций оставить комбинации с выделенными характеристиками"));
    exclude->setToolTip(Ui("Из списка комбинаций удалить комбинации с выделенными характеристиками"));
    Host().Menus().AddSeparator(menus::Stats);
    Host().Menus().Add(menus::Stats, include);
    Host().Menus().Add(menus::Stats, exclude);
    // Without the statistics list menu, the two actions appear only in the Stats menu.
    if (QMenu* statMenu = Host().SharedControls().StatListMenu) {
        statMenu->addSeparator();
        statMenu->addActions({include, exclude});
    }
}

void TCombsPage::RestoreLayout() {
    Host().RestoreListLayout(*FList);
    Host().RestoreListLayout(*FHistoryList);
    {
        // The blocker keeps valueChanged from writing the value straight back while it is being
        // restored.
        const QSignalBlocker block(FExclude);
        FExclude->setValue(Host().ReadLayoutInt(keys::DrawsExclude.Name, keys::DrawsExclude.Default));
    }
    // Repaint reads the colour setting again after the layout is restored.
    Repaint();
}

void TCombsPage::SaveLayout() {
    Host().SaveListLayout(*FList);
    Host().SaveListLayout(*FHistoryList);
    Host().WriteLayoutInt(keys::DrawsExclude.Name, FExclude->value());
}

void TCombsPage::Repaint() {
    // The colour flag goes to the store, where the model's colour callback reads it, and the model
    // then repaints.
    Store().SetColorCombs(Host().ReadLayoutBool(keys::ColorCombs.Name, keys::ColorCombs.Default));
    FModel->Repaint();
}

void TCombsPage::ListChanged() {
    // The contents may change at the same size (paste, open), so the rows are always rebuilt.
    FModel->Refresh(true);
    Host().SetStatusPanel(TStatusPanel::CombsCount, ToQ(Store().CountStatusText()));
}

void TCombsPage::HistoryChanged() { FHistoryModel->Refresh(true); }

void TCombsPage::ShowStore() {
    ListChanged();
    HistoryChanged();
}

// Each selected view row is mapped to its store index, so sorting does not change which combs are
// used.
std::vector<size_t> TCombsPage::SelectedCombRows() const {
    std::vector<size_t> rows;
    for (const int row : FList->SelectedRows()) rows.push_back(static_cast<size_t>(FModel->SourceRow(row)));
    return rows;
}

void TCombsPage::DeleteExisting() { CombsDelExists(Host().Engine(), FExclude->value()); }

void TCombsPage::DeleteSelected() {
    const std::vector<size_t> rows = SelectedCombRows();
    // The undo state is saved before deletion so CombsUndo can bring the rows back.
    Store().SaveUndo(true);
    DeleteSelectedCombs(Store(), rows);
}

void TCombsPage::SelectAll() {
    TEngine& engine = Host().Engine();
    // The busy scope lasts until the function returns, covering the selection of a list that may
    // hold millions of rows.
    const TBusyScope busy(engine.Busy(), engine.Port(), FromQ(PleaseWait()));
    FList->selectAll();
}

void TCombsPage::CopyToClipboard() {
    const std::string text = CopyCombsText(Store(), SelectedCombRows());
    // An empty result, for example with nothing selected, leaves the clipboard unchanged.
    if (!text.empty()) QApplication::clipboard()->setText(ToQ(text));
}

void TCombsPage::PasteFromClipboard() { PasteCombsText(Store(), FromQ(QApplication::clipboard()->text())); }

void TCombsPage::OpenFile() {
    const QString file = AskOpenFileName(Host().Window(), Ui("Открыть"), CombsQtFileFilter());
    // A cancelled dialog returns an empty name, so nothing is opened.
    if (!file.isEmpty()) OpenCombsFile(Store(), file.toStdString());
}

void TCombsPage::SaveFile() {
    const QString file = AskSaveFileName(Host().Window(), Ui("Сохранить"), CombsQtFileFilter(),
                                         QString::fromUtf8(CombsFileExtension));
    if (!file.isEmpty()) SaveCombsFile(Store(), file.toStdString());
}

void TCombsPage::Generate() {
    TSettingsFile& settings = Host().Engine().Settings();
    TGenerateDialog dialog(Host().Window(), settings.Generate().Mode, settings.Generate().Parameters);
    // Only an accepted dialog generates; its mode, parameter and save-as-default choice go to
    // CombsGen along with the settings.
    if (ExecModal(dialog) != QDialog::Accepted) return;
    CombsGen(Store(), settings, dialog.Mode(), dialog.Parameter(), dialog.SaveAsDefault());
}

void TCombsPage::FindInDraws() {
    const int row = FList->SelectedRow();
    if (row < 0) return;
    const size_t source = static_cast<size_t>(FModel->SourceRow(row));
    // The mapped index is checked against CombsCount before the comb is read.
    if (source >= Store().CombsCount()) return;
    CombsFindInDraws(Store(), Host().Engine().Archive().Draws(), Store().Comb(source));
}

void TCombsPage::ShowCombInfo() {
    const int row = FList->SelectedRow();
    if (row < 0) return;
    const size_t source = static_cast<size_t>(FModel->SourceRow(row));
    if (source >= Store().CombsCount()) return;
    const TCombRec comb = Store().Comb(source);
    // The comb's numbers are copied into an otherwise zeroed draw record so the draw information
    // window can show it like a draw.
    TDrawRec card{};
    std::copy(std::begin(comb.Nums), std::end(comb.Nums), std::begin(card.Nums));
    TEngine& engine = Host().Engine();
    const auto& config = engine.Settings().Config();
    TDrawInfoWindow window(Host().Window(), card, config.MatrixCols, config.ChannelSize,
                           CombInfoRows(engine, comb));
    ExecModal(window);
}

void TCombsPage::FilterByStatistics(bool exclude) {
    const QComboBox* methods = Host().SharedControls().StatTypeList;
    // Without the shared statistics method box, nothing is filtered and no undo state is saved.
    if (!methods) return;
    TEngine& engine = Host().Engine();
    // The undo state is saved before filtering so the removed combs can be restored.
    Store().SaveUndo(true);
    FilterByStatRows(Store(), engine.StatsView(), engine.Stats(), SelectedMethodEntry(*methods), nullptr,
                     engine.Archive(), exclude);
}

}  // namespace quintela::gui
