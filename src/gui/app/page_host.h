// What the main window offers to its parts and pages: the engine, the user port, the command
// registry, the menus, the status bar, the layout file, the refresh of all views and the
// controls pages read from each other.
#pragma once
#include <QPointer>
#include <QString>

#include "app/startup_sequence.h"
#include "support/qt_user_port.h"

class QComboBox;
class QMenu;
class QSpinBox;
class QWidget;

namespace quintela {
class TEngine;
}

namespace quintela::gui {

class TActionRegistry;
class TMainMenus;
class TMainPage;
class TVirtualListView;

// Panels of the main status bar; the status text is the last one and takes the rest.
enum class TStatusPanel {
    DrawsCount = 0,
    NextDraw = 1,
    HiddenDraw = 2,
    CombsCount = 3,
    StakesCount = 4,
    Ratings = 5,
    Status = 6
};
inline constexpr int StatusPanelCount = 7;
static_assert(static_cast<int>(TStatusPanel::Status) == StatusPanelCount - 1);

// The controls pages read from other pages. The page that owns one sets it when it creates
// it; one that no page set stays null (a window without that page), and its readers then go
// without it or use what the layout file keeps.
struct TSharedControls {
    QPointer<QComboBox> StatTypeList;      // "Статистика": the method list (cbDrawsStatType)
    QPointer<QSpinBox> StatLength;         // "Статистика": draws in the window (edDrawsStatLen)
    QPointer<QMenu> StatListMenu;          // "Статистика": the list's context menu (pmDrawsStat)
    QPointer<QComboBox> GraphTypeList;     // the graph-type method list (cbDrawsGraphType)
    QPointer<QSpinBox> CombsExclude;       // "Комбинации": newest draws to remove (edCombsExclude)
    QPointer<TVirtualListView> CombsList;  // "Комбинации": the working list (lvCombs)
};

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
    virtual TSharedControls& SharedControls() = 0;

    virtual void SetStatusPanel(TStatusPanel panel, const QString& text) = 0;

    // Asks every part for a refresh; a view rebuilds only when its page is shown and its
    // inputs changed, or always when forced.
    virtual void RecalculateViews(bool force) = 0;
    virtual bool IsPageShown(const TMainPage& page) const = 0;
    // Optional pages: whether the page's tab is in its page control, showing or hiding it,
    // and making it the current tab.
    virtual bool IsPageVisible(const TMainPage& page) const = 0;
    virtual void SetPageVisible(TMainPage& page, bool visible) = 0;
    virtual void ActivatePage(TMainPage& page) = 0;
    // Every part repaints (view options changed).
    virtual void RepaintViews() = 0;
    // After every change of the stakes file: the stakes grid takes the file's rows; refresh
    // repaints what it shows, goToLast selects the newest record.
    virtual void RefreshStakesGrid(bool refresh, bool goToLast) = 0;
    // After every stake was deleted: the parts' StakesCleared.
    virtual void NotifyStakesCleared() = 0;
    // After the parameters or the shredding dialog (ApplyConfigData or ApplyShreddingSettings
    // has rebuilt the registry where needed and run the prefetch maintenance): the parts'
    // ConfigChanged, then the views' forced refresh.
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
