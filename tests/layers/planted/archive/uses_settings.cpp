// Planted: archive/ and settings/ sit side by side.
#include "settings/ini_file.h"
