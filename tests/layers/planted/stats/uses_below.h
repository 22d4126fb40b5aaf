// Allowed: own folder, folders below, the standard library, folders outside the engine.
#pragma once
#include <vector>

#include "core/game.h"
#include "gtest/gtest.h"
#include "settings/ini_file.h"
#include "stats/stat_list.h"
#include "support/user_port.h"
