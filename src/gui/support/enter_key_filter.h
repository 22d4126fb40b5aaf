// Calls a function when Enter is pressed in the watched widget (and lets the key through).
#pragma once
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>

namespace quintela::gui {

class TEnterKeyFilter : public QObject {
  public:
    TEnterKeyFilter(QObject* watched, std::function<void()> onEnter)
        : QObject(watched), FOnEnter(std::move(onEnter)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) FOnEnter();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> FOnEnter;
};

}  // namespace quintela::gui
