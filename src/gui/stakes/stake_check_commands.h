// The checking commands of the "Ставки" menu: check the stakes, the stake logs and their
// deletion, checking after each scenario line, and the graph of the total profit by draw.
#pragma once
#include "app/main_part.h"
#include "support/ui_text.h"

namespace quintela::gui {

class TStakeCheckCommands : public TMainPart {
  public:
    explicit TStakeCheckCommands(TPageHost& host) : TMainPart(host) {}

    void CreateActions() override;

    static constexpr const char* ProfitGraphCaption =
        QT_TRANSLATE_NOOP("Quintela", "График суммарного профита ставок по тиражам");

  private:
    bool HasStakes() const;
    void CheckStakes();
    void DeleteLogs();
    void ShowProfitGraph();
};

}  // namespace quintela::gui
