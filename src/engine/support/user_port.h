// The one way long operations talk to the user. The GUI implements it with widgets,
// the CLI with stderr lines, the tests with a recorder. Nothing here waits on a widget.
#pragma once
#include <string>

namespace quintela {

enum class TMessageKind { Error, Information, Warning, Caution };

class IUserPort {
public:
    virtual ~IUserPort() = default;

    virtual void SetStatusText(const std::string& text) { (void)text; }
    // Called when the busy counter moves between zero and non-zero.
    virtual void BusyChanged(bool busy) { (void)busy; }
    // Let pending window events run (repaint, stop buttons).
    virtual void ProcessEvents() {}

    virtual void ShowMessage(TMessageKind kind, const std::string& text) { (void)kind; (void)text; }
    // Yes/No question titled "Подтверждение" (or "Предупреждение" for deletes).
    virtual bool AskYesNo(const std::string& title, const std::string& text, bool defaultYes) {
        (void)title; (void)text;
        return defaultYes;
    }

    // Progress window: one at a time.
    virtual void ProgressOpen(const std::string& text, int steps, bool cancellable) {
        (void)text; (void)steps; (void)cancellable;
    }
    virtual void ProgressText(const std::string& text) { (void)text; }
    virtual void ProgressStep(int steps) { (void)steps; }
    virtual bool ProgressCancelled() { return false; }
    virtual void ProgressClose() {}

    // Wait window: one centred text.
    virtual void WaitText(const std::string& text) { (void)text; }
    virtual void WaitClose() {}
    // True once the wait window's cancel button was pressed (checked between steps).
    virtual bool WaitCancelled() { return false; }
};

// Used where no one listens (tests, batch work).
IUserPort& SilentUserPort();

}  // namespace quintela
