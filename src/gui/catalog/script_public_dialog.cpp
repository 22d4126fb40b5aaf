/*
 * Builds the scenario properties dialog from a TScriptData and hands the edited copy back through
 * Result. When editable, Send runs TryAccept, which collects the fields into a copy of the
 * starting data and checks them with CheckScriptData and the titleIsFree callback; only on success
 * is the copy stored and the dialog accepted, otherwise the error is shown and focus moves to the
 * field at fault. When read-only, every input is locked, Send is hidden and Result stays the data
 * passed in. Close rejects in both modes.
 */
#include "catalog/script_public_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalog/script_catalog_view.h"
#include "settings/interface_languages.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

// Each pair gets its own QButtonGroup, so a button excludes only its partner and not the other
// box's pair; the group is parented to the box and lives as long as it does.
QGroupBox* ChoiceBox(QWidget* parent, const QString& caption, QRadioButton* first, QRadioButton* second) {
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

}  // namespace

TFormScrPublic::TFormScrPublic(QWidget* parent, const TScriptData& data, bool editable,
                               std::function<bool(const std::string&)> titleIsFree)
    : QDialog(parent), FResult(data), FTitleIsFree(std::move(titleIsFree)) {
    setObjectName(QStringLiteral("FormScrPublic"));
    setWindowTitle(Ui("Свойства сценария"));
    FTitle = new QLineEdit(ToQ(data.Title), this);
    FTitle->setObjectName(QStringLiteral("edTitle"));
    // The edits cap typing at the catalog's title and author limits.
    FTitle->setMaxLength(MaxScriptTitleLength);
    FAuthor = new QLineEdit(ToQ(data.AuthorName), this);
    FAuthor->setObjectName(QStringLiteral("edAuthor"));
    FAuthor->setMaxLength(MaxScriptAuthorLength);
    FLanguage = new QComboBox(this);
    FLanguage->setObjectName(QStringLiteral("cbLanguage"));
    // Each item carries its language code as item data, which Collected reads back. If
    // data.Language is not in ScriptLanguages, the box keeps the first item that QComboBox made
    // current, and Collected then returns that language instead.
    for (const int language : ScriptLanguages()) {
        FLanguage->addItem(ToQ(LanguageName(language)), language);
        if (language == data.Language) FLanguage->setCurrentIndex(FLanguage->count() - 1);
    }
    // The program name fills %1 in the translated caption.
    FThisProgram = new QRadioButton(Ui("Только в \"%1\"").arg(QStringLiteral("Quintela_5r50")), this);
    FThisProgram->setObjectName(QStringLiteral("rbThisProgram"));
    FUniversal = new QRadioButton(Ui("В любом приложении Vorpan"), this);
    FUniversal->setObjectName(QStringLiteral("rbUniversal"));
    FPublic = new QRadioButton(Ui("Сценарий виден всем пользователям"), this);
    FPublic->setObjectName(QStringLiteral("rbPublic"));
    FPrivate = new QRadioButton(Ui("Сценарий виден только мне"), this);
    FPrivate->setObjectName(QStringLiteral("rbPrivate"));
    FDescription = new QPlainTextEdit(ToQ(data.Description), this);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setMinimumHeight(90);
    FSend = new QPushButton(Ui("Отправить"), this);
    FSend->setObjectName(QStringLiteral("btnSend"));
    FClose = new QPushButton(Ui("Закрыть"), this);
    FClose->setObjectName(QStringLiteral("btnClose"));

    auto* form = new QFormLayout;
    form->addRow(Ui("Название:"), FTitle);
    form->addRow(Ui("Автор:"), FAuthor);
    form->addRow(Ui("Язык:"), FLanguage);
    auto* choices = new QHBoxLayout;
    choices->addWidget(ChoiceBox(this, Ui("Применяемость"), FThisProgram, FUniversal));
    choices->addWidget(ChoiceBox(this, Ui("Доступность"), FPublic, FPrivate));
    // Checked only once each pair has its own group: side by side they would exclude each other.
    (data.Universal ? FUniversal : FThisProgram)->setChecked(true);
    (data.Public ? FPublic : FPrivate)->setChecked(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FSend);
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(choices);
    layout->addWidget(new QLabel(Ui("Описание:"), this));
    layout->addWidget(FDescription, 1);
    layout->addLayout(buttons);
    resize(520, 420);

    // Send never closes the dialog directly; acceptance goes through the checks in TryAccept.
    connect(FSend, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
    // An editable dialog stops here with Send as the default button, so Enter submits; the lines
    // below run only for a read-only dialog.
    if (editable) {
        FSend->setDefault(true);
        return;
    }
    // The text fields are set read-only instead of disabled, so their text can still be selected
    // and copied.
    FTitle->setReadOnly(true);
    FAuthor->setReadOnly(true);
    FDescription->setReadOnly(true);
    // The combo box and the radio buttons have no read-only mode, so they are disabled instead.
    for (QWidget* w : std::initializer_list<QWidget*>{FLanguage, FThisProgram, FUniversal, FPublic, FPrivate})
        w->setEnabled(false);
    FSend->hide();
    FClose->setDefault(true);
    FClose->setFocus();
}

// Starting from FResult carries over every field that has no control in the dialog. Title and
// author are trimmed, while the description is kept exactly as typed.
TScriptData TFormScrPublic::Collected() const {
    TScriptData data = FResult;
    data.Title = FromQ(FTitle->text().trimmed());
    data.AuthorName = FromQ(FAuthor->text().trimmed());
    data.Language = FLanguage->currentData().toInt();
    data.Universal = FUniversal->isChecked();
    data.Public = FPublic->isChecked();
    data.Description = FromQ(FDescription->toPlainText());
    return data;
}

// FResult changes only when the checks pass, so a dialog closed after a failed check still returns
// the starting data. A Title failure focuses the title edit; a failure on any other field focuses
// the author edit.
void TFormScrPublic::TryAccept() {
    const TScriptData data = Collected();
    const auto failure = CheckScriptData(data, FTitleIsFree);
    if (failure) {
        ShowErrorBox(this, MessageText(failure->Message));
        QLineEdit* field = failure->Field == TScriptDataField::Title ? FTitle : FAuthor;
        field->setFocus();
        return;
    }
    FResult = data;
    accept();
}

}  // namespace quintela::gui
