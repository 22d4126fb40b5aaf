/*
 * Event filter that swallows a key press when its text holds a printable character the accepts
 * predicate refuses, calling onRefused first when one is set; every other event goes on to
 * QObject's handling.
 */
#include "scenario/key_char_filter.h"

#include <QKeyEvent>

namespace quintela::gui {

TKeyCharFilter::TKeyCharFilter(std::function<bool(char32_t)> accepts, QObject* parent,
                               std::function<void()> onRefused)
    : QObject(parent), FAccepts(std::move(accepts)), FOnRefused(std::move(onRefused)) {}

bool TKeyCharFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        for (char32_t c : text.toUcs4())
            if (c >= 0x20 && c != 0x7f && !FAccepts(c)) {
                if (FOnRefused) FOnRefused();
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quintela::gui
