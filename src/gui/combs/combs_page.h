// The "Комбинации" page: the working list of combinations, the list of operations applied to
// it, the number of newest draws to remove, and the combination commands.
#pragma once
#include <vector>

#include "app/main_part.h"

class QMenu;
class QSpinBox;

namespace quintela {
class TCombStore;
}

namespace quintela::gui {

class TNumberListModel;
class THistoryListModel;
class TVirtualListView;

class TCombsPage : public TMainPage {
  public:
    explicit TCombsPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Repaint() override;

    TVirtualListView* List() const { return FList; }
    TVirtualListView* HistoryList() const { return FHistoryList; }
    QSpinBox* ExcludeEdit() const { return FExclude; }
    // The list and its history follow the store after work that did not report its changes.
    void ShowStore();

  private:
    TCombStore& Store() const;
    int ChannelSize() const;
    void ListChanged();
    void HistoryChanged();
    // Selected rows of the combination list, ascending (the list keeps the store's order).
    std::vector<size_t> SelectedCombRows() const;
    void CreateStatFilterActions();

    void DeleteExisting();
    void DeleteSelected();
    void SelectAll();
    void CopyToClipboard();
    void PasteFromClipboard();
    void OpenFile();
    void SaveFile();
    void Generate();
    void FindInDraws();
    void ShowCombInfo();
    void FilterByStatistics(bool exclude);

    TNumberListModel* FModel;
    TVirtualListView* FList;
    THistoryListModel* FHistoryModel;
    TVirtualListView* FHistoryList;
    QSpinBox* FExclude;
    QMenu* FContextMenu;
};

}  // namespace quintela::gui
