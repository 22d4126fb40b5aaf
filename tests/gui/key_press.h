// A key pressed on a widget the way the keyboard presses it: the shortcuts of the window see
// it first, and only a key no shortcut takes reaches the widget.
#pragma once
#include <Qt>

class QWidget;

namespace quintela::gui::test {

// What QTest::keyClick does (these tests do not link the Qt test library). The widget's
// window must be the active one, as it is for a real key press.
void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Shows the window and waits until it is the active window.
bool ShowActive(QWidget& window);

}  // namespace quintela::gui::test
