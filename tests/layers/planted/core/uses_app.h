// Planted: core/ may not use app/.
#pragma once
#include "app/engine.h"
