/*
 * Runs the page with the card of draws. A TViewGrid shows the card's cells, and a toolbar and a
 * context menu share the filter, colouring and export actions. Build recomputes the card from the
 * archive's draws only when the deferral and the built-state check allow it, then reloads the
 * grid. The colouring flags come from the layout and the settings and are read by each cell's
 * paint. Filtering passes the numbers under the selected rectangle to the combination filter,
 * which either keeps or removes the matching combinations.
 */
#include "views/card_page.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/engine.h"
#include "app/layout_switch.h"
#include "app/main_menus.h"
#include "combs/number_filter.h"
#include "core/ui_texts.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"
#include "views/analysis_grid.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// Cells of the card are squares of this size.
constexpr int CellSize = 18;

QString Key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

TCardPage::TCardPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsCard"), ToQ(Tx(CardCaption))) {
    QWidget* page = Widget();
    TViewGridSource source;
    // The column count is the constant CardColumns, while the row count follows the card built
    // last.
    source.RowCount = [this] { return FCard.RowCount(); };
    source.ColumnCount = [] { return CardColumns; };
    source.Cell = [this](int row, int column) { return FCard.Cell(row, column); };
    // Paint reads FColouring at paint time, so Repaint only has to reread it and update the
    // viewport.
    source.Paint = [this](int row, int column, bool selected) {
        return CardCellPaint(FCard, row, column, selected, FColouring);
    };
    FGrid = new TViewGrid(QStringLiteral("sgCard"), std::move(source), page);
    // Both headers are fixed at CellSize, so the cells stay squares the user cannot resize.
    for (QHeaderView* header : {FGrid->horizontalHeader(), FGrid->verticalHeader()}) {
        header->setMinimumSectionSize(CellSize);
        header->setDefaultSectionSize(CellSize);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmCard"));
    QObject::connect(FGrid, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        // Action states are refreshed before the menu pops up, so the filter entries match the
        // current selection.
        Host().Actions().UpdateAll();
        FContextMenu->popup(FGrid->viewport()->mapToGlobal(pos));
    });
    FToolBar = new QToolBar(page);
    FToolBar->setObjectName(QStringLiteral("tbCard"));
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FToolBar);
    layout->addWidget(FGrid, 1);
}

bool TCardPage::Visible() const { return Host().IsPageVisible(*this); }

bool TCardPage::CanFilter() const {
    // Filtering needs a visible page, a non-empty combination list, a selection, and a column
    // range that CardFilterAllowed accepts.
    if (!Visible() || Host().Engine().Combs().CombsCount() == 0) return false;
    const TGridRect selection = FGrid->Selection();
    return !selection.Empty() && CardFilterAllowed(selection.Left, selection.Right);
}

void TCardPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto visible = [this] { return Visible(); };
    const auto canFilter = [this] { return CanFilter(); };

    QAction* tab = actions.Add(
        TActionSpec("TabCard", Ui("Вкладка \"Карта\""), [this] { TogglePage(); }).CheckedWhen(visible));
    tab->setStatusTip(Ui("Скрыть / показать вкладку \"Карта тиражей\""));
    QAction* include = actions.Add(TActionSpec("CardFilter_Include", Ui("Оставить выделенные"), [this] {
                                       Filter(false);
                                   }).EnabledWhen(canFilter));
    include->setStatusTip(Ui("В списке комбинаций оставить комбинации с выделенными значениями"));
    QAction* exclude = actions.Add(TActionSpec("CardFilter_Exclude", Ui("Удалить выделенные"), [this] {
                                       Filter(true);
                                   }).EnabledWhen(canFilter));
    exclude->setStatusTip(Ui("Из списка комбинаций удалить комбинации с выделенными  значениями"));
    QAction* channels = actions.Add(
        LayoutSwitch(Host(), "ViewColorCard", Ui("Выделять каналы в карте тиражей"), keys::ColorCard)
            .EnabledWhen(visible));
    QAction* sequences =
        actions.Add(LayoutSwitch(Host(), "ViewColorCardSequences",
                                 Ui("Выделять последовательности в карте тиражей"), keys::ColorCardSequences)
                        .EnabledWhen(visible));

    QAction* exportXls = AddSpreadsheetExportAction(
        Host(), "CardXlsExport", Ui("Экспорт карты тиражей в Microsoft Excel"), *FGrid, Ui("Карта"), visible);

    menus.Add(menus::View, tab);
    menus.Add(menus::View, channels);
    menus.Add(menus::View, sequences);
    FToolBar->addActions({include, exclude});
    FToolBar->addSeparator();
    FToolBar->addActions({channels, sequences});
    FToolBar->addSeparator();
    FToolBar->addAction(exportXls);
    FContextMenu->addActions({include, exclude});
    FContextMenu->addSeparator();
    FContextMenu->addActions({channels, sequences});
    FContextMenu->addSeparator();
    FContextMenu->addAction(exportXls);
}

