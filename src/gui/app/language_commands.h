// The menu "Язык интерфейса": one item per available language, the current one ticked;
// choosing another stores it in the layout file and starts the program again in it.
#pragma once
#include <filesystem>

#include "app/main_part.h"

namespace quintela::gui {

class TLanguageCommands : public TMainPart {
  public:
    explicit TLanguageCommands(TPageHost& host);

    void CreateActions() override;

  private:
    void Choose(int language);
};

}  // namespace quintela::gui
