/*
 * Builds the parameters dialog over a copy of the settings (FConfig) and returns the edited copy
 * through Result. The left side holds the matrix column count and the segment grid; FillSegments
 * rebuilds the grid whenever the column count changes. SegmentEdited writes each typed segment
 * straight into FConfig.Segments, which keeps the values through each rebuild. The right side
 * holds the channel size, stake cost, prize table and weight coefficients, which are read back
 * only in Result. FFilling silences the grid's itemChanged handling while FillSegments writes
 * cells.
 */
#include "settings/config_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/game.h"
#include "core/matrix_geometry.h"
#include "settings/config_edit.h"
#include "settings/settings_sections.h"
#include "support/dialogs.h"
#include "support/pattern_delegate.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// Spin box bounds; a stored value outside them is clamped when the dialog shows it.
constexpr int MaxChannelSize = 50;
constexpr int MinChannelSize = 3;
constexpr double MaxMoney = 999999999.99;
constexpr double MaxCoefficient = 1e9;

// The range is set before the value; otherwise QDoubleSpinBox would clamp the value to its default
// range of 0 to 99.99.
QDoubleSpinBox* MakeNumberEdit(QWidget* parent, const QString& name, int decimals, double low, double high,
                               double value) {
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(name);
    edit->setDecimals(decimals);
    edit->setRange(low, high);
    edit->setValue(value);
    return edit;
}

}  // namespace

TConfigDialog::TConfigDialog(QWidget* parent, const TConfigData& config) : QDialog(parent), FConfig(config) {
    setObjectName(QStringLiteral("FormConfig"));
    setWindowTitle(Ui("Параметры системы"));
    auto* sides = new QHBoxLayout;
    // The matrix side takes any extra width (stretch 1), and the stakes side keeps its natural
    // size.
    sides->addWidget(BuildMatrixSide(), 1);
    sides->addWidget(BuildStakesSide(), 0);

    auto* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addWidget(buttons);
    // Runs after both sides exist, because it fills widgets created in BuildMatrixSide. The
    // initial fill has to be called explicitly, since the valueChanged connection is made after
    // the column count was set.
    FillSegments();
}

QWidget* TConfigDialog::BuildMatrixSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* sizeRow = new QHBoxLayout;
    FMatrixCols = new QSpinBox(side);
    FMatrixCols->setObjectName(QStringLiteral("edMatrixCols"));
    FMatrixCols->setRange(1, MaxNumber);
    // A stored column count outside 1..MaxNumber is clamped before it is shown.
    FMatrixCols->setValue(std::clamp(FConfig.MatrixCols, 1, MaxNumber));
    FMatrixRows = new QLineEdit(side);
    FMatrixRows->setObjectName(QStringLiteral("edMatrixRows"));
    // The row count is derived from the column count, so the field is display-only.
    FMatrixRows->setReadOnly(true);
    FMatrixRows->setMaximumWidth(50);
    sizeRow->addWidget(new QLabel(Ui("Размер матрицы:"), side));
    sizeRow->addWidget(FMatrixCols);
    sizeRow->addWidget(new QLabel(QStringLiteral("x"), side));
    sizeRow->addWidget(FMatrixRows);
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow);

    layout->addWidget(new QLabel(Ui("Сегменты матрицы:"), side));
    FSegments = new QTableWidget(side);
    FSegments->setObjectName(QStringLiteral("sgSegments"));
    FSegments->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FSegments->horizontalHeader()->setDefaultSectionSize(34);
    FSegments->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font height plus 8 pixels of padding.
    FSegments->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Edits typed into the segment cells are limited to the digits pattern.
    FSegments->setItemDelegate(new TPatternDelegate(TPatternDelegate::DigitsPattern(), FSegments));
    FSegments->setMinimumSize(260, 240);
    layout->addWidget(FSegments, 1);

    // Connected only after setValue, so the initial value does not trigger a fill.
    connect(FMatrixCols, &QSpinBox::valueChanged, this, [this](int) { FillSegments(); });
    connect(FSegments, &QTableWidget::itemChanged, this, &TConfigDialog::SegmentEdited);
    return side;
}

