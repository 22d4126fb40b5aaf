// Entry points of the commands; one cmd_*.cpp each.
#pragma once
#include "cli_context.h"

namespace quintela::cli {

}  // namespace quintela::cli
