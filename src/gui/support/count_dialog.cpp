/*
 * Asks for one integer in a modal dialog built from a TCountQuestion, which supplies the texts,
 * the spin box limits, the starting value and the object names. AskCount runs the dialog through
 * ExecModal, so an installed test script can answer it, and TestCountQuestion fills in the
 * question for the number of tests.
 */
#include "support/count_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "support/dialogs.h"
#include "support/ui_text.h"

namespace quintela::gui {

TCountDialog::TCountDialog(QWidget* parent, const TCountQuestion& question) : QDialog(parent) {
    setObjectName(question.DialogName);
    setWindowTitle(question.Title);
    FCount = new QSpinBox(this);
    FCount->setObjectName(question.EditName);
    // The upper limit is raised to Min when Max is smaller, so the range is never empty; for
    // example, Min 1 and Max 0 give the range 1..1.
    FCount->setRange(question.Min, std::max(question.Min, question.Max));
    FCount->setValue(question.Value);
    FCount->setToolTip(question.Hint);
    auto* prompt = new QLabel(question.Prompt, this);
    prompt->setBuddy(FCount);
    prompt->setToolTip(question.Hint);
    auto* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(FCount);
    layout->addWidget(buttons);
    setMinimumWidth(280);
    // With the starting value selected, the user can type over it at once.
    FCount->selectAll();
    FCount->setFocus();
}

TCountQuestion TestCountQuestion(int drawsCount) {
    constexpr int DefaultTests = 10;
    TCountQuestion question;
    question.Title = Ui("Количество тестов");
    question.Prompt = Ui("Укажите количество тестов:");
    question.Hint = Ui("Укажите количество последних тиражей, на которых будет производится тестирование");
    question.Max = drawsCount - 1;
    // Example: 5 draws give Max 4 and Value 4, 100 draws give Max 99 and Value 10, and 1 draw
    // gives Max 0, so both clamp limits become 1 and Value is 1.
    question.Value = std::clamp(DefaultTests, question.Min, std::max(question.Min, question.Max));
    question.DialogName = QStringLiteral("FormTestCnt");
    question.EditName = QStringLiteral("edTestCount");
    return question;
}

int TCountDialog::Value() const { return FCount->value(); }

std::optional<int> AskCount(QWidget* parent, const TCountQuestion& question) {
    TCountDialog dialog(parent, question);
    if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Value();
}

}  // namespace quintela::gui
