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

namespace quintela::gui {

namespace {
// In the order of TMatchCondition.
const char* const ConditionCaptions[] = {"Равно [ = ]", "Более [ > ]", "Не менее [ >= ]", "Менее [ < ]",
                                         "Не более [ <= ]"};
}  // namespace

TStakeFilterDialog::TStakeFilterDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormStakeFilter"));
    setWindowTitle(QStringLiteral("Удаление по условию"));

    FCondition = new QComboBox(this);
    FCondition->setObjectName(QStringLiteral("cbCondition"));
    for (const char* caption : ConditionCaptions) FCondition->addItem(QString::fromUtf8(caption));
    FCondition->setCurrentIndex(0);
    FMatches = new QSpinBox(this);
    FMatches->setObjectName(QStringLiteral("edMatches"));
    FMatches->setRange(0, NumsInDraw);
    FMatches->setValue(0);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Выберите условие:"), FCondition);
    form->addRow(QStringLiteral("Количество совпадений"), FMatches);

    auto* buttons = MakeOkCancelButtons(this);
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setToolTip(QStringLiteral("Удалить ставки"));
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
