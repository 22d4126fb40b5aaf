// The "Карта" page (tsCard): the card of the whole archive (sgCard) over the engine's card
// model, its colour options and the filter of the working list by the selected numbers.
#pragma once
#include "app/main_part.h"
#include "views/card_view.h"
#include "views/deferred_build.h"
#include "views/view_inputs.h"

class QMenu;
class QToolBar;

namespace quintela::gui {

class TViewGrid;

class TCardPage : public TMainPage {
  public:
    explicit TCardPage(TPageHost& host);

    void CreateActions() override;
    void RestoreLayout() override;
    void Refresh(bool force) override;
    void Repaint() override;

    // Rebuilds the card unless the page is not in front; unless forced, only when the number of
    // draws changed.
    void Build(bool force);

    TViewGrid* Grid() const { return FGrid; }
    const TCardView& Card() const { return FCard; }

  private:
    bool Visible() const;
    bool CanFilter() const;
    void Filter(bool exclude);
    void TogglePage();
    void ReadColouring();
    void FitDrawNumberColumn();

    TCardView FCard;
    TCardColouring FColouring;
    TViewMemo FBuilt;
    TDeferredBuild FDeferred;
    TViewGrid* FGrid;
    QToolBar* FToolBar;
    QMenu* FContextMenu;
};

}  // namespace quintela::gui
