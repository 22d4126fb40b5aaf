// The window implementation of IUserPort: status panel text with event pumping, the wait
// cursor while busy, message boxes, the progress window and the wait window.
#pragma once
#include <QPointer>
#include <QString>
#include <functional>

#include "support/user_port.h"

class QWidget;

namespace quintela::gui {

class TProgressWindow;
class TWaitWindow;

class TQtUserPort : public IUserPort {
  public:
    explicit TQtUserPort(QWidget* owner = nullptr);
    ~TQtUserPort() override;

    void SetOwner(QWidget* owner) { FOwner = owner; }
    // Where the status text goes (the status panel of the main window).
    void SetStatusSink(std::function<void(const QString&)> sink) { FStatusSink = std::move(sink); }
    // Told when the busy counter moves between zero and non-zero, after the cursor changed.
    void SetBusyListener(std::function<void(bool)> listener) { FBusyListener = std::move(listener); }

    void SetStatusText(const std::string& text) override;
    void BusyChanged(bool busy) override;
    void ProcessEvents() override;
    void ShowMessage(TMessageKind kind, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text, bool defaultYes) override;

    // Opening a second progress window throws EQuintelaError "Окно индикатора уже создано!".
    void ProgressOpen(const std::string& text, int steps, bool cancellable) override;
    void ProgressText(const std::string& text) override;
    void ProgressStep(int steps) override;
    bool ProgressCancelled() override;
    void ProgressClose() override;

    void WaitText(const std::string& text) override;
    void WaitClose() override;
    bool WaitCancelled() override;
    // Whether the wait window opened from now on offers a cancel button.
    void SetWaitCancellable(bool on);

    TProgressWindow* Progress() const;
    TWaitWindow* WaitWindow() const;
    bool CursorIsBusy() const { return FCursorBusy; }

  private:
    QPointer<QWidget> FOwner;
    std::function<void(const QString&)> FStatusSink;
    std::function<void(bool)> FBusyListener;
    // Children of the owner; QPointer notices when the owner took them down first.
    QPointer<TProgressWindow> FProgress;
    QPointer<TWaitWindow> FWait;
    bool FCursorBusy = false;
    bool FWaitCancellable = false;
};

}  // namespace quintela::gui
