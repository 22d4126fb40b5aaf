// The stake dialog ("Добавление ставки"): one stake with editable numbers, its first draw, the
// number of draws and the comment. OK checks the numbers, then the comment, and stays open
// with the focus on the wrong field.
#pragma once
#include <QDialog>

#include "stakes/stake_record.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quintela::gui {

class TStakeDialog : public QDialog {
    Q_OBJECT
  public:
    TStakeDialog(QWidget* parent, const TStakeRecord& stake, int draws);

    // The prepared record with the dialog's draw, comment and numbers (valid after OK).
    const TStakeRecord& Result() const { return FResult; }
    int Draws() const;

    QSpinBox* DrawEdit() const { return FDraw; }
    QSpinBox* DrawsEdit() const { return FDraws; }
    QLineEdit* NumbersEdit() const { return FNumbers; }
    QLineEdit* SumEdit() const { return FSum; }
    QLineEdit* CommentEdit() const { return FComment; }
    QPushButton* OkButton() const { return FOk; }

  private:
    void ShowSum();
    void TryAccept();

    QSpinBox* FDraw;
    QSpinBox* FDraws;
    QLineEdit* FNumbers;
    QLineEdit* FSum;
    QLineEdit* FComment;
    QPushButton* FOk;
    TStakeRecord FResult;
};

// Opens the dialog; on OK the stake and the draw count take its values.
bool EditStake(QWidget* parent, TStakeRecord& stake, int& draws);

}  // namespace quintela::gui
