// Drops typed characters a field does not take; keys without text (arrows, Home, ...) and
// control characters pass through.
#pragma once
#include <QObject>
#include <functional>

namespace quintela::gui {

class TKeyCharFilter : public QObject {
    Q_OBJECT
  public:
    TKeyCharFilter(std::function<bool(char32_t)> accepts, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(char32_t)> FAccepts;
};

}  // namespace quintela::gui
