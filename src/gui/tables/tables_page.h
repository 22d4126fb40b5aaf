// The "Регуляры" page (tsTables): the list lvTables of the regulars, loaded while the tab is
// shown and emptied when it is hidden, and the regulars' commands: add, delete, a stake by a
// regular and the test over past draws.
#pragma once
#include <vector>

#include "app/main_part.h"

class QMenu;

namespace quintela {
class TRegularTables;
}

namespace quintela::gui {

class TTablesListModel;
class TVirtualListView;

class TTablesPage : public TMainPage {
  public:
    explicit TTablesPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;

    TVirtualListView* List() const { return FList; }

  private:
    TRegularTables& Regulars() const;
    bool Visible() const;
    bool HasRow() const;
    // Rows of the regulars selected in the list, ascending.
    std::vector<int> SelectedRegulars() const;
    // The list takes the regulars' count (0 while the page is hidden).
    void Redisplay();
    void Load();
    void Save();

    void TogglePage();
    void AddRegular();
    void DeleteRegulars();
    void MakeStake();
    void TestRegulars();

    TTablesListModel* FModel;
    TVirtualListView* FList;
    QMenu* FContextMenu;
};

}  // namespace quintela::gui
