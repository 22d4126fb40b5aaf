// Drops typed characters a field does not take; keys without text (arrows, Home, ...) and
// control characters pass through (so Backspace, Enter and Escape keep working). onRefused,
// when given, answers each dropped key (a beep).
#pragma once
#include <QObject>
#include <functional>

namespace quintela::gui {

class TKeyCharFilter : public QObject {
    Q_OBJECT
  public:
    TKeyCharFilter(std::function<bool(char32_t)> accepts, QObject* parent,
                   std::function<void()> onRefused = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(char32_t)> FAccepts;
    std::function<void()> FOnRefused;
};

}  // namespace quintela::gui
