// The parameters dialog's OK on the engine: the new analysis parameters go into the settings
// and the settings file.
#pragma once
#include "settings/config_data.h"

namespace quintela {

class TEngine;

// Replaces the parameters and saves them (a failed save is shown and the new values stay in
// memory). Returns the change mask (ConfigChangeMask).
int ApplyConfigData(TEngine& engine, const TConfigData& config);

}  // namespace quintela
