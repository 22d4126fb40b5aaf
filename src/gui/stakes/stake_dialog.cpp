#include "stakes/stake_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/text_forms.h"
#include "stakes/stake_dialog_fields.h"
#include "stakes/stake_text.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {
QString NumbersHint() { return Ui("Введите числа, разделенные точкой с запятой или запятой"); }
}  // namespace

TStakeDialog::TStakeDialog(QWidget* parent, const TStakeRecord& stake, int draws)
    : QDialog(parent), FResult(stake) {
    setObjectName(QStringLiteral("FormStake"));
    setWindowTitle(Ui("Добавление ставки"));

    auto* form = new QFormLayout;
    FDraw = AddDrawField(*form, this, stake.Draw, Ui("Номер первого тиража"));
    FDraws = AddDrawsField(*form, this, draws,
                           Ui("Количество тиражей, на которые нужно сделать ставку (начиная с указанного)"));
    FNumbers = new QLineEdit(ToQ(NumberSetToText(stake.Numbers, ";")), this);
    FNumbers->setObjectName(QStringLiteral("edStake"));
    FNumbers->setToolTip(NumbersHint());
    form->addRow(Ui("Ставка:"), FNumbers);
    FSum = new QLineEdit(this);
    FSum->setObjectName(QStringLiteral("edSum"));
    FSum->setReadOnly(true);
    FSum->setToolTip(Ui("Сумма введенных чисел"));
    form->addRow(Ui("Сумма:"), FSum);
    FComment = AddCommentField(*form, this, ToQ(StakeComment(stake)), Ui("Комментарий к ставке"));

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &TStakeDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FNumbers, &QLineEdit::textChanged, this, [this] { ShowSum(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    ShowSum();
    FNumbers->setFocus();
}

int TStakeDialog::Draws() const { return FDraws->value(); }

void TStakeDialog::ShowSum() { FSum->setText(QString::number(StakeNumbersSum(FromQ(FNumbers->text())))); }

void TStakeDialog::TryAccept() {
    const std::optional<TNumberSet> numbers = ParseStakeNumbers(FromQ(FNumbers->text()));
    if (!numbers) {
        ShowErrorBox(this, Ui("Введена некорректная комбинация!"));
        FNumbers->setFocus();
        return;
    }
    if (!CheckCommentGiven(this, FComment)) return;
    FResult.Draw = FDraw->value();
    FResult.Numbers = *numbers;
    SetStakeComment(FResult, FromQ(FComment->text()));
    accept();
}

bool EditStake(QWidget* parent, TStakeRecord& stake, int& draws) {
    TStakeDialog dialog(parent, stake, draws);
    if (ExecModal(dialog) != QDialog::Accepted) return false;
    stake = dialog.Result();
    draws = dialog.Draws();
    return true;
}

}  // namespace quintela::gui
