// The draw dialog ("Данные тиража") of adding and editing a draw: number, the seven drawn
// numbers as text, date and time. OK checks the text and stays open when it is wrong.
#pragma once
#include <QDialog>

#include "core/records.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace quintela::gui {

class TDrawDialog : public QDialog {
    Q_OBJECT
  public:
    TDrawDialog(QWidget* parent, const TDrawRec& draw);

    // The record built on OK.
    const TDrawRec& Result() const { return FResult; }

    QSpinBox* NumberEdit() const { return FNumber; }
    QLineEdit* NumbersEdit() const { return FNumbers; }
    QDateEdit* DateEdit() const { return FDate; }
    QTimeEdit* TimeEdit() const { return FTime; }
    QPushButton* OkButton() const { return FOk; }

  private:
    void TryAccept();

    QSpinBox* FNumber;
    QLineEdit* FNumbers;
    QDateEdit* FDate;
    QTimeEdit* FTime;
    QPushButton* FOk;
    TDrawRec FResult;
};

}  // namespace quintela::gui
