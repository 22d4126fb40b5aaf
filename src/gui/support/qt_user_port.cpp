#include "support/qt_user_port.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "core/errors.h"
#include "support/dialogs.h"
#include "support/progress_window.h"
#include "support/qt_text.h"
#include "support/wait_window.h"

namespace quintela::gui {

TQtUserPort::TQtUserPort(QWidget* owner) : FOwner(owner) {}

TQtUserPort::~TQtUserPort() {
    delete FProgress.data();
    delete FWait.data();
    if (FCursorBusy) QApplication::restoreOverrideCursor();
}

TProgressWindow* TQtUserPort::Progress() const { return FProgress.data(); }

TWaitWindow* TQtUserPort::WaitWindow() const { return FWait.data(); }

void TQtUserPort::SetStatusText(const std::string& text) {
    if (FStatusSink) FStatusSink(ToQ(text));
    ProcessEvents();
}

void TQtUserPort::BusyChanged(bool busy) {
    if (busy != FCursorBusy) {
        if (busy)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::restoreOverrideCursor();
        FCursorBusy = busy;
    }
    if (FBusyListener) FBusyListener(busy);
}

void TQtUserPort::ProcessEvents() { QCoreApplication::processEvents(); }

void TQtUserPort::ShowMessage(TMessageKind kind, const std::string& text) {
    ShowMessageBox(FOwner, kind, MessageText(text));
}

bool TQtUserPort::AskYesNo(const std::string& title, const std::string& text, bool defaultYes) {
    return gui::AskYesNo(FOwner, ToQ(title), MessageText(text), defaultYes);
}

void TQtUserPort::ProgressOpen(const std::string& text, int steps, bool cancellable) {
    if (FProgress) throw EQuintelaError("Окно индикатора уже создано!");
    FProgress = new TProgressWindow(FOwner, MessageText(text), steps, cancellable);
    FProgress->show();
    FProgress->raise();
    ProcessEvents();
}

void TQtUserPort::ProgressText(const std::string& text) {
    if (FProgress) FProgress->SetText(MessageText(text));
}

void TQtUserPort::ProgressStep(int steps) {
    if (FProgress) FProgress->Step(steps);
}

bool TQtUserPort::ProgressCancelled() {
    ProcessEvents();
    return FProgress && FProgress->CancelRequested();
}

void TQtUserPort::ProgressClose() {
    delete FProgress.data();
    ProcessEvents();
}

void TQtUserPort::WaitText(const std::string& text) {
    if (!FWait) {
        FWait = new TWaitWindow(FOwner);
        FWait->SetCancellable(FWaitCancellable);
        FWait->show();
    }
    FWait->SetText(MessageText(text));
}

bool TQtUserPort::WaitCancelled() {
    ProcessEvents();
    return FWait && FWait->CancelRequested();
}

void TQtUserPort::SetWaitCancellable(bool on) {
    FWaitCancellable = on;
    if (FWait) FWait->SetCancellable(on);
}

void TQtUserPort::WaitClose() {
    delete FWait.data();
    ProcessEvents();
}

}  // namespace quintela::gui
