// The "Схема" page: the layout grid (sgLayout) for the depth edLayoutLen, the five comparison
// lists (lvLayoutCmp1..5) with their own depths, the gradient option and the filter of the
// working list by the numbers of the selected cells.
#pragma once
#include <array>

#include "app/main_part.h"
#include "views/deferred_build.h"
#include "views/layout_view.h"
#include "views/view_inputs.h"

class QMenu;
class QSpinBox;
class QSplitter;
class QToolBar;

namespace quintela::gui {

class TCompareListModel;
class TViewGrid;
class TVirtualListView;

inline constexpr int LayoutCompareCount = 5;

class TLayoutPage : public TMainPage {
  public:
    explicit TLayoutPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void SaveLayout() override;
    void Refresh(bool force) override;
    void Repaint() override;

    // Unless the page is not in front: the grid when forced or when the number of draws, the
    // offset or the depth changed; the lists when forced or when the draws or offset changed.
    void BuildLayout(bool force);
    void BuildLists(bool force);

    TViewGrid* Grid() const { return FGrid; }
    const TLayoutGrid& Layout() const { return FLayout; }
    QSpinBox* LengthEdit() const { return FLength; }
    QSpinBox* CompareLengthEdit(int i) const { return FCompareLengths[size_t(i)]; }
    TVirtualListView* CompareList(int i) const { return FCompareLists[size_t(i)]; }
    TCompareListModel* CompareModel(int i) const { return FCompareModels[size_t(i)]; }

  private:
    void CreateControls();
    QWidget* CreateCompareColumn(int i, QWidget* parent);
    bool Visible() const;
    bool CanCalculate() const;
    bool CanFilter() const;
    void Filter(bool exclude);
    void TogglePage();
    void FitColumns();
    void LengthEntered();

    TLayoutGrid FLayout;
    bool FGradient = true;
    TViewMemo FLayoutBuilt;
    TViewMemo FListsBuilt;
    TDeferredBuild FLayoutDeferred;
    TDeferredBuild FListsDeferred;
    TViewGrid* FGrid = nullptr;
    QSpinBox* FLength = nullptr;
    QToolBar* FToolBar = nullptr;
    QMenu* FContextMenu = nullptr;
    QSplitter* FSplitter = nullptr;
    QToolBar* FCompareBar = nullptr;
    std::array<QSpinBox*, LayoutCompareCount> FCompareLengths{};
    std::array<TVirtualListView*, LayoutCompareCount> FCompareLists{};
    std::array<TCompareListModel*, LayoutCompareCount> FCompareModels{};
};

}  // namespace quintela::gui
