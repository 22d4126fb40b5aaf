// The filter dialog (TFormFilter, "Фильтр") of one filter of a scenario line: the method,
// the windows, the sorting and walking of the statistics rows, the selection mode with its
// values, the filter's own weight coefficients and the stop rule. OK checks the values and
// stays open on the first failure with the focus on the control concerned.
#pragma once
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "scenario/filter_form.h"
#include "scenario/other_page_values.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quintela {
class TStatList;
}

namespace quintela::gui {

class TFormFilter : public QDialog {
    Q_OBJECT
  public:
    // Opens on the statistics page's choice, then loads the filter text (an empty text leaves
    // the opening values).
    TFormFilter(QWidget* parent, const TStatList& stats, TStatsPageChoice statsPage,
                const std::string& filterText);

    // The accepted filter's text (after OK).
    const std::string& FilterText() const { return FFilterText; }
    // The values the controls show.
    TFilterForm Form() const;

    QComboBox* DrawsStatType() const { return FDrawsStatType; }
    // Names a loaded filter's method that the method list does not hold; hidden otherwise.
    QLabel* MethodNote() const { return FMethodNote; }
    QLineEdit* DrawsLen() const { return FDrawsLen; }
    QComboBox* DrawsSortOrder() const { return FSortOrder; }
    QComboBox* Direction() const { return FDirection; }
    QComboBox* FilterMode() const { return FFilterMode; }
    QCheckBox* MultiSelect() const { return FMultiSelect; }
    QComboBox* LevelMode() const { return FLevelMode; }
    QLineEdit* LevelValue() const { return FLevelValue; }
    QCheckBox* CDLOverride() const { return FOverride; }
    QDoubleSpinBox* CoefEdit(int i) const {
        return FCoefs[static_cast<size_t>(i)];
    }  // count, deviation, level
    QCheckBox* CoefPercents() const { return FPercents; }
    QCheckBox* CoefAbs() const { return FAbs; }
    QComboBox* StopMode() const { return FStopMode; }
    QSpinBox* StopValue() const { return FStopValue; }
    QPushButton* OkButton() const { return FOk; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void ShowForm(const TFilterForm& form);
    void UpdateEnabling();
    void TryAccept();
    QWidget* ControlOf(TFilterFormControl control) const;

    const TStatList& FStats;
    std::vector<int> FMethodList;
    QComboBox* FDrawsStatType = nullptr;
    QLabel* FMethodNote = nullptr;
    QLineEdit* FDrawsLen = nullptr;
    QComboBox* FSortOrder = nullptr;
    QComboBox* FDirection = nullptr;
    QComboBox* FFilterMode = nullptr;
    QCheckBox* FMultiSelect = nullptr;
    QComboBox* FLevelMode = nullptr;
    QLineEdit* FLevelValue = nullptr;
    QCheckBox* FOverride = nullptr;
    std::array<QDoubleSpinBox*, 3> FCoefs{};
    QCheckBox* FPercents = nullptr;
    QCheckBox* FAbs = nullptr;
    QComboBox* FStopMode = nullptr;
    QSpinBox* FStopValue = nullptr;
    QPushButton* FOk = nullptr;
    // The coefficients as loaded and as the three-decimal boxes show them: an untouched box
    // gives back the loaded value, not its rounding.
    std::array<long double, 3> FLoadedCoefs{};
    std::array<double, 3> FShownCoefs{};
    std::string FFilterText;
    // The filter as opened when its method is missing from the list: OK gives it back while
    // no method is chosen.
    std::string FKeptText;
};

}  // namespace quintela::gui
