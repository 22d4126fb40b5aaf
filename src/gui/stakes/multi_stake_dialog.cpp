#include "stakes/multi_stake_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "stakes/stake_dialog_fields.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TMultiStakeDialog::TMultiStakeDialog(QWidget* parent, int draw, int draws, const QString& comment)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormMultiStake"));
    setWindowTitle(Ui("Добавление мультиставки"));

    auto* form = new QFormLayout;
    FDraw = AddDrawField(*form, this, draw, Ui("Номер тиража"));
    FDraws = AddDrawsField(*form, this, draws, QString());
    FComment = AddCommentField(*form, this, comment, QString());

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &TMultiStakeDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    FComment->setFocus();
}

int TMultiStakeDialog::Draw() const { return FDraw->value(); }

int TMultiStakeDialog::Draws() const { return FDraws->value(); }

std::string TMultiStakeDialog::Comment() const { return FromQ(FComment->text()); }

void TMultiStakeDialog::TryAccept() {
    if (CheckCommentGiven(this, FComment)) accept();
}

}  // namespace quintela::gui
