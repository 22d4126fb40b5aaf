// What the proxy dialog shows for the current settings and what its OK makes of the fields.
#pragma once
#include "settings/settings_sections.h"

namespace quintela {

// The dialog's three choices, in their order on the dialog.
enum class TProxyChoice { None = 0, Automatic = 1, Manual = 2 };

// Mode 0 and any value above 2 open with the first choice.
TProxyChoice ProxyChoiceOf(const TProxyKeys& keys);

// The new settings from the chosen option and the four typed fields: manual keeps them,
// none keeps them with mode 0, automatic clears server, port, user name and password.
TProxyKeys ProxyKeysFromDialog(TProxyChoice choice, const TProxyKeys& typed);

}  // namespace quintela
