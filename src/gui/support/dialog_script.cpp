/*
 * Keeps the installed scripts as a stack through one global pointer: each new script becomes
 * active, and its destructor restores the one it replaced, so scripts must end in reverse order.
 * The dialogs.h wrappers check Active() and, when a script is installed, record what would have
 * been shown and take answers from its first-in, first-out queues.
 */
#include "support/dialog_script.h"

#include <QDialog>

namespace quintela::gui {

namespace {
TDialogScript* GActiveScript = nullptr;
}

TDialogScript::TDialogScript() : FPrevious(GActiveScript) { GActiveScript = this; }

TDialogScript::~TDialogScript() { GActiveScript = FPrevious; }

TDialogScript* TDialogScript::Active() { return GActiveScript; }

void TDialogScript::AnswerYesNo(bool yes) { FYesNo.push_back(yes); }

void TDialogScript::AnswerFileName(const QString& path) { FFileNames.push_back(path); }

void TDialogScript::HandleDialog(std::function<void(QDialog&)> handler) {
    FHandlers.push_back(std::move(handler));
}

void TDialogScript::ClearRecords() {
    FMessages.clear();
    FQuestions.clear();
    FUnexpected.clear();
    FOpenedFiles.clear();
}

void TDialogScript::RecordOpenedFile(const QString& path) { FOpenedFiles.push_back(path); }

void TDialogScript::RecordMessage(const QString& title, const QString& text) {
    FMessages.push_back({title, text, false});
}

bool TDialogScript::TakeYesNo(const QString& title, const QString& text, bool defaultYes) {
    FQuestions.push_back({title, text, defaultYes});
    if (FYesNo.empty()) {
        // With no queued answer, a question titled with the declined title gets No and is not
        // logged as unexpected; an empty declined title matches nothing, and any other question
        // gets its default answer and is logged.
        if (!FDeclinedTitle.isEmpty() && title == FDeclinedTitle) return false;
        FUnexpected.push_back(QStringLiteral("question: ") + text);
        return defaultYes;
    }
    const bool answer = FYesNo.front();
    FYesNo.pop_front();
    return answer;
}

QString TDialogScript::TakeFileName(const QString& title) {
    if (FFileNames.empty()) {
        FUnexpected.push_back(QStringLiteral("file: ") + title);
        // The empty name is taken by callers as Cancel.
        return {};
    }
    QString name = FFileNames.front();
    FFileNames.pop_front();
    return name;
}

int TDialogScript::RunDialog(QDialog& dialog) {
    if (FHandlers.empty()) {
        FUnexpected.push_back(QStringLiteral("dialog: ") + dialog.windowTitle());
        return QDialog::Rejected;
    }
    auto handler = std::move(FHandlers.front());
    FHandlers.pop_front();
    // Shown (offscreen in tests) so that layouts are done as for the user; the handler
    // presses the buttons, which set the result and hide the dialog.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    handler(dialog);
    const int result = dialog.result();
    dialog.hide();
    return result;
}

}  // namespace quintela::gui