QWidget* TConfigDialog::BuildStakesSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    FChannelSize = new QSpinBox(side);
    FChannelSize->setObjectName(QStringLiteral("edChannelSize"));
    FChannelSize->setRange(MinChannelSize, MaxChannelSize);
    FChannelSize->setValue(std::clamp(FConfig.ChannelSize, MinChannelSize, MaxChannelSize));
    form->addRow(Ui("Размер канала:"), FChannelSize);
    // The stored money value is shown as a double with two decimals; Result converts it back with
    // MoneyFromFloat.
    FCost = MakeNumberEdit(side, QStringLiteral("edCost"), 2, 0, MaxMoney, MoneyToFloat(FConfig.Cost));
    form->addRow(Ui("Стоимость ставки:"), FCost);
    layout->addLayout(form);

    layout->addWidget(new QLabel(Ui("Размеры выигрышей:"), side));
    // PrizeTableRows rows: column 0 holds the match count (the row index) and column 1 holds the
    // prize text.
    FProfits = new QTableWidget(PrizeTableRows, 2, side);
    FProfits->setObjectName(QStringLiteral("sgProfits"));
    FProfits->setHorizontalHeaderLabels({Ui("Совпадений"), Ui("Сумма выигрыша")});
    FProfits->verticalHeader()->hide();
    FProfits->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FProfits->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    FProfits->horizontalHeader()->setStretchLastSection(true);
    FProfits->setColumnWidth(0, 90);
    // Only the prize column gets the decimal-pattern delegate; the key column cannot be edited at
    // all.
    FProfits->setItemDelegateForColumn(1, new TPatternDelegate(TPatternDelegate::DecimalPattern(), FProfits));
    const auto prizes = PrizeRowTexts(FConfig);
    for (int row = 0; row < PrizeTableRows; ++row) {
        auto* key = new QTableWidgetItem(QString::number(row));
        // With only ItemIsEnabled, the cell is shown but is neither selectable nor editable.
        key->setFlags(Qt::ItemIsEnabled);
        key->setTextAlignment(Qt::AlignCenter);
        FProfits->setItem(row, 0, key);
        auto* prize = new QTableWidgetItem(ToQ(prizes[static_cast<size_t>(row)]));
        prize->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FProfits->setItem(row, 1, prize);
    }
    // The height is the header plus every row plus 4 pixels, so the whole table shows without
    // scrolling.
    FProfits->setFixedHeight(FProfits->horizontalHeader()->sizeHint().height() +
                             PrizeTableRows * FProfits->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(FProfits);

    auto* group = new QGroupBox(Ui(" Коэффициенты для поля \"Вес\" "), side);
    auto* cdl = new QFormLayout(group);
    const TCDLCoefficients& c = FConfig.CDL;
    // The coefficients may be negative and carry three decimals.
    FCdlCount = MakeNumberEdit(group, QStringLiteral("edCDLCount"), 3, -MaxCoefficient, MaxCoefficient,
                               static_cast<double>(c.Count));
    FCdlDeviation = MakeNumberEdit(group, QStringLiteral("edCDLDeviation"), 3, -MaxCoefficient,
                                   MaxCoefficient, static_cast<double>(c.Deviation));
    FCdlLevel = MakeNumberEdit(group, QStringLiteral("edCDLLevel"), 3, -MaxCoefficient, MaxCoefficient,
                               static_cast<double>(c.Level));
    cdl->addRow(Ui("Количество:"), FCdlCount);
    cdl->addRow(Ui("Отклонение:"), FCdlDeviation);
    cdl->addRow(Ui("Глубина:"), FCdlLevel);
    FCdlPercents = new QCheckBox(Ui("Использовать значения в %"), group);
    FCdlPercents->setObjectName(QStringLiteral("cbCDLPercents"));
    FCdlPercents->setChecked(c.UsePercents);
    FCdlAbsValues = new QCheckBox(Ui("Использовать абсолютные значения"), group);
    FCdlAbsValues->setObjectName(QStringLiteral("cbCDLAbsValues"));
    FCdlAbsValues->setChecked(c.UseAbsValues);
    cdl->addRow(FCdlPercents);
    cdl->addRow(FCdlAbsValues);
    layout->addWidget(group);
    layout->addStretch(1);
    return side;
}

