// The "Системы" page (tsSystems): the systems kept on this computer in the list lvSystems, a
// bar of the page's commands, and the switch "Системная игра" that shows or hides the page
// together with the system-play commands. New systems are made in the system dialog and
// saved in the local folder; a listed one is shown read-only or deleted.
#pragma once
#include <QString>
#include <filesystem>
#include <vector>

#include "app/main_part.h"
#include "systems/local_systems.h"

class QAction;
class QMenu;

namespace quintela::gui {

class TButtonBar;
class TSystemsListModel;
class TVirtualListView;

class TSystemsPage : public TMainPage {
  public:
    explicit TSystemsPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;

    bool TabVisible() const;
    // A command shown only while the page is, and placed on the page's bar.
    void AddPageCommand(QAction* action);

    TVirtualListView* List() const { return FList; }
    TButtonBar* Bar() const { return FBar; }
    std::filesystem::path Folder() const;

  private:
    // The tab and the commands that go with it.
    void ShowTab(bool visible);
    void TogglePage();
    // Reads the folder again; the row of `select` (a file name) is selected when listed.
    void Reload(const std::string& select = {});
    const TLocalSystem* SelectedSystem() const;

    void NewSystem();
    void ShowProperties();
    void DeleteSystem();

    std::vector<TLocalSystem> FSystems;
    TSystemsListModel* FModel;
    TVirtualListView* FList;
    TButtonBar* FBar;
    QMenu* FContextMenu;
    std::vector<QAction*> FShownWithTab;
};

}  // namespace quintela::gui
