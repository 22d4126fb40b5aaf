// What the main window offers to its parts and pages: the engine, the user port, the command
// registry, the menus, the status bar, the layout file and the refresh of all views.
#pragma once
#include <QString>

#include "app/startup_sequence.h"
#include "support/qt_user_port.h"

class QWidget;

namespace quintela {
class TEngine;
}

namespace quintela::gui {

class TActionRegistry;
class TMainMenus;
class TMainPage;
class TVirtualListView;

// Panels of the main status bar.
enum class TStatusPanel { DrawsCount = 0, NextDraw = 1, HiddenDraw = 2, CombsCount = 3, Status = 4 };

class TPageHost {
  public:
    virtual ~TPageHost() = default;

    virtual TEngine& Engine() = 0;
    virtual TQtUserPort& UserPort() = 0;
    // The parent of the parts' dialogs and message boxes.
    virtual QWidget* Window() = 0;
    virtual TActionRegistry& Actions() = 0;
    virtual TMainMenus& Menus() = 0;
    // The start-up and shut-down steps a part owns are hooks it sets here (in its
    // constructor or CreateActions); they run in the order of the start-up sequence.
    virtual TStartupHooks& StartupHooks() = 0;

    virtual void SetStatusPanel(TStatusPanel panel, const QString& text) = 0;

    // Asks every part for a refresh; a view rebuilds only when its page is shown and its
    // inputs changed, or always when forced.
    virtual void RecalculateViews(bool force) = 0;
    virtual bool IsPageShown(const TMainPage& page) const = 0;
    // Every part repaints (view options changed).
    virtual void RepaintViews() = 0;
    // After the parameters dialog (ApplyConfigData has rebuilt the registry where needed and
    // run the prefetch maintenance): the parts' ConfigChanged, then the views' forced refresh.
    virtual void ApplyConfigChange(int changeMask) = 0;

    // Keys of the main window's section of the layout file; every write is on disk at once.
    virtual int ReadLayoutInt(const QString& key, int def) = 0;
    virtual bool ReadLayoutBool(const QString& key, bool def) = 0;
    virtual void WriteLayoutInt(const QString& key, int value) = 0;
    virtual void WriteLayoutBool(const QString& key, bool value) = 0;
    // Column widths (and sort settings of sortable lists) under the list's object name.
    virtual void RestoreListLayout(TVirtualListView& list) = 0;
    virtual void SaveListLayout(const TVirtualListView& list) = 0;
};

}  // namespace quintela::gui
