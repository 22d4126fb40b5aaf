#include "cli_registry.h"

#include "cli_commands.h"

namespace quintela::cli {

const std::vector<TCliCommand>& Commands() {
    static const std::vector<TCliCommand> commands = {
        // One line per command, in the order help lists them.
    };
    return commands;
}

}  // namespace quintela::cli
