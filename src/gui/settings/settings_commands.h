// The program-wide commands: the parameters and shredding dialogs, exit, and the option switches that are
// written to the layout file the moment they change.
#pragma once
#include "app/main_part.h"
#include "settings/main_window_keys.h"
#include "support/action_registry.h"

namespace quintela::gui {

class TSettingsCommands : public TMainPart {
  public:
    explicit TSettingsCommands(TPageHost& host) : TMainPart(host) {}

    void CreateActions() override;

  private:
    void EditConfig();
    void EditShredding();
    // A command that flips a boolean key of the layout file and shows it with a check mark.
    TActionSpec LayoutSwitch(const QString& name, const QString& caption, main_window_keys::TBoolKey key);
};

}  // namespace quintela::gui
