#include "stakes/stake_dialog_fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

#include "support/dialogs.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

QSpinBox* AddSpin(QFormLayout& form, QWidget* parent, const QString& name, const QString& label, int max,
                  int value, const QString& hint) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(1, max);
    spin->setValue(value);
    if (!hint.isEmpty()) spin->setToolTip(hint);
    form.addRow(label, spin);
    return spin;
}

}  // namespace

QSpinBox* AddDrawField(QFormLayout& form, QWidget* parent, int draw, const QString& hint) {
    return AddSpin(form, parent, QStringLiteral("edDraw"), Ui("Номер тиража:"),
                   std::numeric_limits<int>::max(), draw, hint);
}

QSpinBox* AddDrawsField(QFormLayout& form, QWidget* parent, int draws, const QString& hint) {
    return AddSpin(form, parent, QStringLiteral("edDrawsCount"), Ui("Кол-во тиражей:"), StakeMaxDraws, draws,
                   hint);
}

QLineEdit* AddCommentField(QFormLayout& form, QWidget* parent, const QString& comment, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edComment"));
    edit->setMaxLength(StakeCommentMaxLength);
    edit->setText(comment);
    if (!hint.isEmpty()) edit->setToolTip(hint);
    form.addRow(Ui("Комментарий к ставке:"), edit);
    return edit;
}

bool CheckCommentGiven(QWidget* dialog, QLineEdit* comment) {
    if (!comment->text().isEmpty()) return true;
    ShowErrorBox(dialog, Ui("Необходимо ввести комментарий!"));
    comment->setFocus();
    return false;
}

}  // namespace quintela::gui
