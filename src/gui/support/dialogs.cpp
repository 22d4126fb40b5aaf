/*
 * Wraps every message box, yes/no question, file dialog and modal dialog run. Each wrapper first
 * checks TDialogScript::Active() and, when a script is installed, hands the call to it instead of
 * showing anything. Otherwise it builds the box with MakeMessageBox or MakeQuestionBox, or uses
 * QFileDialog, and runs it modally.
 */
#include "support/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "support/dialog_script.h"
#include "support/ui_text.h"

namespace quintela::gui {

QString MessageTitle(TMessageKind kind) {
    switch (kind) {
        case TMessageKind::Error:
            return Ui("Ошибка");
        case TMessageKind::Information:
            return Ui("Информация");
        case TMessageKind::Warning:
            return Ui("Внимание!");
        case TMessageKind::Caution:
            return Ui("Предупреждение");
    }
    // An out-of-range kind value gets an empty title.
    return {};
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TMessageKind kind, const QString& text) {
    // Warning and Caution both keep the warning icon; only Error and Information change it.
    QMessageBox::Icon icon = QMessageBox::Warning;
    if (kind == TMessageKind::Error) icon = QMessageBox::Critical;
    if (kind == TMessageKind::Information) icon = QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(icon, MessageTitle(kind), text, QMessageBox::Ok, parent);
    // Texts may carry what a server sent (catalog titles, error texts): never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& title, const QString& text,
                                             bool defaultYes) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // Escape, and closing the box, answer No whichever button is the default.
    box->setEscapeButton(QMessageBox::No);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void ShowMessageBox(QWidget* parent, TMessageKind kind, const QString& text) {
    if (auto* script = TDialogScript::Active()) {
        script->RecordMessage(MessageTitle(kind), text);
        return;
    }
    // The unique_ptr deletes the box at the end of this statement, once exec returns.
    MakeMessageBox(parent, kind, text)->exec();
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text, bool defaultYes) {
    if (auto* script = TDialogScript::Active()) return script->TakeYesNo(title, text, defaultYes);
    // Only the Yes button returns true; Escape and closing count as No.
    return MakeQuestionBox(parent, title, text, defaultYes)->exec() == QMessageBox::Yes;
}

bool AskConfirmation(QWidget* parent, const QString& text, bool defaultYes) {
    return AskYesNo(parent, Ui("Подтверждение"), text, defaultYes);
}

QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& directory) {
    // Under a script only the title is passed on; the filter and directory play no part in the
    // answer.
    if (auto* script = TDialogScript::Active()) return script->TakeFileName(title);
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultSuffix, const QString& directory) {
    if (auto* script = TDialogScript::Active()) return script->TakeFileName(title);
    // A dialog object is used instead of the static call so that a default suffix can be set; a
    // name typed as "draws" with suffix "csv" becomes "draws.csv".
    QFileDialog dialog(parent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancel, and an accepted dialog with no selected file, both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

int ExecModal(QDialog& dialog) {
    if (auto* script = TDialogScript::Active()) return script->RunDialog(dialog);
    return dialog.exec();
}

QDialogButtonBox* MakeOkCancelButtons(QWidget* parent) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent);
    // OK is the default button, so Enter accepts the dialog.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return buttons;
}

}  // namespace quintela::gui
