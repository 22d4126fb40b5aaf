// "Создание системы": the parameters of a covering search — n numbers, a guarantee of t hits
// when m of them are drawn, and how long to search.
#pragma once
#include <QDialog>

#include "systems/covering_search.h"

class QPushButton;
class QSpinBox;

namespace quintela::gui {

class TCoveringDialog : public QDialog {
    Q_OBJECT
  public:
    // numbers: the dialog's "Числа:" (the default n when it is from 6 to 50).
    TCoveringDialog(QWidget* parent, int numbers);

    TCoveringSearchOptions Options() const;

    QSpinBox* NumbersEdit() const { return FNumbers; }
    QSpinBox* GuaranteeEdit() const { return FGuarantee; }
    QSpinBox* DrawnEdit() const { return FDrawn; }
    QSpinBox* SecondsEdit() const { return FSeconds; }
    QPushButton* OkButton() const { return FOk; }

  private:
    void UpdateDrawnRange();

    QSpinBox* FNumbers;
    QSpinBox* FGuarantee;
    QSpinBox* FDrawn;
    QSpinBox* FSeconds;
    QPushButton* FOk;
};

}  // namespace quintela::gui
