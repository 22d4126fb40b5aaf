#include "graphs/graphs_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "app/engine.h"
#include "app/main_menus.h"
#include "graphs/draws_graph.h"
#include "graphs/graph_chart.h"
#include "settings/main_window_keys.h"
#include "stats/method_lists.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/eliding_combo_box.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

QString LengthHint() { return Ui("Количество тиражей, использующихся для построения графиков"); }

QString Key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

TGraphsPage::TGraphsPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsDrawsGraph"), Ui("Графики")) {
    CreateControls();
    // The registry fills this list together with the statistics page's list.
    host.SharedControls().GraphTypeList = FTypes;
}

void TGraphsPage::CreateControls() {
    QWidget* page = Widget();
    FTypes = new TElidingComboBox(page);
    FTypes->setObjectName(QString::fromLatin1(TDrawsGraph::TypeListName));
    FTypes->setToolTip(Ui("Тип графика"));
    FTypes->setMaxVisibleItems(24);
    FTypes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FTypes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FLength = new QSpinBox(page);
    FLength->setObjectName(QStringLiteral("edDrawsGraphLen"));
    FLength->setRange(TDrawsGraph::MinLength, TDrawsGraph::MaxLength);
    FLength->setValue(keys::DrawsGraphLen.Default);
    FLength->setToolTip(LengthHint());
    FLength->setAccelerated(true);
    new TEnterKeyFilter(FLength, [this] { LengthEntered(); });
    auto* lengthLabel = new QLabel(Ui("Тиражей:"), page);
    lengthLabel->setToolTip(LengthHint());
    lengthLabel->setBuddy(FLength);
    FBuildButton = new QToolButton(page);
    FBuildButton->setObjectName(QStringLiteral("btnDrawsGraphDraw"));
    FBuildButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FMarks = new QCheckBox(Ui("Отображать метки на графике"), page);
    FMarks->setObjectName(QStringLiteral("cbDrawsGraphShowMarks"));
    FChart = new TGraphChartView(QStringLiteral("crtDrawsGraph"), page);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(FTypes, 1);
    topRow->addWidget(lengthLabel);
    topRow->addWidget(FLength);
    topRow->addWidget(FBuildButton);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(topRow);
    layout->addWidget(FMarks);
    layout->addWidget(FChart, 1);

    QObject::connect(FTypes, &QComboBox::currentIndexChanged, page, [this](int) {
        if (CanBuild()) Build(false);
    });
    QObject::connect(FMarks, &QCheckBox::toggled, page, [this](bool on) { ToggleMarks(on); });
}

TDrawsGraph& TGraphsPage::Graph() const { return Host().Engine().DrawsGraph(); }

bool TGraphsPage::CanBuild() const {
    return !Host().Engine().Busy().IsBusy() && !Host().Engine().Archive().Empty() && FTypes->currentIndex() >= 0;
}

void TGraphsPage::CreateActions() {
    TActionRegistry& actions = Host().Actions();
    QAction* draw = actions.Add(TActionSpec("DrawsGraphDraw", Ui("Обновить"), [this] {
                                    Build(true);
                                }).EnabledWhen([this] { return CanBuild(); }));
    draw->setStatusTip(Ui("Построить графики по выбранным параметрам"));
    FBuildButton->setDefaultAction(draw);
    QAction* tab = actions.Add(TActionSpec("TabGraps", Ui("Вкладка \"Графики\""), [this] {
                                   TogglePage();
                               }).CheckedWhen([this] { return Host().IsPageVisible(*this); }));
    tab->setStatusTip(Ui("Скрыть / показать вкладку \"Графики\""));
    Host().Menus().Add(menus::View, tab);
}

void TGraphsPage::RestoreLayout() {
    FLength->setValue(Host().ReadLayoutInt(Key(keys::DrawsGraphLen.Name), keys::DrawsGraphLen.Default));
    Host().SetPageVisible(*this, Host().ReadLayoutBool(Key(keys::TabGraphs.Name), keys::TabGraphs.Default));
}

void TGraphsPage::SaveLayout() { Host().WriteLayoutInt(Key(keys::DrawsGraphLen.Name), FLength->value()); }

void TGraphsPage::Refresh(bool force) { Build(force); }

void TGraphsPage::Build(bool force) {
    if (!IsShown()) {
        FForcePending = FForcePending || force;
        return;
    }
    force = force || FForcePending;
    FForcePending = false;
    const TDrawsArchive& archive = Host().Engine().Archive();
    TDrawsGraphInput input;
    input.DrawsOffset = archive.DrawsOffset();
    input.Length = FLength->value();
    input.Method = SelectedMethodEntry(*FTypes);
    input.TypeListEmpty = FTypes->count() == 0;
    input.Sorted = archive.SortedDraws();
    input.MarksShown = FMarks->isChecked();
    bool changed = true;
    try {
        changed = Graph().Build(input, force);
    } catch (const std::exception& e) {
        // The points computed before the failure stay drawn.
        ShowErrorBox(Host().Window(), MessageText(e.what()));
    }
    if (changed) FChart->Show(Graph().Graph());
}

// Only a value inside the limits counts; the spin box keeps its last good value otherwise.
void TGraphsPage::LengthEntered() {
    if (!FLength->hasAcceptableInput()) return;
    FLength->interpretText();
    if (CanBuild()) Build(false);
}

void TGraphsPage::ToggleMarks(bool on) {
    Graph().SetMarksShown(on);
    FChart->ShowMarks(Graph().Graph());
}

// Showing the page builds its graph (forced) and makes it the current tab.
void TGraphsPage::TogglePage() {
    const bool visible = !Host().IsPageVisible(*this);
    Host().SetPageVisible(*this, visible);
    Host().WriteLayoutBool(Key(keys::TabGraphs.Name), visible);
    if (!visible) return;
    FForcePending = true;
    Host().ActivatePage(*this);
    if (FForcePending) Build(true);
}

}  // namespace quintela::gui
