// The update commands: "Поиск обновлений" on request, the silent search at start-up, and the
// restart after an installed update.
#pragma once
#include "app/main_part.h"

namespace quintela::gui {

class TUpdateCommands : public TMainPart {
  public:
    explicit TUpdateCommands(TPageHost& host);

    void CreateActions() override;

    // Runs the search (silent or not) and, on consent, the installation; 1 = restart.
    int CheckAndInstall(bool silent, int language);
};

// Starts the program again with the parameter restart, without waiting.
void RestartThisProgram();

}  // namespace quintela::gui
