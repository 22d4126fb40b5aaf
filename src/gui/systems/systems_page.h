// The "Системы" page (tsSystems): the list lvSystems of the catalog's systems and of those
// kept on this computer, a bar of the page's commands, and the switch "Системная игра" that
// shows or hides the page together with the system-play commands. Catalog systems are
// listed, downloaded, added, changed and deleted through the service; local systems are made
// in the system dialog and saved in the local folder, shown read-only or deleted.
#pragma once
#include <QString>
#include <filesystem>
#include <vector>

#include "app/main_part.h"
#include "catalog/system_catalog_rows.h"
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
    // Reads the folder again and merges it with the catalog's entries; the row of `select` (a
    // file name, or the catalog id when selectId > 0) is selected when listed.
    void Reload(const std::string& select = {}, int32_t selectId = 0);
    const TSystemRow* FocusedRow() const;
    std::vector<const TSystemRow*> SelectedRows() const;
    // The focused row's local file, or null.
    const TLocalSystem* SelectedSystem() const;

    void NewSystem();
    void ShowProperties();
    void DeleteSystem();

    // The catalog commands.
    void RefreshCatalog();
    void DownloadSelected();
    // Downloads one entry into the folder; false after a failure (shown).
    bool Download(const TSystemInfo& info);
    void AddToCatalog();
    void CatalogProperties();
    void DeleteFromCatalog();

    std::vector<TLocalSystem> FSystems;
    std::vector<TSystemInfo> FCatalog;
    std::vector<TSystemRow> FRows;
    std::string FUserMail;
    TSystemsListModel* FModel;
    TVirtualListView* FList;
    TButtonBar* FBar;
    QMenu* FContextMenu;
    std::vector<QAction*> FShownWithTab;
};

}  // namespace quintela::gui
