#include "stakes/stake_filter_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/records.h"
#include "support/dialogs.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {
// In the order of TMatchCondition.
const char* const ConditionCaptions[] = {
    QT_TRANSLATE_NOOP("Quintela", "Равно [ = ]"), QT_TRANSLATE_NOOP("Quintela", "Более [ > ]"),
    QT_TRANSLATE_NOOP("Quintela", "Не менее [ >= ]"), QT_TRANSLATE_NOOP("Quintela", "Менее [ < ]"),
    QT_TRANSLATE_NOOP("Quintela", "Не более [ <= ]")};
}  // namespace

TStakeFilterDialog::TStakeFilterDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormStakeFilter"));
    setWindowTitle(Ui("Удаление по условию"));

    FCondition = new QComboBox(this);
    FCondition->setObjectName(QStringLiteral("cbCondition"));
    for (const char* caption : ConditionCaptions) FCondition->addItem(Ui(caption));
    FCondition->setCurrentIndex(0);
    FMatches = new QSpinBox(this);
    FMatches->setObjectName(QStringLiteral("edMatches"));
    FMatches->setRange(0, NumsInDraw);
    FMatches->setValue(0);

    auto* form = new QFormLayout;
    form->addRow(Ui("Выберите условие:"), FCondition);
    form->addRow(Ui("Количество совпадений"), FMatches);

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setToolTip(Ui("Удалить ставки"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

TMatchCondition TStakeFilterDialog::Condition() const {
    return static_cast<TMatchCondition>(FCondition->currentIndex());
}

int TStakeFilterDialog::Matches() const { return FMatches->value(); }

}  // namespace quintela::gui