// Lays the grid out for the current column count; every number keeps its segment.
void TConfigDialog::FillSegments() {
    // Each setItem below emits itemChanged; FFilling makes SegmentEdited ignore those signals.
    FFilling = true;
    const int cols = FMatrixCols->value();
    // RangeCells gives the number of rows needed to lay out the numbers 1..MaxNumber in cols
    // columns.
    const int rows = RangeCells(1, MaxNumber, cols);
    FMatrixRows->setText(QString::number(rows));
    // Removes every item and header label before the grid is sized again.
    FSegments->clear();
    FSegments->setColumnCount(cols);
    FSegments->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const int number = MatrixNumber(row, col, cols);
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Cells past MaxNumber only fill out the last row; they get no flags, so they cannot
            // be selected or edited, and they are painted in the window colour.
            if (number <= MaxNumber) {
                // The segment is looked up by number, not by cell position, so a new column count
                // moves the numbers but keeps their segments.
                item->setText(QString::number(FConfig.Segments[static_cast<size_t>(number - 1)]));
                item->setToolTip(QString::number(number));
            } else {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().window());
            }
            FSegments->setItem(row, col, item);
        }
    // Header captions count from 1.
    QStringList colCaptions, rowCaptions;
    for (int col = 0; col < cols; ++col) colCaptions << QString::number(col + 1);
    for (int row = 0; row < rows; ++row) rowCaptions << QString::number(row + 1);
    FSegments->setHorizontalHeaderLabels(colCaptions);
    FSegments->setVerticalHeaderLabels(rowCaptions);
    FFilling = false;
}

QTableWidgetItem* TConfigDialog::SegmentCell(int number) const {
    // A number outside 1..MaxNumber gives nullptr.
    if (number < 1 || number > MaxNumber) return nullptr;
    const TMatrixCell cell = MatrixCell(number, FMatrixCols->value());
    return FSegments->item(cell.Row, cell.Col);
}

void TConfigDialog::SegmentEdited(QTableWidgetItem* item) {
    if (FFilling || !item) return;
    // Maps the edited cell back to its number under the current column count, the inverse of
    // SegmentCell.
    const int number = MatrixNumber(item->row(), item->column(), FMatrixCols->value());
    // Filler cells have no segment slot.
    if (number > MaxNumber) return;
    // The value 1 is kept when parsing throws, which matches the text reset in the catch block.
    uint8_t segment = 1;
    try {
        segment = ParseSegmentCell(FromQ(item->text().trimmed()));
    } catch (const EQuintelaError& e) {
        ShowErrorBox(this, MessageText(e.what()));
        // Signals are blocked so that resetting the text does not call SegmentEdited again.
        const QSignalBlocker block(FSegments);
        item->setText(QStringLiteral("1"));
    }
    FConfig.Segments[static_cast<size_t>(number - 1)] = segment;
}

TConfigData TConfigDialog::Result() const {
    TConfigData config = FConfig;  // segments and the values not offered for editing (max stake)
    config.MatrixCols = FMatrixCols->value();
    config.ChannelSize = FChannelSize->value();
    config.Cost = MoneyFromFloat(FCost->value());
    std::array<std::string, PrizeTableRows> prizes;
    for (int row = 0; row < PrizeTableRows; ++row) {
        const QTableWidgetItem* item = FProfits->item(row, 1);
        // A missing item reaches PrizeTableFromTexts as an empty string.
        prizes[static_cast<size_t>(row)] = item ? FromQ(item->text()) : std::string();
    }
    config.Profits = PrizeTableFromTexts(prizes);
    config.CDL.Count = FCdlCount->value();
    config.CDL.Deviation = FCdlDeviation->value();
    config.CDL.Level = FCdlLevel->value();
    config.CDL.UsePercents = FCdlPercents->isChecked();
    config.CDL.UseAbsValues = FCdlAbsValues->isChecked();
    return config;
}

}  // namespace quintela::gui
