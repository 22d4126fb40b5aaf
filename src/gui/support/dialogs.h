// Thin wrappers over message boxes, questions, file dialogs and modal dialogs. Every window of
// the program uses these, so that an installed TDialogScript can answer them in tests.
#pragma once
#include <QString>
#include <memory>

#include "support/user_port.h"

class QDialog;
class QDialogButtonBox;
class QMessageBox;
class QWidget;

namespace quintela::gui {

// "Ошибка", "Информация", "Внимание!" or "Предупреждение".
QString MessageTitle(TMessageKind kind);

// The boxes as shown (also for pictures of them).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, TMessageKind kind, const QString& text);
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& title, const QString& text,
                                             bool defaultYes);

void ShowMessageBox(QWidget* parent, TMessageKind kind, const QString& text);
inline void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, TMessageKind::Error, text);
}
inline void ShowInfoBox(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, TMessageKind::Information, text);
}

// Yes/No question; the default button is Yes or No as asked.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text, bool defaultYes);
// The usual question titled "Подтверждение".
bool AskConfirmation(QWidget* parent, const QString& text, bool defaultYes = true);

// The filter uses Qt's form, e.g. "Файлы тиражей (*.csv)". An empty result means Cancel.
// directory: where the dialog starts (empty: the dialog's own choice).
QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& directory = QString());
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& defaultSuffix, const QString& directory = QString());

// exec() of a modal dialog; returns QDialog::Accepted or QDialog::Rejected.
int ExecModal(QDialog& dialog);

// Qt's standard OK and Cancel buttons (their texts come from Qt's translations); OK is the
// default button.
QDialogButtonBox* MakeOkCancelButtons(QWidget* parent);

}  // namespace quintela::gui
