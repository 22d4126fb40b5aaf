// A piece of the main window: a set of commands and, for pages, a tab of the left or right
// page control. The main window holds its parts in the order they were added and calls them
// at the moments below; adding a part is one line in TFormMain's constructor.
#pragma once
#include <QString>

#include "app/page_host.h"

class QWidget;

namespace quintela::gui {

class TMainPart {
  public:
    explicit TMainPart(TPageHost& host) : FHost(host) {}
    virtual ~TMainPart() = default;
    TMainPart(const TMainPart&) = delete;
    TMainPart& operator=(const TMainPart&) = delete;

    // Creates the part's commands (Host().Actions().Add) and puts them into menus and the
    // toolbar (Host().Menus()). Called once, in the order the parts were added.
    virtual void CreateActions() {}
    // Reads the part's keys and list layouts from the layout file (start-up phase 1) /
    // writes them (shut-down).
    virtual void RestoreLayout() {}
    virtual void SaveLayout() {}
    // The refresh of all views: after archive, offset and page changes (not forced) and
    // after settings changes (forced).
    virtual void Refresh(bool force) { (void)force; }
    // View options changed (colours, sorted numbers): repaint without recalculating.
    virtual void Repaint() {}
    // The stakes file changed (TPageHost::RefreshStakesGrid).
    virtual void StakesChanged(bool refresh, bool goToLast) {
        (void)refresh;
        (void)goToLast;
    }
    // Every stake was deleted (StakeClear, after the grid's refresh): the ratings answer with
    // their refresh command.
    virtual void StakesCleared() {}
    // The parameters dialog replaced the settings; changeMask names what changed
    // (16 matrix columns, 8 channel size, 32 segments). The views' forced refresh follows.
    virtual void ConfigChanged(int changeMask) { (void)changeMask; }
    // The user closes the main window; false keeps it open (a part may first ask its long
    // work to stop; the window then closes when the busy counter is back at zero).
    virtual bool QueryClose() { return true; }

  protected:
    TPageHost& Host() const { return FHost; }

  private:
    TPageHost& FHost;
};

enum class TPageSide { Left, Right };

class TMainPage : public TMainPart {
  public:
    // name is the tab's object name ("tsDraws"); the page builds its contents into Widget().
    TMainPage(TPageHost& host, TPageSide side, const QString& name, const QString& caption);

    TPageSide Side() const { return FSide; }
    QString Caption() const { return FCaption; }
    // Owned by the page control once the page is placed.
    QWidget* Widget() const { return FWidget; }
    bool IsShown() const { return Host().IsPageShown(*this); }

  private:
    TPageSide FSide;
    QString FCaption;
    QWidget* FWidget;
};

}  // namespace quintela::gui
