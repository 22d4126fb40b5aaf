// The parameters dialog ("Параметры системы"): matrix size and segment map, channel size,
// stake cost and prize table, and the weight coefficients. It edits a copy of the parameters.
#pragma once
#include <QDialog>

#include "settings/config_data.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace quintela::gui {

class TConfigDialog : public QDialog {
    Q_OBJECT
  public:
    TConfigDialog(QWidget* parent, const TConfigData& config);

    // The parameters as the dialog holds them now.
    TConfigData Result() const;

    QSpinBox* MatrixColsEdit() const { return FMatrixCols; }
    QLineEdit* MatrixRowsEdit() const { return FMatrixRows; }
    QTableWidget* SegmentsGrid() const { return FSegments; }
    QSpinBox* ChannelSizeEdit() const { return FChannelSize; }
    QDoubleSpinBox* CostEdit() const { return FCost; }
    QTableWidget* ProfitsGrid() const { return FProfits; }
    QDoubleSpinBox* CdlCountEdit() const { return FCdlCount; }
    QDoubleSpinBox* CdlDeviationEdit() const { return FCdlDeviation; }
    QDoubleSpinBox* CdlLevelEdit() const { return FCdlLevel; }
    QCheckBox* CdlPercentsBox() const { return FCdlPercents; }
    QCheckBox* CdlAbsValuesBox() const { return FCdlAbsValues; }
    // The segment cell of a number 1..50 in the grid as it is laid out now.
    QTableWidgetItem* SegmentCell(int number) const;

  private:
    QWidget* BuildMatrixSide();
    QWidget* BuildStakesSide();
    void FillSegments();
    void SegmentEdited(QTableWidgetItem* item);

    TConfigData FConfig;
    QSpinBox* FMatrixCols;
    QLineEdit* FMatrixRows;
    QTableWidget* FSegments;
    QSpinBox* FChannelSize;
    QDoubleSpinBox* FCost;
    QTableWidget* FProfits;
    QDoubleSpinBox* FCdlCount;
    QDoubleSpinBox* FCdlDeviation;
    QDoubleSpinBox* FCdlLevel;
    QCheckBox* FCdlPercents;
    QCheckBox* FCdlAbsValues;
    bool FFilling = false;
};

}  // namespace quintela::gui
