/*
 * Shows one draw in a modal dialog: its numbers on a grid whose column count the user can change,
 * next to a two-column property list. The constructor builds the spin box and grid on the left,
 * the tree widget on the right and a Close button below. It then connects the spin box to FillCard
 * and calls FillCard once, so the grid is filled before the dialog shows. FDraw and FChannelSize
 * are kept only so that FillCard can repaint the same numbers after each column change.
 */
#include "archive/draw_info_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game.h"
#include "core/matrix_geometry.h"
#include "support/number_grid.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TDrawInfoWindow::TDrawInfoWindow(QWidget* parent, const TDrawRec& draw, int matrixColumns, int channelSize,
                                 const std::vector<TDrawInfoRow>& properties)
    : QDialog(parent), FDraw(draw), FChannelSize(channelSize) {
    setObjectName(QStringLiteral("FormDrawInfo"));
    setWindowTitle(Ui("Подробная информация"));

    auto* left = new QVBoxLayout;
    auto* columnsRow = new QHBoxLayout;
    columnsRow->addWidget(new QLabel(Ui("Количество столбцов:"), this));
    FColumns = new QSpinBox(this);
    FColumns->setObjectName(QStringLiteral("edCols"));
    FColumns->setRange(1, MaxNumber);
    FColumns->setValue(matrixColumns);
    columnsRow->addWidget(FColumns);
    columnsRow->addStretch(1);
    left->addLayout(columnsRow);
    // The grid takes the spin box's value, not matrixColumns itself, so a stored count outside
    // 1..MaxNumber arrives already clamped by the spin box.
    FCard = new TNumberGrid(QStringLiteral("sgCard"), FColumns->value(), this);
    left->addWidget(FCard, 1);

    FProperties = new QTreeWidget(this);
    FProperties->setObjectName(QStringLiteral("lvInfo"));
    FProperties->setRootIsDecorated(false);
    FProperties->setColumnCount(2);
    FProperties->setHeaderLabels({Ui("Свойство"), Ui("Значение")});
    for (const TDrawInfoRow& row : properties)
        new QTreeWidgetItem(FProperties, {ToQ(row.Property), ToQ(row.Value)});
    FProperties->resizeColumnToContents(0);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 0);
    body->addWidget(FProperties, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(820, 420);

    // This is connected after setValue above, so the initial value does not trigger a fill; the
    // explicit call below does it instead. The lambda ignores the new value because FillCard reads
    // the spin box again.
    connect(FColumns, &QSpinBox::valueChanged, this, [this](int) { FillCard(); });
    FillCard();
}

void TDrawInfoWindow::FillCard() {
    FCard->SetMatrixColumns(FColumns->value());
    // Each number of the stored draw is painted in the colour that ChannelColor gives it for the
    // current channel size.
    for (uint8_t n : FDraw.Nums) FCard->ShowNumber(n, ToQColor(ChannelColor(n, FChannelSize)));
    // Wide enough for the whole grid when it fits the screen.
    const int width = FCard->columnCount() * FCard->horizontalHeader()->defaultSectionSize() + 4;
    // The width is capped at 600 so a wide grid scrolls instead of widening the dialog: 10 columns
    // of 25-pixel sections give 254 and are kept, while 30 columns give 754 and become 600.
    FCard->setMinimumWidth(std::min(width, 600));
}

}  // namespace quintela::gui
