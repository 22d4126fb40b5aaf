// The system-play commands of the "Ставки" menu: the working list's numbers through the local
// system for their count, every combination of the system or only those the list holds,
// made into stakes after the multi-stake dialog. Shown with the "Системы" page only.
#pragma once
#include "app/main_part.h"
#include "app/system_stakes.h"

namespace quintela::gui {

class TSystemsPage;

class TSystemPlayCommands : public TMainPart {
  public:
    TSystemPlayCommands(TPageHost& host, TSystemsPage& page);

    void CreateActions() override;

  private:
    bool CanPlay() const;
    void Play(TSystemPlayKind kind);

    TSystemsPage& FPage;
};

}  // namespace quintela::gui
