#include "settings/shredding_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shredding_apply.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// The places the dialog offers; the settings file may hold others (the methods clamp them).
constexpr int MinDigits = 1;
constexpr int MaxDigits = 5;

}  // namespace

TShreddingDialog::TShreddingDialog(QWidget* parent, const TShreddingSettings& settings) : QDialog(parent) {
    setObjectName(QStringLiteral("FormShredding"));
    setWindowTitle(Ui("Методы шинковки"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < FormulaCount; ++i) {
        const TShreddingFormula& formula = settings.Formulas[static_cast<size_t>(i)];
        auto* label = new QLabel(Ui("Формула %1:").arg(i + 1), this);
        auto* edit = new QLineEdit(ToQ(formula.Formula), this);
        edit->setObjectName(QStringLiteral("edFormula%1").arg(i + 1));
        edit->setToolTip(Ui("Используемая формула"));
        edit->setMinimumWidth(320);
        label->setBuddy(edit);
        auto* digits = new QSpinBox(this);
        digits->setObjectName(QStringLiteral("edDigits%1").arg(i + 1));
        digits->setToolTip(Ui("Количество используемых знаков после запятой"));
        digits->setRange(MinDigits, MaxDigits);
        digits->setValue(std::clamp(static_cast<int>(formula.Digits), MinDigits, MaxDigits));
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        grid->addWidget(digits, i, 2);
        FFormulas[static_cast<size_t>(i)] = edit;
        FDigits[static_cast<size_t>(i)] = digits;
    }
    grid->setColumnStretch(1, 1);

    auto* variables = new QLabel(Ui("Используемые переменные:\n"
                                    "n1, n2, n3, ..., nX - числа текущего тиража\n"
                                    "p1, p2, p3, ..., pX - числа предыдущего тиража"),
                                 this);
    variables->setObjectName(QStringLiteral("lbVariables"));

    auto* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(variables);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setSizeGripEnabled(true);
}

TShreddingSettings TShreddingDialog::Result() const {
    TShreddingSettings settings;
    for (int i = 0; i < FormulaCount; ++i) {
        TShreddingFormula& formula = settings.Formulas[static_cast<size_t>(i)];
        formula.Formula = FromQ(FFormulas[static_cast<size_t>(i)]->text());
        formula.Digits = static_cast<uint8_t>(FDigits[static_cast<size_t>(i)]->value());
    }
    return settings;
}

void TShreddingDialog::accept() {
    if (const auto error = CheckShreddingSettings(Result())) {
        ShowErrorBox(this, MessageText(error->Message));
        QLineEdit* edit = FormulaEdit(error->Formula - 1);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace quintela::gui
