/*
 * Builds the statistics page: the method list, length box and calculate button above a splitter
 * holding the list and the chart. It hands the method list, length box and list menu to the host's
 * shared controls. A method change, an entered length or the calculate command runs Calculate,
 * which passes the archive's draws, the length and the selected method's entry to the engine's
 * statistics view, then refreshes the list and the chart. The view owns the rows, their sort and
 * their selection marks, which the page copies both ways.
 */
#include "stats/stats_page.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <limits>

#include "app/engine.h"
#include "app/main_menus.h"
#include "app/prefetch_options.h"
#include "app/startup_sequence.h"
#include "core/errors.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "stats/favourites_commands.h"
#include "stats/method_lists.h"
#include "stats/stats_chart.h"
#include "stats/stats_list_model.h"
#include "stats/stats_view.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/eliding_combo_box.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

constexpr int DesignedChartHeight = 300;  // room for vertical value labels
QString LengthHint() { return Ui("Количество тиражей, использующихся для расчета статистики"); }

QString Key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

TStatsPage::TStatsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsDrawsStat"), Ui("Статистика")) {
    // The controls must exist before the shared controls and the favourites commands refer to
    // them.
    CreateControls();
    ConnectControls();
    TSharedControls& shared = host.SharedControls();
    shared.StatTypeList = FMethods;
    shared.StatLength = FLength;
    shared.StatListMenu = FListMenu;
    // The favourites commands refill the method lists through this page, so both the page's list
    // and the graph-type list follow registry changes.
    FFavourites = std::make_unique<TFavouritesCommands>(
        host, [this](bool rebuild, bool keep) { FillMethodLists(rebuild, keep); });

    TStartupHooks& hooks = host.StartupHooks();
    // These hooks hand the registry build and the full-set comparison switch over to the page.
    hooks.BuildStatisticRegistry = [this] { BuildRegistry(); };
    hooks.ShowPrefetchComparison = [this](bool enabled) {
        View().SetPrefetchsEnabled(enabled);
        ShowPrefetchColumns(enabled, true);
    };
}

TStatsPage::~TStatsPage() = default;

void TStatsPage::CreateControls() {
    QWidget* page = Widget();
    // Long method names are shortened in the middle, with the whole name as the tooltip.
    FMethods = new TElidingComboBox(page);
    FMethods->setObjectName(StatTypeListName);
    FMethods->setMaxVisibleItems(24);
    FMethods->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FMethods->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FLength = new QSpinBox(page);
    FLength->setObjectName(QStringLiteral("edDrawsStatLen"));
    FLength->setRange(1, std::numeric_limits<int>::max());
    FLength->setValue(keys::DrawsStatLen.Default);
    FLength->setToolTip(LengthHint());
    FLength->setAccelerated(true);
    // Pressing Enter in the box calculates at once; see LengthEntered.
    new TEnterKeyFilter(FLength, [this] { LengthEntered(); });
    auto* lengthLabel = new QLabel(Ui("Тиражей:"), page);
    lengthLabel->setToolTip(LengthHint());
    lengthLabel->setBuddy(FLength);
    FCalcButton = new QToolButton(page);
    FCalcButton->setObjectName(QStringLiteral("btnDrawsStatCalc"));
    FCalcButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(FMethods, 1);
    topRow->addWidget(lengthLabel);
    topRow->addWidget(FLength);
    topRow->addWidget(FCalcButton);

    FModel = new TStatsListModel(View(), page);
    FList = new TVirtualListView(QStringLiteral("lvDrawsStat"), FModel, true, page);
    FList->setShowGrid(true);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    FListMenu = new QMenu(page);
    FListMenu->setObjectName(QStringLiteral("pmDrawsStat"));
    FChart = new TStatsChartView(page);
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    FChartMenu = new QMenu(page);
    FChartMenu->setObjectName(QStringLiteral("pmDrawsStatChart"));
    // The norm and deviation columns follow the view's current comparison setting from the start,
    // before any saved layout is restored.
    ShowPrefetchColumns(View().PrefetchsEnabled(), true);

    FSplitter = new QSplitter(Qt::Vertical, page);
    FSplitter->setObjectName(QStringLiteral("splDrawsStat"));
    FSplitter->addWidget(FList);
    FSplitter->addWidget(FChart);
    // The list takes any extra height, while the chart keeps its size when the page grows.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setSizes({400, DesignedChartHeight});

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(topRow);
    layout->addWidget(FSplitter, 1);
}

