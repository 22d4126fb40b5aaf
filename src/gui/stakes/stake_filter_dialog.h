// The dialog "Удаление по условию": a condition on the match count and its value. It opens
// with the first condition ("Равно [ = ]") and 0 every time.
#pragma once
#include <QDialog>

#include "stakes/stake_keep_rules.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace quintela::gui {

class TStakeFilterDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TStakeFilterDialog(QWidget* parent);

    TMatchCondition Condition() const;
    int Matches() const;

    QComboBox* ConditionList() const { return FCondition; }
    QSpinBox* MatchesEdit() const { return FMatches; }
    QPushButton* OkButton() const { return FOk; }

  private:
    QComboBox* FCondition;
    QSpinBox* FMatches;
    QPushButton* FOk;
};

}  // namespace quintela::gui
