/*
 * Builds and drives the layout page. A toolbar holds the grid depth. A vertical splitter holds the
 * layout grid above a panel of LayoutCompareCount comparison lists, each with its own depth spin.
 * The grid and the lists build separately, each with its own TDeferredBuild, so nothing is
 * computed while the page is behind another. Each also has its own TViewMemo, so an unforced build
 * is skipped when its inputs match the last one. The recalculate, filter, gradient and export
 * actions are shared between the toolbar and the grid's context menu.
 */
#include "views/layout_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <limits>

#include "app/engine.h"
#include "app/layout_switch.h"
#include "app/main_menus.h"
#include "combs/number_filter.h"
#include "core/ui_texts.h"
#include "export/spreadsheet_export.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"
#include "views/analysis_grid.h"
#include "views/card_view.h"
#include "views/compare_list_model.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

constexpr int ColumnWidth = 40;
constexpr int CountColumnWidth = 50;
// A column is this much wider than its widest text.
constexpr int ColumnTextMargin = 10;
constexpr int DesignedCompareHeight = 220;
// Rows leave a little room under the text, which starts 2 pixels below their top.
constexpr int RowTextMargin = 6;

QString Key(const char* name) { return QString::fromLatin1(name); }

// Depth spins accept 1 up to the largest int, so a depth is never zero or negative; acceleration
// speeds up a held arrow.
QSpinBox* DepthSpin(const QString& name, int value, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(1, std::numeric_limits<int>::max());
    spin->setValue(value);
    spin->setAccelerated(true);
    return spin;
}

}  // namespace

// The page sits on the right side under the tab name tsLayout. Its widgets exist from
// construction, which CreateActions relies on when it fills FToolBar, FCompareBar and
// FContextMenu.
TLayoutPage::TLayoutPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsLayout"), ToQ(Tx(LayoutCaption))) {
    CreateControls();
}

void TLayoutPage::CreateControls() {
    QWidget* page = Widget();
    FToolBar = new QToolBar(page);
    FToolBar->setObjectName(QStringLiteral("tbLayout"));
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FLength = DepthSpin(QStringLiteral("edLayoutLen"), keys::LayoutLen.Default, page);
    // The depth takes effect on Enter through LengthEntered, not on every change of the spin's
    // value.
    new TEnterKeyFilter(FLength, [this] { LengthEntered(); });
    auto* lengthLabel = new QLabel(Ui("Тиражей:"), page);
    lengthLabel->setBuddy(FLength);
    FToolBar->addWidget(lengthLabel);
    FToolBar->addWidget(FLength);

    // The grid reads FLayout through these callbacks when it asks for cells, so after
    // FLayout.Build only a Reload is needed. Paint reads FGradient at paint time, which is why
    // Repaint only updates the viewport.
    TViewGridSource source;
    source.RowCount = [this] { return FLayout.RowCount(); };
    source.ColumnCount = [this] { return FLayout.ColumnCount(); };
    source.Cell = [this](int row, int column) { return FLayout.Cell(row, column); };
    source.Paint = [this](int row, int column, bool selected) {
        return LayoutCellPaint(FLayout, row, column, selected, FGradient);
    };
    FSplitter = new QSplitter(Qt::Vertical, page);
    FSplitter->setObjectName(QStringLiteral("splLayout"));
    FSplitter->setChildrenCollapsible(false);
    FGrid = new TViewGrid(QStringLiteral("sgLayout"), std::move(source), FSplitter);
    FGrid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    FGrid->verticalHeader()->setFixedWidth(CountColumnWidth);
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the grid font: text height plus RowTextMargin. For example, a 16-pixel
    // font gives 22-pixel rows.
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + RowTextMargin);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FContextMenu = new QMenu(page);
    FContextMenu->setObjectName(QStringLiteral("pmLayout"));
    QObject::connect(FGrid, &QWidget::customContextMenuRequested, page, [this](const QPoint& pos) {
        // Enabled states are recomputed before the menu opens, so the filter items match the
        // selection at the moment of the click.
        Host().Actions().UpdateAll();
        FContextMenu->popup(FGrid->viewport()->mapToGlobal(pos));
    });

    auto* compare = new QWidget(FSplitter);
    compare->setObjectName(QStringLiteral("pnlLayoutCompare"));
    auto* compareLayout = new QVBoxLayout(compare);
    compareLayout->setContentsMargins(0, 0, 0, 0);
    FCompareBar = new QToolBar(compare);
    FCompareBar->setObjectName(QStringLiteral("tbLayoutCompare"));
    FCompareBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    compareLayout->addWidget(FCompareBar);
    auto* lists = new QHBoxLayout;
    // Each compare column gets stretch 1, so the lists share the width equally.
    for (int i = 0; i < LayoutCompareCount; ++i) lists->addWidget(CreateCompareColumn(i, compare), 1);
    compareLayout->addLayout(lists, 1);
    FSplitter->addWidget(FGrid);
    FSplitter->addWidget(compare);
    // Stretch 1 against 0 sends extra height from resizing to the grid, while the compare panel
    // keeps its height.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FToolBar);
    layout->addWidget(FSplitter, 1);
}

