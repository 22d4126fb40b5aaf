// The "Архив тиражей" page: the draws list, the back offset and the archive commands.
#pragma once
#include "app/main_part.h"
#include "core/records.h"

class QMenu;
class QSpinBox;

namespace quintela {
class TDrawsArchive;
}

namespace quintela::gui {

class TNumberListModel;
class TVirtualListView;

class TDrawsPage : public TMainPage {
  public:
    explicit TDrawsPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Repaint() override;

    TVirtualListView* List() const { return FList; }
    QSpinBox* OffsetEdit() const { return FOffset; }

  private:
    TDrawsArchive& Archive() const;
    int ChannelSize() const;
    void ListRefreshed(bool force);

    void AddDraw();
    void EditDraw();
    void DeleteDraws();
    void ShowDrawInfo();
    void ToggleSorted();
    void ImportCsv();
    void ExportCsv();
    // The draw dialog on a record; true with the result on OK.
    bool RunDrawDialog(TDrawRec& draw);

    TNumberListModel* FModel;
    TVirtualListView* FList;
    QSpinBox* FOffset;
    QMenu* FContextMenu;
};

}  // namespace quintela::gui
