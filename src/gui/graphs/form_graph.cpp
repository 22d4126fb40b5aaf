#include "graphs/form_graph.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <exception>

#include "graphs/graph_chart.h"
#include "support/dialog_placement.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

constexpr int DesignedWidth = 800;
constexpr int DesignedHeight = 500;

}  // namespace

TFormGraph::TFormGraph(QWidget* parent, TLayoutFile* layout) : QDialog(parent), FLayout(layout) {
    setObjectName(QString::fromLatin1(LayoutSection));
    setWindowTitle(Ui("График"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    FMarks = new QCheckBox(Ui("Отображать метки на графиках"), this);
    FMarks->setObjectName(QStringLiteral("cbShowMarks"));
    FMarks->setChecked(true);
    FChart = new TGraphChartView(QStringLiteral("crtGraph"), this);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(4, 4, 4, 4);
    layoutBox->addWidget(FMarks);
    layoutBox->addWidget(FChart, 1);
    resize(DesignedWidth, DesignedHeight);
    connect(FMarks, &QCheckBox::toggled, this, &TFormGraph::ToggleMarks);
}

TFormGraph::~TFormGraph() = default;

int TFormGraph::ShowModal() {
    FChart->Show(FModel);
    RestorePlacement();
    return ExecModal(*this);
}

void TFormGraph::done(int result) {
    SavePlacement();
    QDialog::done(result);
}

void TFormGraph::ToggleMarks(bool on) {
    try {
        FModel.SetMarksShown(on);
        FChart->ShowMarks(FModel);
    } catch (const std::exception& e) {
        ShowErrorBox(this, ToQ(e.what()));
    }
}

void TFormGraph::RestorePlacement() { RestoreDialogPlacement(*this, FLayout, LayoutSection); }

void TFormGraph::SavePlacement() { SaveDialogPlacement(*this, FLayout, LayoutSection); }

}  // namespace quintela::gui
