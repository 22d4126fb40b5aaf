// The line dialog (TFormScript) of a scenario line: the comment, the starting list, the
// stake action with its two flags, and the seven filter texts, each editable in the filter
// dialog through its "..." button or a double click on the text. OK takes the values as
// they are.
#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "scenario/script_line_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quintela::gui {

class TFormScript : public QDialog {
    Q_OBJECT
  public:
    // Opens the filter dialog on a filter text; the new text on OK, nothing on Cancel.
    using TFilterEditor = std::function<std::optional<std::string>(const std::string& filterText)>;

    TFormScript(QWidget* parent, const QString& caption, const TScriptLineForm& form,
                TFilterEditor editFilter);

    // The values the controls show, and the line text they make.
    TScriptLineForm Form() const;
    std::string LineText() const { return ScriptLineFormText(Form()); }

    // Filter slot 1..7.
    void EditFilter(int slot);

    QLineEdit* Comments() const { return FComments; }
    QComboBox* StartCombsType() const { return FStartCombsType; }
    QSpinBox* DrawsExclude() const { return FDrawsExclude; }
    QComboBox* ResultCombsMode() const { return FResultCombsMode; }
    QCheckBox* ClearStakes() const { return FClearStakes; }
    QCheckBox* NewOnly() const { return FNewOnly; }
    QLineEdit* FilterEdit(int slot) const { return FFilters.at(static_cast<size_t>(slot) - 1); }
    QPushButton* FilterButton(int slot) const { return FFilterButtons.at(static_cast<size_t>(slot) - 1); }
    QPushButton* OkButton() const { return FOk; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowForm(const TScriptLineForm& form);

    TFilterEditor FEditFilter;
    QLineEdit* FComments;
    QComboBox* FStartCombsType;
    QSpinBox* FDrawsExclude;
    QComboBox* FResultCombsMode;
    QCheckBox* FClearStakes;
    QCheckBox* FNewOnly;
    std::array<QLineEdit*, FiltersPerLine> FFilters{};
    std::array<QPushButton*, FiltersPerLine> FFilterButtons{};
    QPushButton* FOk;
};

}  // namespace quintela::gui
