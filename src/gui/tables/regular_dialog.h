// The regular dialog ("Добавление регулярной ставки"): comment, a constant start combination or
// the previous draw's numbers, and the step. The start can be typed only when exactly one
// combination is selected; with several (or none) the edit names the selected combinations.
// OK checks the start, then the comment (given, and unique regardless of letter case).
#pragma once
#include <QDialog>

#include "stakes/regular_tables.h"
#include "support/ui_text.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quintela::gui {

class TRegularDialog : public QDialog {
    Q_OBJECT
  public:
    // The text of the start edit when it stands for the selected combinations.
    static constexpr const char* SelectedCombsText =
        QT_TRANSLATE_NOOP("Quintela", "{...Выделенные комбинации...}");

    TRegularDialog(QWidget* parent, const TTableStakeRecord& regular, const TRegularTables& existing,
                   bool singleSelected);

    // Valid after OK.
    const TRegularDialogResult& Result() const { return FResult; }

    QLineEdit* CommentEdit() const { return FComment; }
    QRadioButton* ConstantStartButton() const { return FConstant; }
    QLineEdit* StartEdit() const { return FStart; }
    QRadioButton* LastDrawButton() const { return FLastDraw; }
    QSpinBox* StepEdit() const { return FStep; }
    QPushButton* OkButton() const { return FOk; }

  private:
    bool StartEditable() const;
    void UpdateStartEdit();
    void TryAccept();

    const TRegularTables& FExisting;
    bool FSingleSelected;
    QLineEdit* FComment;
    QRadioButton* FConstant;
    QLineEdit* FStart;
    QRadioButton* FLastDraw;
    QSpinBox* FStep;
    QPushButton* FOk;
    TRegularDialogResult FResult;
};

}  // namespace quintela::gui