void TStatsPage::ConnectControls() {
    QWidget* page = Widget();
    // Every user change of method recalculates when possible; FillList and ShowViewOf block this
    // signal, so their changes do not.
    QObject::connect(FMethods, &QComboBox::currentIndexChanged, page, [this](int) {
        if (CanCalculate()) Calculate(false);
    });
    // List selection goes into the view's selection marks, which SelectedRecords reads.
    QObject::connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, page,
                     [this] { CopySelectionToView(); });
    // The view re-sorts its rows with their selection marks; the list follows them.
    QObject::connect(FModel, &QAbstractItemModel::layoutChanged, page, [this] { ShowViewSelection(); });
    QObject::connect(FList, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        // Enabled and checked states are brought up to date before the menu opens, since the idle
        // update may not have run yet.
        Host().Actions().UpdateAll();
        FListMenu->popup(FList->viewport()->mapToGlobal(pos));
    });
    QObject::connect(FChart, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        Host().Actions().UpdateAll();
        FChartMenu->popup(FChart->mapToGlobal(pos));
    });
}

TStatsView& TStatsPage::View() const { return Host().Engine().StatsView(); }

bool TStatsPage::CanCalculate() const {
    // Calculating needs an idle engine, a non-empty archive and a selected method; an empty method
    // list has index -1.
    return !Host().Engine().Busy().IsBusy() && !Host().Engine().Archive().Empty() &&
           FMethods->currentIndex() >= 0;
}

void TStatsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto prefetchs = [this] { return View().PrefetchsEnabled(); };

    // The button and menus force a recalculation, while list and length changes pass false and
    // leave the decision to the view.
    QAction* calc = actions.Add(TActionSpec("DrawsStatCalc", Ui("Обновить"), [this] {
                                    Calculate(true);
                                }).EnabledWhen([this] { return CanCalculate(); }));
    QAction* prefetch = actions.Add(TActionSpec("DrawsStatePrefetchsEnabled",
                                                Ui("Использовать сравнение с полным набором комбинаций"),
                                                [this] { TogglePrefetchs(); })
                                        .CheckedWhen(prefetchs));
    // The ideal-distribution line is enabled only while the full-set comparison is on.
    QAction* totalLine =
        actions.Add(TActionSpec("DrawsStatShowTotalLine", Ui("График идеального распределения"),
                                [this] { ToggleTotalLine(); })
                        .EnabledWhen(prefetchs)
                        .CheckedWhen([this] { return View().ShowTotalLine(); }));
    QAction* manager = actions.Add(
        TActionSpec("FiltersManager", Ui("Избранные статистики"), [this] { FFavourites->Manage(); }));
    QAction* reset = actions.Add(
        TActionSpec("FiltersReset", Ui("Все доступные статистики"), [this] { FFavourites->Reset(); }));
    QAction* info = actions.Add(TActionSpec("FiltersInfo", Ui("Описание статистики"), [this] {
                                    FFavourites->ShowInfo(SelectedMethodEntry(*FMethods));
                                }).EnabledWhen([this] { return FMethods->currentIndex() >= 0; }));

    // Exporting is enabled only while the list has rows.
    QAction* exportXls = AddSpreadsheetExportAction(Host(), "DrawsStatExportToExcel",
                                                    Ui("Экспорт статистики в Microsoft Excel"), *FList,
                                                    Caption(), [this] { return FModel->rowCount() > 0; });

    menus.Add(menus::Stats, calc);
    menus.Add(menus::Stats, exportXls);
    menus.AddSeparator(menus::Stats);
    menus.Add(menus::Stats, prefetch);
    menus.Add(menus::Stats, totalLine);
    menus.AddSeparator(menus::Stats);
    for (QAction* a : {manager, reset, info}) menus.Add(menus::Stats, a);

    FListMenu->addAction(calc);
    FListMenu->addSeparator();
    FListMenu->addAction(exportXls);
    FListMenu->addAction(prefetch);
    FChartMenu->addAction(totalLine);
    // The tool button shows and runs the calculate action, so it follows that action's caption and
    // enabled state.
    FCalcButton->setDefaultAction(calc);
}

