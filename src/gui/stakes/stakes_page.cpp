#include "stakes/stakes_page.h"

#include <QVBoxLayout>

#include "app/engine.h"
#include "stakes/stakes_file.h"
#include "stakes/stakes_grid_delegate.h"
#include "stakes/stakes_grid_model.h"
#include "stakes/stakes_grid_refresh.h"
#include "support/qt_text.h"
#include "support/ui_text.h"
#include "support/virtual_list_view.h"

namespace quintela::gui {

TStakesPage::TStakesPage(TPageHost& host)
    : TMainPage(host, TPageSide::Right, QStringLiteral("tsStakes"), Ui("Ставки")) {
    QWidget* page = Widget();
    FModel = new TStakesGridModel(Stakes(), page);
    FGrid = new TVirtualListView(QStringLiteral("sgStakes"), FModel, true, page);
    // One range of whole rows: the deletion takes the rows from the first selected to the last.
    FGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    FGrid->setShowGrid(true);
    FGrid->setItemDelegate(new TStakesGridDelegate(FGrid));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(FGrid);
    Stakes().OnLoaded = [this](bool oldFileEmptied) { Loaded(oldFileEmptied); };
}

TStakesPage::~TStakesPage() { Stakes().OnLoaded = nullptr; }

TStakesFile& TStakesPage::Stakes() const { return Host().Engine().Stakes(); }

void TStakesPage::RestoreLayout() { Host().RestoreListLayout(*FGrid); }

void TStakesPage::SaveLayout() { Host().SaveListLayout(*FGrid); }

void TStakesPage::Repaint() { FModel->Repaint(); }

void TStakesPage::Loaded(bool oldFileEmptied) {
    if (oldFileEmptied) FGrid->ResetColumnWidths();
    StakesChanged(true, false);
}

void TStakesPage::StakesChanged(bool refresh, bool goToLast) {
    const TStakesFile& file = Stakes();
    const int64_t records = file.HasRecords() ? file.RecordCount() : 0;
    const TStakesGridUpdate update =
        PlanStakesGridRefresh(records, FModel->Rows(), refresh, goToLast, IsShown());
    if (update.Rows) FModel->SetRows(*update.Rows);
    if (update.CountText) Host().SetStatusPanel(TStatusPanel::StakesCount, ToQ(*update.CountText));
    if (update.SelectRow) FGrid->SelectRow(static_cast<int>(*update.SelectRow));
    if (update.Repaint) FModel->Repaint();
}

}  // namespace quintela::gui
