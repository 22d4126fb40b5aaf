// The parameters dialog's OK on the engine: the new analysis parameters go into the settings
// and the settings file, and what is built from them follows.
#pragma once
#include "settings/config_data.h"

namespace quintela {

class TEngine;

// Replaces the parameters and saves them (a failed save is shown and the new values stay in
// memory). When the change reaches the methods' index ranges (channel size, matrix columns,
// segments) the registry is rebuilt, its favourite marks, options and own names kept through
// the names file. Then the prefetch maintenance runs, not forced, with the change mask: it
// builds the missing files and those of the changed groups, and does nothing while the
// comparison is off. Returns the change mask (ConfigChangeMask).
int ApplyConfigData(TEngine& engine, const TConfigData& config);

}  // namespace quintela
