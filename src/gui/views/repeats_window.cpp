/*
 * Runs the repeats analysis in a modal dialog. Two depth spins and a button feed Calculate, which
 * analyses the draws given at construction and fills a four-column list, with a chart below it in
 * a vertical splitter. The spins' values, chart height, column widths and placement are read from
 * the optional layout store before showing and written back from done. They are therefore kept
 * however the dialog is closed. An analysis failure is reported in a message box and leaves both
 * views empty.
 */
#include "views/repeats_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>
#include <limits>
#include <memory>
#include <random>

#include "graphs/graph_chart.h"
#include "settings/layout_file.h"
#include "settings/window_placement.h"
#include "support/dialog_placement.h"
#include "support/dialogs.h"
#include "support/enter_key_filter.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

constexpr int DesignedWidth = 760;
constexpr int DesignedHeight = 560;
constexpr int DesignedChartHeight = 240;
constexpr int DefaultDraws = 100;
constexpr const char* LengthKey = "DrawsLength";
constexpr const char* DeepKey = "DrawsDeep";
constexpr const char* GraphHeightKey = "GraphHeight";
constexpr const char* ListName = "lvList";
// These widths are used for the four columns until stored widths replace them.
constexpr int DesignedColumnWidths[] = {70, 90, 110, 420};

// Both spins start at DefaultDraws with a range of 1 up to the largest int.
QSpinBox* MakeSpin(QWidget* parent, const char* name, const QString& hint) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, std::numeric_limits<int>::max());
    spin->setValue(DefaultDraws);
    spin->setToolTip(hint);
    spin->setAccelerated(true);
    return spin;
}

// Each of red, green and blue uniform in 0 … 255.
std::function<TRgb()> RandomColours() {
    // The generator is seeded once and held by a shared_ptr, so every copy of the returned
    // function draws from the same sequence instead of each repeating its own.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] {
        std::uniform_int_distribution<int> part(0, 255);
        const auto r = static_cast<uint8_t>(part(*engine));
        const auto g = static_cast<uint8_t>(part(*engine));
        const auto b = static_cast<uint8_t>(part(*engine));
        return TRgb{r, g, b};
    };
}

}  // namespace