void TStatsPage::InsertListActions(const QList<QAction*>& actions) {
    if (actions.isEmpty()) return;
    const QList<QAction*> existing = FListMenu->actions();
    // New actions go before the first existing one, with a separator after them; in an empty menu
    // they are simply added, with no separator.
    QAction* before = existing.isEmpty() ? nullptr : existing.front();
    FListMenu->insertActions(before, actions);
    if (before) FListMenu->insertSeparator(before);
}

std::vector<TStatDraw> TStatsPage::SelectedRecords() const { return View().SelectedRecords(); }

// ---- start-up, layout -------------------------------------------------------------------

void TStatsPage::BuildRegistry() {
    TEngine& engine = Host().Engine();
    // The order matters: the draws are set before Build, and the names are loaded onto the built
    // registry.
    engine.Stats().SetDraws(engine.Archive().Draws());
    engine.Stats().Build();
    engine.Stats().LoadNames(engine.NamesFile(), true);
    // Rows from an earlier registry are dropped before the method lists are filled; filling blocks
    // the list's signals, so no calculation runs here.
    View().Clear();
    FModel->Refresh(true);
    FillMethodLists(false, false);
}

void TStatsPage::RestoreLayout() {
    // The engine has read the full-set options into the view already.
    FLength->setValue(Host().ReadLayoutInt(Key(keys::DrawsStatLen.Name), keys::DrawsStatLen.Default));
    Host().RestoreListLayout(*FList);
    ShowPrefetchColumns(View().PrefetchsEnabled(), false);
    const int chartHeight = Host().ReadLayoutInt(Key(keys::DrawsStatHeight), DesignedChartHeight);
    // Before layout the splitter can be smaller than the saved chart height. The total is then
    // raised so the list keeps at least 100 pixels: a saved height of 300 in a 200-pixel splitter
    // gives sizes 100 and 300.
    const int total = std::max(FSplitter->height(), chartHeight + 100);
    FSplitter->setSizes({total - chartHeight, chartHeight});
}

void TStatsPage::SaveLayout() {
    Host().WriteLayoutInt(Key(keys::DrawsStatLen.Name), FLength->value());
    // value(1, ...) falls back to the designed height when the splitter reports fewer than two
    // sizes.
    Host().WriteLayoutInt(Key(keys::DrawsStatHeight), FSplitter->sizes().value(1, DesignedChartHeight));
    Host().SaveListLayout(*FList);
}

// Columns 3-5 (norm and deviations) are shown only with the full-set comparison.
void TStatsPage::ShowPrefetchColumns(bool enabled, bool resetWidths) {
    for (int c = scNorm; c <= scDeviationPct; ++c) {
        FList->setColumnHidden(c, !enabled);
        // A shown column gets its designed width on request or when its width is zero; hidden
        // columns keep their widths.
        if (enabled && (resetWidths || FList->columnWidth(c) <= 0))
            FList->setColumnWidth(c, StatsViewColumnWidth(c, true));
    }
}

// ---- calculation ------------------------------------------------------------------------

void TStatsPage::Refresh(bool force) {
    if (!IsShown()) {
        // While hidden, an unforced request is dropped, and a forced one is remembered for the
        // next Refresh that finds the page shown.
        FForcePending = FForcePending || force;
        return;
    }
    Calculate(force || FForcePending);
}

