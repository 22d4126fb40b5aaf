/*
 * Restores and saves the geometry of a resizable window. Restoring first centres the window on a
 * given widget or on its screen, then lets RestoreWindowPlacement replace that with a placement
 * kept for the current screen size and dot density. Saving writes the normal rectangle and the
 * maximized state back under the same section.
 */
#include "support/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "settings/layout_file.h"
#include "settings/window_placement.h"
#include "support/dialogs.h"
#include "support/qt_text.h"

namespace quintela::gui {

namespace {

// A widget not yet on a screen falls back to the primary screen; with no screen at all, the info
// stays default-constructed.
TScreenInfo ScreenOf(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->geometry().width(), screen->geometry().height(), static_cast<int>(screen->logicalDotsPerInch())};
}

}  // namespace

void RestoreDialogPlacement(QWidget& window, TLayoutFile* layout, const std::string& section,
                            const QWidget* centreOn) {
    // Centring happens before the layout check, so a window without a layout file still opens
    // centred, and RestoreWindowPlacement receives the centred rectangle as the current one.
    QRect frame(QPoint(0, 0), window.size());
    if (centreOn) {
        frame.moveCenter(centreOn->frameGeometry().center());
        window.move(frame.topLeft());
    } else if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    if (!layout) return;
    const QRect now = window.geometry();
    const TRestoredPlacement placement =
        RestoreWindowPlacement(*layout, section, ScreenOf(window),
                               {now.left(), now.top(), now.left() + now.width(), now.top() + now.height()}, true);
    if (placement.NormPos) {
        const TPlacementRect& r = *placement.NormPos;
        window.setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    }
}

void SaveDialogPlacement(QWidget& window, TLayoutFile* layout, const std::string& section) {
    if (!layout) return;
    TWindowPlacement placement;
    placement.ShowCmd = window.isMaximized() ? 3 : 1;
    // The normal geometry keeps the size a maximized window returns to; when it is not valid, the
    // current geometry is used instead.
    const QRect r = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    placement.NormPos = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    // A failed save is reported in a box and does not leave this function as an exception.
    try {
        SaveWindowPlacement(*layout, section, placement, ScreenOf(window), false);
    } catch (const std::exception& e) {
        ShowErrorBox(&window, ToQ(e.what()));
    }
}

}  // namespace quintela::gui