QWidget* TLayoutPage::CreateCompareColumn(int i, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    QSpinBox* spin = DepthSpin(QStringLiteral("edLayoutCompareLen%1").arg(i + 1),
                               keys::LayoutCompareLen[i].Default, column);
    // Enter commits the value only when it is within range, then forces BuildLists. The lists'
    // memo holds the archive count and offset but not the list depths, so an unforced build would
    // be skipped after a depth change.
    new TEnterKeyFilter(spin, [this, spin] {
        if (!spin->hasAcceptableInput()) return;
        spin->interpretText();
        if (CanCalculate()) BuildLists(true);
    });
    FCompareLengths[size_t(i)] = spin;
    FCompareModels[size_t(i)] = new TCompareListModel(column);
    FCompareLists[size_t(i)] = new TVirtualListView(QStringLiteral("lvLayoutCmp%1").arg(i + 1),
                                                    FCompareModels[size_t(i)], true, column);
    layout->addWidget(spin);
    layout->addWidget(FCompareLists[size_t(i)], 1);
    return column;
}

bool TLayoutPage::Visible() const { return Host().IsPageVisible(*this); }

bool TLayoutPage::CanCalculate() const { return Visible() && !Host().Engine().Archive().Empty(); }

// Filtering needs four things: the page in front, a non-empty working list of combinations, a
// non-empty selection, and a column span that CardFilterAllowed accepts.
bool TLayoutPage::CanFilter() const {
    if (!Visible() || Host().Engine().Combs().CombsCount() == 0) return false;
    const TGridRect selection = FGrid->Selection();
    return !selection.Empty() && CardFilterAllowed(selection.Left, selection.Right);
}

void TLayoutPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    TMainMenus& menus = Host().Menus();
    const auto visible = [this] { return Visible(); };
    const auto canCalculate = [this] { return CanCalculate(); };
    const auto canFilter = [this] { return CanFilter(); };

    QAction* tab = actions.Add(
        TActionSpec("TabLayout", Ui("Вкладка \"Схема\""), [this] { TogglePage(); }).CheckedWhen(visible));
    tab->setStatusTip(Ui("Скрыть / показать вкладку \"Схема выпадения номеров\""));
    QAction* calc = actions.Add(
        TActionSpec("LayoutCalc", Ui("Обновить"), [this] { BuildLayout(true); }).EnabledWhen(canCalculate));
    calc->setStatusTip(Ui("Пересчитать схему"));
    QAction* cmpCalc = actions.Add(
        TActionSpec("LayoutCmpCalc", Ui("Обновить"), [this] { BuildLists(true); }).EnabledWhen(canCalculate));
    cmpCalc->setStatusTip(Ui("Пересчитать таблицы сравнения"));
    QAction* include = actions.Add(TActionSpec("LayoutFilter_Include", Ui("Оставить выделенные"), [this] {
                                       Filter(false);
                                   }).EnabledWhen(canFilter));
    QAction* exclude = actions.Add(TActionSpec("LayoutFilter_Exclude", Ui("Удалить выделенные"), [this] {
                                       Filter(true);
                                   }).EnabledWhen(canFilter));
    QAction* gradient = actions.Add(
        LayoutSwitch(Host(), "ViewShemaGradient", Ui("Градиентная раскраска схемы"), keys::LayoutGradient)
            .EnabledWhen(visible));
    gradient->setStatusTip(Ui("Градиентная раскраска схемы выпадения номеров"));

    QAction* exportXls = AddSpreadsheetExportAction(
        Host(), "LayoutXlsExport", Ui("Экспорт схемы в Microsoft Excel"), *FGrid, Ui("Схема"),
        [this] { return Visible() && FGrid->model()->columnCount() > 1; });

    menus.Add(menus::View, tab);
    menus.Add(menus::View, gradient);
    // The same QAction objects appear in the toolbar and the context menu, so their enabled and
    // checked states stay in step.
    FToolBar->addAction(calc);
    FToolBar->addSeparator();
    FToolBar->addActions({include, exclude});
    FToolBar->addSeparator();
    FToolBar->addAction(gradient);
    FToolBar->addSeparator();
    FToolBar->addAction(exportXls);
    FCompareBar->addAction(cmpCalc);
    FContextMenu->addActions({include, exclude});
    FContextMenu->addSeparator();
    FContextMenu->addActions({calc, gradient});
    FContextMenu->addSeparator();
    FContextMenu->addAction(exportXls);
}

void TLayoutPage::RestoreLayout() {
    FLength->setValue(Host().ReadLayoutInt(Key(keys::LayoutLen.Name), keys::LayoutLen.Default));
    for (int i = 0; i < LayoutCompareCount; ++i)
        FCompareLengths[size_t(i)]->setValue(
            Host().ReadLayoutInt(Key(keys::LayoutCompareLen[i].Name), keys::LayoutCompareLen[i].Default));
    // The compare panel's second splitter size is the stored height, or DesignedCompareHeight when
    // none is stored.
    FSplitter->setSizes({FSplitter->height() - DesignedCompareHeight,
                         Host().ReadLayoutInt(Key(keys::LayoutCompareHeight), DesignedCompareHeight)});
    FGradient = Host().ReadLayoutBool(Key(keys::LayoutGradient.Name), keys::LayoutGradient.Default);
    // Visibility is applied last, after the depths and gradient that later builds and paints read.
    Host().SetPageVisible(*this, Host().ReadLayoutBool(Key(keys::TabLayout.Name), keys::TabLayout.Default));
}

void TLayoutPage::SaveLayout() {
    Host().WriteLayoutInt(Key(keys::LayoutLen.Name), FLength->value());
    for (int i = 0; i < LayoutCompareCount; ++i)
        Host().WriteLayoutInt(Key(keys::LayoutCompareLen[i].Name), FCompareLengths[size_t(i)]->value());
    // The compare height is written only when the splitter reports exactly its two panes.
    if (FSplitter->sizes().size() == 2)
        Host().WriteLayoutInt(Key(keys::LayoutCompareHeight), FSplitter->sizes()[1]);
}

void TLayoutPage::Refresh(bool force) {
    // The grid and the lists are deferred and memoised independently, so either may build while
    // the other is skipped.
    BuildLayout(force);
    BuildLists(force);
}

void TLayoutPage::Repaint() {
    FGradient = Host().ReadLayoutBool(Key(keys::LayoutGradient.Name), keys::LayoutGradient.Default);
    FGrid->viewport()->update();
}

void TLayoutPage::BuildLayout(bool force) {
    // Nothing is built behind another page, and a forced request made there is kept. For example,
    // Take(false, true) followed by Take(true, false) yields true, so the later build is forced.
    const std::optional<bool> now = FLayoutDeferred.Take(IsShown(), force);
    if (!now) return;
    TEngine& engine = Host().Engine();
    const TDrawsArchive& archive = engine.Archive();
    // The memo compares draw count, offset and depth with the last build; a forced request builds
    // regardless. For example, changing the depth from 30 to 40 on the same archive rebuilds,
    // while entering 40 again does not.
    if (!FLayoutBuilt.NeedsBuild({archive.Count(), archive.DrawsOffset(), FLength->value()}, *now)) return;
    // The busy scope lasts until the method returns, covering both the computation and the reload.
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Построение схемы выпадения номеров...")));
    FLayout.Build(BuildShemaArray(archive.Draws(), archive.DrawsOffset(), FLength->value()),
                  HiddenDrawNumbers(archive.Draws(), archive.DrawsOffset()));
    // Reload comes before FitColumns because widths are measured from the new cells.
    FGrid->Reload();
    FitColumns();
}