void TStatsPage::Calculate(bool force) {
    // Any calculation satisfies a pending forced refresh.
    FForcePending = false;
    const TDrawsArchive& archive = Host().Engine().Archive();
    const TStatsViewInput input{archive.DrawsOffset(), FLength->value(), SelectedMethodEntry(*FMethods),
                                archive.SortedDraws()};
    // After a failure changed stays true, so the rows computed so far are shown.
    bool changed = true;
    try {
        changed = View().Calculate(input, force);
    } catch (const std::exception& e) {
        // The rows computed before the failure stay listed.
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
    // False means the view kept its rows, so the list and the chart are left as they are.
    if (!changed) return;
    FModel->Refresh(true);
    FChart->Show(View().Chart());
}

void TStatsPage::ShowViewOf(int method, int length) {
    {
        // The signals are blocked so that setting the method and the length does not start the
        // page's own calculation.
        const QSignalBlocker blockMethods(FMethods);
        const QSignalBlocker blockLength(FLength);
        // A method missing from the list leaves the current item in place, and a length of 0 or
        // less leaves the box unchanged.
        const int item = FMethods->findData(method);
        if (item >= 0) FMethods->setCurrentIndex(item);
        if (length > 0) FLength->setValue(length);
    }
    const TStatsView& view = View();
    // The model's sort state is brought into line with the view's own sort; ascending is the
    // negation of the view's descending flag.
    if (FModel->SortColumn() != view.SortColumn() || FModel->SortAscending() != !view.SortDescending())
        FModel->SetSort(view.SortColumn(), !view.SortDescending());
    FModel->Refresh(true);
    // The view's selection marks are put back into the list after its rows are refreshed.
    ShowViewSelection();
    FChart->Show(view.Chart());
}

void TStatsPage::FillMethodLists(bool rebuild, bool keepSelection) {
    gui::FillMethodLists(Host(), *FMethods, rebuild, keepSelection);
}

void TStatsPage::ConfigChanged(int) {
    // ApplyConfigData rebuilt the registry when the index ranges of the methods changed.
    FillMethodLists(false, true);
}

// Only a value inside the limits counts; the spin box keeps its last good value otherwise.
void TStatsPage::LengthEntered() {
    if (!FLength->hasAcceptableInput()) return;
    // interpretText commits the typed text to the value before Calculate reads it.
    FLength->interpretText();
    if (CanCalculate()) Calculate(false);
}

// ---- commands -----------------------------------------------------------------------------

// Turning the comparison on builds the norm files that are missing (with the progress window).
void TStatsPage::TogglePrefetchs() {
    // Once SetPrefetchsEnabled has switched the engine's setting, the columns follow the new value
    // and a forced calculation fills them.
    const bool enabled = !View().PrefetchsEnabled();
    SetPrefetchsEnabled(Host().Engine(), enabled);
    ShowPrefetchColumns(enabled, true);
    Calculate(true);
}

void TStatsPage::ToggleTotalLine() {
    TEngine& engine = Host().Engine();
    // The engine stays busy, with this text, until the scope ends after the recalculation.
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Создание графиков...")));
    SetShowTotalLine(engine, !View().ShowTotalLine());
    // The old lines are removed before the forced recalculation draws the chart again.
    FChart->Clear();
    Calculate(true);
}

// ---- selection ------------------------------------------------------------------------------

void TStatsPage::CopySelectionToView() {
    // A selection made by ShowViewSelection is already in the view and must not be copied back.
    if (FShowingViewSelection) return;
    TStatsView& view = View();
    // The view's marks are rebuilt from nothing, and list rows beyond the view's count are
    // ignored.
    view.ClearSelection();
    for (int row : FList->SelectedRows())
        if (row < view.RowCount()) view.SetSelected(row, true);
}

void TStatsPage::ShowViewSelection() {
    const TStatsView& view = View();
    QItemSelection selection;
    // Only rows that both the view and the model have are considered, and each marked row is
    // selected across all columns.
    for (int row = 0; row < view.RowCount() && row < FModel->rowCount(); ++row)
        if (view.IsSelected(row))
            selection.select(FModel->index(row, 0), FModel->index(row, FModel->columnCount() - 1));
    FShowingViewSelection = true;
    // ClearAndSelect replaces the list's selection and emits selectionChanged, which the flag
    // turns into a no-op.
    FList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    FShowingViewSelection = false;
}

}  // namespace quintela::gui
