/*
 * Sends synthetic key events to a widget in the order a real key press goes. The shortcut-override
 * step runs first and lets a shortcut of the window claim the key. Only if nothing claims it are
 * the press and release events delivered to the widget. ShowActive shows a window and waits until
 * it is active, which that shortcut step needs.
 */
#include "key_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Qt's own entry of a key into the shortcut map, the one its test library uses.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace quintela::gui::test {

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // When the shortcut map takes the key, no press or release reaches the widget, just as with a
    // real keyboard.
    if (qt_sendShortcutOverrideEvent(&widget, press.timestamp(), key, modifiers, QString(), false, 1)) return;
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&widget, &release);
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Polls at most 100 times, processing events for up to 10 ms each, so it gives up after about
    // a second. The return value tells whether activation happened.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == &window;
}

}  // namespace quintela::gui::test
