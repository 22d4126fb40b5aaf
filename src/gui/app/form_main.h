// The game's main window: the template window with this game's parts and pages.
#pragma once
#include "app/template_main.h"

namespace quintela::gui {

class TFormMain : public TTemplateMain {
    Q_OBJECT
  public:
    TFormMain(std::filesystem::path programDir, TCommandLine commandLine,
              TStartMode mode = TStartMode::Timer);
};

}  // namespace quintela::gui
