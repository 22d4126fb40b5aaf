// A covering search run on a worker thread while a small window shows the best size found so
// far and offers "Остановить"; the window and the program stay responsive meanwhile.
#pragma once
#include <QDialog>
#include <functional>

#include "systems/covering_search.h"

class QLabel;
class QPushButton;

namespace quintela::gui {

class TCoveringProgressWindow : public QDialog {
    Q_OBJECT
  public:
    // onStop: called once when the button (or the window's close) asks to stop.
    TCoveringProgressWindow(QWidget* parent, std::function<void()> onStop);

    void Show(int bestSize, double seconds, double limit);
    bool StopRequested() const { return FStopRequested; }
    QLabel* TextLabel() const { return FText; }
    QPushButton* StopButton() const { return FStop; }

  protected:
    // Closing the window asks the search to stop, as the button does.
    void reject() override;

  private:
    void RequestStop();

    QLabel* FText;
    QPushButton* FStop;
    std::function<void()> FOnStop;
    bool FStopRequested = false;
};

// Runs the search to its end or until stopped; throws EQuintelaError as SearchCovering does.
// afterStart, when given, is called once the window is shown (tests press its button).
TCoveringSearchResult RunCoveringSearch(QWidget* parent, TCoveringSearchOptions options,
                                        const std::function<void(TCoveringProgressWindow&)>& afterStart = {});

}  // namespace quintela::gui
