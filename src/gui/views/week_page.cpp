/*
 * Builds the week page: a depth spin box and a build button above a vertical splitter that holds
 * the grid and the chart, plus the grid's context menu. The constructor creates the controls, so
 * CreateActions, which hands actions to FBuildButton and FMenu, can only run after it.
 * RestoreLayout and SaveLayout keep the depth, chart mode and type, chart height and tab
 * visibility in the layout settings. Build does nothing while the page is hidden except remember a
 * forced request in FForcePending. Once shown, it recounts through FView and on success fills the
 * grid and redraws the chart. The chart also follows the grid's current cell.
 */
#include "views/week_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>

#include "app/engine.h"
#include "app/main_menus.h"
#include "core/ui_texts.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "views/week_chart.h"
#include "views/week_grid.h"
#include "views/week_view.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

// The chart pane's height when the layout holds none.
constexpr int DesignedChartHeight = 220;

QString Key(const char* name) { return QString::fromLatin1(name); }

// The interface speaks Russian; its locale names the days.
std::array<QString, WeekDaysCount> DayNames() {
    // In QLocale::dayName, day 1 is Monday, so names[0] is Monday's short name.
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    std::array<QString, WeekDaysCount> names;
    for (int day = 1; day <= WeekDaysCount; ++day) names[day - 1] = locale.dayName(day, QLocale::ShortFormat);
    return names;
}

}  // namespace

TWeekPage::TWeekPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsWeek"), ToQ(Tx(TWeekView::Caption))),
      FView(std::make_unique<TWeekView>(host.Engine().Archive())) {
    CreateControls();
}

TWeekPage::~TWeekPage() = default;

void TWeekPage::CreateControls() {
    QWidget* page = Widget();
    FLength = new QSpinBox(page);
    FLength->setObjectName(QStringLiteral("edWeekLen"));
    FLength->setRange(TWeekView::MinLength, TWeekView::MaxLength);
    // The starting depth until RestoreLayout reads the stored one.
    FLength->setValue(keys::WeekLen.Default);
    FLength->setAccelerated(true);
    // Enter in the spin box commits the typed depth and rebuilds at once.
    new TEnterKeyFilter(FLength, [this] { LengthEntered(); });
    auto* lengthLabel = new QLabel(Ui("Тиражей:"), page);
    lengthLabel->setBuddy(FLength);
    FBuildButton = new QToolButton(page);
    FBuildButton->setObjectName(QStringLiteral("btnWeekStatCalc"));
    FBuildButton->setToolButtonStyle(Qt::ToolButtonTextOnly);

    FGrid = new TWeekGrid(page);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FMenu = new QMenu(page);
    FMenu->setObjectName(QStringLiteral("pmWeek"));
    FChart = new TWeekChartView(page);
    FSplitter = new QSplitter(Qt::Vertical, page);
    FSplitter->setObjectName(QStringLiteral("splWeek"));
    FSplitter->addWidget(FGrid);
    FSplitter->addWidget(FChart);
    // The grid keeps its height and extra space goes to the chart; neither pane can be collapsed
    // to nothing.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setChildrenCollapsible(false);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(lengthLabel);
    topRow->addWidget(FLength);
    topRow->addWidget(FBuildButton);
    topRow->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(topRow);
    layout->addWidget(FSplitter, 1);

    SetUpHeaders();
    // Any move of the current cell redraws the chart only, without a recount; the coordinates are
    // ignored because BuildChart reads the cell from the grid.
    QObject::connect(FGrid, &QTableWidget::currentCellChanged, page, [this](int, int, int, int) { BuildChart(); });
    QObject::connect(FGrid, &QWidget::customContextMenuRequested, page,
                     [this](const QPoint& pos) { FMenu->popup(FGrid->viewport()->mapToGlobal(pos)); });
}

void TWeekPage::SetUpHeaders() { FGrid->SetDayNames(DayNames()); }

// Commands that act on the page are enabled only while its tab is visible.
bool TWeekPage::Usable() const { return Host().IsPageVisible(*this); }

void TWeekPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    const auto add = [&](const char* name, const QString& caption, const QString& hint,
                         std::function<void()> run, std::function<bool()> enabled) {
        TActionSpec command(QString::fromLatin1(name), caption, std::move(run));
        QAction* action = actions.Add(command.EnabledWhen(std::move(enabled)));
        if (!hint.isEmpty()) action->setStatusTip(hint);
        return action;
    };
    QAction* calc = add(
        "WeekStatCalc", Ui("Обновить"), Ui("Пересчитать статистику по выбранным параметрам"),
        [this] { Build(true); }, [this] { return Usable() && !Host().Engine().Archive().Empty(); });
    // The button shows and triggers the same action, so it is enabled and disabled along with it.
    FBuildButton->setDefaultAction(calc);

    TActionSpec modeCommand("ViewWeekChartMode", Ui("График по дням недели"), [this] {
        // The mode flips between 0 and 1; the choice is saved at once and only the chart is
        // redrawn, since the counts are unchanged.
        FChartMode = FChartMode == 0 ? 1 : 0;
        Host().WriteLayoutInt(Key(keys::WeekChartMode.Name), FChartMode);
        BuildChart();
    });
    QAction* mode = actions.Add(modeCommand.EnabledWhen([this] { return Usable(); }).CheckedWhen([this] {
        return FChartMode == 1;
    }));
    mode->setStatusTip(Ui("Режим графика на вкладке \"дни недели\""));

    TActionSpec typeCommand("ViewWeekChartType", Ui("График / диаграмма"), [this] {
        // Switches between line and bars, saved at once; only the chart is redrawn.
        FChartLine = !FChartLine;
        Host().WriteLayoutBool(Key(keys::WeekChartType.Name), FChartLine);
        BuildChart();
    });
    QAction* type = actions.Add(typeCommand.EnabledWhen([this] { return Usable(); }).CheckedWhen([this] {
        return FChartLine;
    }));
    type->setStatusTip(Ui("Вид графика на вкладке \"Дни недели\""));

    // Filtering needs a working list with at least one combination in it.
    const auto canFilter = [this] { return Usable() && Host().Engine().Combs().CombsCount() > 0; };
    QAction* include = add(
        "WeekFilter_Include", Ui("Оставить выделенные"), QString(), [this] { Filter(false); }, canFilter);
    QAction* exclude = add(
        "WeekFilter_Exclude", Ui("Удалить выделенные"), QString(), [this] { Filter(true); }, canFilter);

    TActionSpec tabCommand("TabWeek", Ui("Вкладка \"Неделя\""), [this] { TogglePage(); });
    // The tab command has no enabled condition, so the page can always be brought back.
    QAction* tab = actions.Add(tabCommand.CheckedWhen([this] { return Host().IsPageVisible(*this); }));
    tab->setStatusTip(Ui("Скрыть / показать вкладку \"Неделя\""));

    TMainMenus& menus = Host().Menus();
    menus.Add(menus::View, tab);
    const QString weekMenu = menus::Analysis + QStringLiteral("/Неделя");
    // The same actions appear in the analysis submenu and in the grid's context menu, so both stay
    // in step.
    for (QAction* a : {calc, mode, type}) menus.Add(weekMenu, a);
    menus.AddSeparator(weekMenu);
    for (QAction* a : {include, exclude}) menus.Add(weekMenu, a);
    FMenu->addAction(calc);
    FMenu->addSeparator();
    FMenu->addAction(mode);
    FMenu->addAction(type);
    FMenu->addSeparator();
    FMenu->addAction(include);
    FMenu->addAction(exclude);
}

void TWeekPage::RestoreLayout() {
    FLength->setValue(Host().ReadLayoutInt(Key(keys::WeekLen.Name), keys::WeekLen.Default));
    // Any stored value other than 1 becomes mode 0.
    FChartMode = Host().ReadLayoutInt(Key(keys::WeekChartMode.Name), keys::WeekChartMode.Default) == 1 ? 1 : 0;
    FChartLine = Host().ReadLayoutBool(Key(keys::WeekChartType.Name), keys::WeekChartType.Default);
    const int chartHeight = Host().ReadLayoutInt(Key(keys::WeekHeight), DesignedChartHeight);
    // If the splitter is not laid out yet (height 0), the total becomes 320 for the default 220,
    // leaving 100 for the grid.
    const int total = std::max(FSplitter->height(), chartHeight + 100);
    FSplitter->setSizes({total - chartHeight, chartHeight});
    Host().SetPageVisible(*this, Host().ReadLayoutBool(Key(keys::TabWeek.Name), keys::TabWeek.Default));
}

void TWeekPage::SaveLayout() {
    Host().WriteLayoutInt(Key(keys::WeekLen.Name), FLength->value());
    // value(1, …) falls back to the designed height if the splitter reports fewer than two panes.
    Host().WriteLayoutInt(Key(keys::WeekHeight), FSplitter->sizes().value(1, DesignedChartHeight));
}

void TWeekPage::Refresh(bool force) { Build(force); }

void TWeekPage::Build(bool force) {
    if (!IsShown()) {
        // A forced request while hidden is kept and is not lost to a later unforced one.
        FForcePending = FForcePending || force;
        return;
    }
    force = force || FForcePending;
    FForcePending = false;
    // When the view reports no new counts, the grid and chart are left as they are.
    if (!FView->Build(FLength->value(), force)) return;
    FGrid->Fill(FView->Counts());
    BuildChart();
}

void TWeekPage::BuildChart() {
    const std::array<QString, WeekDaysCount> names = DayNames();
    std::array<std::string, WeekDaysCount> labels;
    // WeekChartPoints takes the day labels as std::string.
    std::transform(names.begin(), names.end(), labels.begin(), [](const QString& n) { return FromQ(n); });
    const auto mode = FChartMode == 1 ? TWeekChartMode::ByDays : TWeekChartMode::ByNumbers;
    // With no current cell, CurrentNumber and CurrentDay are 0.
    FChart->Show(WeekChartPoints(FView->Counts(), mode, FGrid->CurrentNumber(), FGrid->CurrentDay(), labels),
                 FChartLine);
}

// Only a value inside the limits counts; the spin box keeps its last good value otherwise.
void TWeekPage::LengthEntered() {
    if (!FLength->hasAcceptableInput()) return;
    // Commits the typed text to value() before Build reads it.
    FLength->interpretText();
    Build(false);
}

void TWeekPage::Filter(bool exclude) {
    // With nothing selected and no current cell this is {0, -1}, passed on unchanged.
    const auto [left, right] = FGrid->SelectedNumbers();
    TEngine& engine = Host().Engine();
    WeekFilter(engine.Combs(), engine.Stats(), engine.Archive(), left, right, exclude);
}

// Showing the page sets up its headers, builds it (forced) and makes it the current tab.
void TWeekPage::TogglePage() {
    const bool visible = !Host().IsPageVisible(*this);
    Host().SetPageVisible(*this, visible);
    Host().WriteLayoutBool(Key(keys::TabWeek.Name), visible);
    if (!visible) return;
    SetUpHeaders();
    // Set before activating the page: if activation leads to a build, that build clears the flag
    // and the check below skips a second count.
    FForcePending = true;
    Host().ActivatePage(*this);
    // If no build ran during activation, this one runs forced; it is deferred again if the page is
    // still not shown.
    if (FForcePending) Build(true);
}

}  // namespace quintela::gui
