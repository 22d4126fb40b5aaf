/*
 * Builds a modal form that asks for a generation mode, a parameter string (chosen numbers or a
 * file path) and a save-as-default flag, and hands them back through Mode, Parameter and
 * SaveAsDefault once the caller has run the dialog. The mode combo's index decides which other
 * controls are usable. ModeChanged runs on every index change and once at the end of construction,
 * so the starting enabled state matches the mode passed in. Browse only fills the parameter edit;
 * nothing is kept until the caller reads the getters.
 */
#include "combs/generate_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "combs/comb_file.h"
#include "combs/generate_settings.h"
#include "combs/qt_file_filter.h"
#include "core/ui_texts.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

TGenerateDialog::TGenerateDialog(QWidget* parent, int mode, const std::string& parameter) : QDialog(parent) {
    setObjectName(QStringLiteral("FormGenerate"));
    setWindowTitle(Ui("Создание нового списка комбинаций"));

    FMode = new QComboBox(this);
    FMode->setObjectName(QStringLiteral("cbMode"));
    for (const char* caption : GenerateModeCaptions) FMode->addItem(ToQ(Tx(caption)));
    // An out-of-range mode, for example -1 or a value equal to the number of captions, falls back
    // to the first mode instead of leaving the combo with no selection.
    FMode->setCurrentIndex(mode >= 0 && mode < FMode->count() ? mode : 0);

    FParameter = new QLineEdit(ToQ(parameter), this);
    FParameter->setObjectName(QStringLiteral("edParameter"));
    FBrowse = new QPushButton(QStringLiteral("..."), this);
    FBrowse->setObjectName(QStringLiteral("btnBrowse"));
    FBrowse->setFixedWidth(32);
    FDefault = new QCheckBox(Ui("Сохранить эти параметры для генерации комбинаций \"по умолчанию\""), this);
    FDefault->setObjectName(QStringLiteral("cbDefault"));
    auto* buttons = MakeOkCancelButtons(this);

    auto* modeLabel = new QLabel(Ui("Режим генерации списка комбинаций:"), this);
    modeLabel->setBuddy(FMode);
    auto* parameterLabel = new QLabel(Ui("Мои числа или имя файла для загрузки:"), this);
    parameterLabel->setBuddy(FParameter);
    auto* parameterRow = new QHBoxLayout;
    parameterRow->addWidget(FParameter, 1);
    parameterRow->addWidget(FBrowse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeLabel);
    layout->addWidget(FMode);
    layout->addWidget(parameterLabel);
    layout->addLayout(parameterRow);
    layout->addWidget(FDefault);
    layout->addWidget(buttons);

    connect(FMode, &QComboBox::currentIndexChanged, this, [this] { ModeChanged(); });
    connect(FBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called directly because setCurrentIndex above ran before the signal was connected, so
    // without this call the enabled states would not follow the starting mode.
    ModeChanged();
}

int TGenerateDialog::Mode() const { return FMode->currentIndex(); }

std::string TGenerateDialog::Parameter() const { return FromQ(FParameter->text()); }

bool TGenerateDialog::SaveAsDefault() const { return FDefault->isChecked(); }

void TGenerateDialog::ModeChanged() {
    // Mode 0 takes no parameter and any later mode enables the edit, while only the file mode
    // enables the browse button.
    FParameter->setEnabled(Mode() >= 1);
    FBrowse->setEnabled(Mode() == GenerateFromFile);
}

void TGenerateDialog::Browse() {
    const QString path = AskOpenFileName(this, windowTitle(), CombsQtFileFilter(), FParameter->text());
    // A cancelled file dialog returns an empty path, which leaves the typed parameter as it was.
    if (!path.isEmpty()) FParameter->setText(path);
}

}  // namespace quintela::gui
