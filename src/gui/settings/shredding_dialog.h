// The shredding dialog ("Методы шинковки"): the three formulas and their decimal places. OK
// refuses a formula that does not parse, with the parser's message, and stays open.
#pragma once
#include <QDialog>
#include <array>

#include "settings/settings_sections.h"

class QLineEdit;
class QSpinBox;

namespace quintela::gui {

class TShreddingDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int FormulaCount = 3;

    TShreddingDialog(QWidget* parent, const TShreddingSettings& settings);

    // The settings as the dialog holds them now.
    TShreddingSettings Result() const;

    QLineEdit* FormulaEdit(int index) const { return FFormulas.at(static_cast<size_t>(index)); }
    QSpinBox* DigitsEdit(int index) const { return FDigits.at(static_cast<size_t>(index)); }

    void accept() override;

  private:
    std::array<QLineEdit*, FormulaCount> FFormulas{};
    std::array<QSpinBox*, FormulaCount> FDigits{};
};

}  // namespace quintela::gui
