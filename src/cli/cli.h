// quintela-cli: the command-line face of the engine.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace quintela::cli {

// Runs one command line (without the program name). Returns the exit code:
// 0 done, 1 the command failed (message on err), 2 wrong call (usage on err).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quintela::cli