// Only the colouring and the tab's visibility are restored here; the card itself is built later
// through Refresh.
void TCardPage::RestoreLayout() {
    ReadColouring();
    Host().SetPageVisible(*this, Host().ReadLayoutBool(Key(keys::TabCard.Name), keys::TabCard.Default));
}

void TCardPage::ReadColouring() {
    FColouring.Channels = Host().ReadLayoutBool(Key(keys::ColorCard.Name), keys::ColorCard.Default);
    FColouring.Sequences =
        Host().ReadLayoutBool(Key(keys::ColorCardSequences.Name), keys::ColorCardSequences.Default);
    // ChannelSize comes from the engine's configuration, not from the layout.
    FColouring.ChannelSize = Host().Engine().Settings().Config().ChannelSize;
}

void TCardPage::Refresh(bool force) { Build(force); }

void TCardPage::Repaint() {
    ReadColouring();
    FGrid->viewport()->update();
}

void TCardPage::Build(bool force) {
    // An empty result means the build is put off; otherwise its value is passed on as the force
    // flag.
    const std::optional<bool> now = FDeferred.Take(IsShown(), force);
    if (!now) return;
    TEngine& engine = Host().Engine();
    // The built state is keyed on the archive's draw count, with the other two parts 0, and
    // NeedsBuild decides from it and the force flag whether to rebuild.
    if (!FBuilt.NeedsBuild({engine.Archive().Count(), 0, 0}, *now)) return;
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Обновление карты тиражей...")));
    FCard.Build(engine.Archive().Draws());
    // Colouring is reread on every build, so a changed channel size applies to the new card.
    ReadColouring();
    FGrid->Reload();
    // Fitting comes after Reload, once the vertical header holds the new rows.
    FitDrawNumberColumn();
}

// The draw-number column is as wide as the first column of the draws list.
void TCardPage::FitDrawNumberColumn() {
    const auto* draws = Host().Window()->findChild<const TVirtualListView*>(QStringLiteral("lvDraws"));
    // Without the draws list, or when it has no columns, the header keeps its current width.
    if (draws && draws->model()->columnCount() > 0)
        FGrid->verticalHeader()->setFixedWidth(draws->columnWidth(0));
}

void TCardPage::Filter(bool exclude) {
    TEngine& engine = Host().Engine();
    // The card turns the selected rectangle into numbers, and exclude chooses removing over
    // keeping.
    FilterByNumbers(engine.Combs(), engine.Stats(), engine.Archive(),
                    CardSelectionNumbers(FCard, FGrid->Selection()), exclude, CardCaption);
}

// Showing the page rebuilds the card (forced) and makes it the current tab.
void TCardPage::TogglePage() {
    const bool visible = !Visible();
    Host().SetPageVisible(*this, visible);
    Host().WriteLayoutBool(Key(keys::TabCard.Name), visible);
    // Hiding only records the state, and the built card is kept.
    if (!visible) return;
    // Coming to the front builds once, forced; a page already in front builds here.
    FDeferred.Force();
    Host().ActivatePage(*this);
    if (FDeferred.Pending()) Build(true);
}

}  // namespace quintela::gui