void TLayoutPage::BuildLists(bool force) {
    const std::optional<bool> now = FListsDeferred.Take(IsShown(), force);
    if (!now) return;
    TEngine& engine = Host().Engine();
    const TDrawsArchive& archive = engine.Archive();
    // The depth slot is 0, so a change of a list depth alone never makes NeedsBuild true. Such
    // changes go through forced builds from the spins' Enter handler.
    if (!FListsBuilt.NeedsBuild({archive.Count(), archive.DrawsOffset(), 0}, *now)) return;
    TBusyScope busy(engine.Busy(), engine.Port(), FromQ(Ui("Построение схемы выпадения номеров...")));
    // Each list is built from the archive with its own spin's depth and replaces that model's
    // previous list.
    for (int i = 0; i < LayoutCompareCount; ++i)
        FCompareModels[size_t(i)]->Show(
            BuildCompareList(archive.Draws(), archive.DrawsOffset(), FCompareLengths[size_t(i)]->value()));
}

// Each draw column is widened to its widest text plus a margin.
void TLayoutPage::FitColumns() {
    // Layout column 0 is not measured, and layout column c is shown as grid column c-1. Row 0
    // holds the header text and is measured with the header font; the other rows use the grid
    // font. For example, widest text 25 px gives max(40, 35) = 40, and 48 px gives 58.
    const QFontMetrics metrics = FGrid->fontMetrics();
    const QFontMetrics headerMetrics = FGrid->horizontalHeader()->fontMetrics();
    for (int column = 1; column < FLayout.ColumnCount(); ++column) {
        int widest = headerMetrics.horizontalAdvance(QString::fromStdString(FLayout.Cell(0, column)));
        for (int row = 1; row < FLayout.RowCount(); ++row)
            widest = std::max(widest,
                              metrics.horizontalAdvance(QString::fromStdString(FLayout.Cell(row, column))));
        FGrid->setColumnWidth(column - 1, std::max(ColumnWidth, widest + ColumnTextMargin));
    }
}

// Only a value inside the limits counts; the spin box keeps its last good value otherwise.
void TLayoutPage::LengthEntered() {
    if (!FLength->hasAcceptableInput()) return;
    FLength->interpretText();
    // The build is unforced because the memo includes the depth: a new value rebuilds, and
    // re-entering the same value does nothing.
    BuildLayout(false);
}

void TLayoutPage::Filter(bool exclude) {
    TEngine& engine = Host().Engine();
    // The numbers come from the selected cells of the layout as last built; exclude chooses
    // between removing those numbers and keeping only them.
    FilterByNumbers(engine.Combs(), engine.Stats(), engine.Archive(),
                    LayoutSelectionNumbers(FLayout, FGrid->Selection()), exclude, LayoutCaption);
}

// Showing the page builds the grid and the lists (forced) and makes it the current tab.
void TLayoutPage::TogglePage() {
    const bool visible = !Visible();
    Host().SetPageVisible(*this, visible);
    // The new visibility is written at once, so RestoreLayout brings the tab back in the same
    // state.
    Host().WriteLayoutBool(Key(keys::TabLayout.Name), visible);
    if (!visible) return;
    // Both builds are marked forced before activation. Pending is checked afterwards, so a build
    // already taken while the page was being activated is not run twice, and one not taken runs
    // here.
    FLayoutDeferred.Force();
    FListsDeferred.Force();
    Host().ActivatePage(*this);
    if (FLayoutDeferred.Pending()) BuildLayout(true);
    if (FListsDeferred.Pending()) BuildLists(true);
}

}  // namespace quintela::gui
