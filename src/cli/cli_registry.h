// The table of commands. Each command lives in its own cmd_*.cpp and adds itself here.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cli_context.h"

namespace quintela::cli {

struct TCliCommand {
    std::string Name;
    std::string Usage;   // "name ARGS..." as shown by help
    std::function<int(TCliContext&)> Run;
};

const std::vector<TCliCommand>& Commands();

}  // namespace quintela::cli