TRepeatsWindow::TRepeatsWindow(QWidget* parent, const TDrawsArray& draws, TBusyCounter& busy, IUserPort& port,
                               TLayoutFile* layout)
    : QDialog(parent), FDraws(draws), FBusy(busy), FPort(port), FLayout(layout), FRandomColour(RandomColours()) {
    setObjectName(QString::fromLatin1(LayoutSection));
    setWindowTitle(Ui(Caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    FLength = MakeSpin(this, "edDrawsLen", Ui("Количество тиражей, использующихся для расчета статистики"));
    FDeep = MakeSpin(this, "edDeep",
                     Ui("Количество тиражей, просматриваемых \"в глубину\" для поиска совпадений"));
    auto* lengthLabel = new QLabel(Ui("Тиражей:"), this);
    lengthLabel->setBuddy(FLength);
    auto* deepLabel = new QLabel(Ui("Глубина:"), this);
    deepLabel->setBuddy(FDeep);
    FCalc = new QPushButton(Ui("Рассчитать"), this);
    FCalc->setObjectName(QStringLiteral("btnCalc"));
    // Not auto-default, so Enter does not click the button; the spins' key filters handle Enter
    // themselves.
    FCalc->setAutoDefault(false);
    new TEnterKeyFilter(FLength, [this] { SpinEntered(*FLength); });
    new TEnterKeyFilter(FDeep, [this] { SpinEntered(*FDeep); });
    connect(FCalc, &QPushButton::clicked, this, [this] { Calculate(); });

    FList = new QTreeWidget(this);
    FList->setObjectName(QString::fromLatin1(ListName));
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setHeaderLabels({Ui("Тираж"), Ui("Совпадений"), Ui("Кол-во повторов"), Ui("Список тиражей")});
    for (int c = 0; c < 4; ++c) FList->setColumnWidth(c, DesignedColumnWidths[c]);
    FChart = new TGraphChartView(QStringLiteral("crtGraph"), this);
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->addWidget(FList);
    FSplitter->addWidget(FChart);
    FSplitter->setChildrenCollapsible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(lengthLabel);
    top->addWidget(FLength);
    top->addSpacing(12);
    top->addWidget(deepLabel);
    top->addWidget(FDeep);
    top->addSpacing(12);
    top->addWidget(FCalc);
    top->addStretch(1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->addLayout(top);
    box->addWidget(FSplitter, 1);
    resize(DesignedWidth, DesignedHeight);
}

TRepeatsWindow::~TRepeatsWindow() = default;

int TRepeatsWindow::ShowModal() {
    // Layout is restored first, so the first Calculate uses the kept depths. The dialog is shown
    // before Calculate, so it is on screen while the computation runs.
    RestoreLayout();
    show();
    Calculate();
    return ExecModal(*this);
}

void TRepeatsWindow::Calculate() {
    // Clearing first means a failed run leaves both views empty instead of showing the previous
    // result.
    FList->clear();
    FChart->Clear();
    TRepeatsReport report;
    try {
        report = RunRepeatsAnalysis(FDraws, {FLength->value(), FDeep->value()}, FBusy, FPort, FRandomColour);
    } catch (const std::exception& e) {
        ShowErrorBox(this, MessageText(e.what()));
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(report.Result.Rows.size()));
    for (const TRepeatsRow& row : report.Result.Rows) {
        QStringList cells;
        for (const std::string& cell : RepeatsRowCells(row)) cells << ToQ(cell);
        auto* item = new QTreeWidgetItem(cells);
        // The first three cells are numbers and are right-aligned; the list of draws keeps the
        // default alignment.
        for (int c = 0; c < 3; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // All rows are added in one call instead of one at a time.
    FList->addTopLevelItems(items);
    FChart->Show(report.Graph);
}

void TRepeatsWindow::SpinEntered(QSpinBox& spin) {
    if (!spin.hasAcceptableInput()) return;
    spin.interpretText();
    Calculate();
}

void TRepeatsWindow::done(int result) {
    // Every way of closing goes through done, so the layout is saved whether the dialog is
    // accepted or rejected.
    SaveLayout();
    QDialog::done(result);
}

void TRepeatsWindow::RestoreLayout() {
    int chartHeight = DesignedChartHeight;
    if (FLayout) {
        // Stored values below 1 become 1, matching the spins' minimum.
        FLength->setValue(std::max(1, FLayout->ReadLayoutInt(LayoutSection, LengthKey, DefaultDraws)));
        FDeep->setValue(std::max(1, FLayout->ReadLayoutInt(LayoutSection, DeepKey, DefaultDraws)));
        chartHeight = FLayout->ReadLayoutInt(LayoutSection, GraphHeightKey, DesignedChartHeight);
        const TListLayout stored = quintela::RestoreListLayout(*FLayout, LayoutSection, ListName, 4);
        for (int c = 0; c < static_cast<int>(stored.Widths.size()); ++c)
            if (stored.Widths[c] && *stored.Widths[c] > 0) FList->setColumnWidth(c, *stored.Widths[c]);
    }
    RestoreDialogPlacement(*this, FLayout, LayoutSection, parentWidget());
    // At least 100 px is kept for the list. For example, a 30 px high splitter with a 240 px chart
    // gives total 340 and sizes 100 and 240.
    const int total = std::max(FSplitter->height(), chartHeight + 100);
    FSplitter->setSizes({total - chartHeight, chartHeight});
}

void TRepeatsWindow::SaveLayout() {
    SaveDialogPlacement(*this, FLayout, LayoutSection);
    if (!FLayout) return;
    try {
        FLayout->WriteLayoutInt(LayoutSection, LengthKey, FLength->value());
        FLayout->WriteLayoutInt(LayoutSection, DeepKey, FDeep->value());
        // value(1, …) falls back to the designed height when the splitter reports fewer than two
        // sizes.
        FLayout->WriteLayoutInt(LayoutSection, GraphHeightKey, FSplitter->sizes().value(1, DesignedChartHeight));
        std::vector<int> widths;
        for (int c = 0; c < FList->columnCount(); ++c) widths.push_back(FList->columnWidth(c));
        quintela::SaveListLayout(*FLayout, LayoutSection, ListName, widths, std::nullopt);
    } catch (const std::exception& e) {
        // A write failure is shown, but it does not stop done from closing the dialog.
        ShowErrorBox(this, MessageText(e.what()));
    }
}

}  // namespace quintela::gui
