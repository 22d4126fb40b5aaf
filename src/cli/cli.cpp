#include "cli.h"

#include "cli_context.h"
#include "cli_registry.h"
#include "core/errors.h"

namespace quintela::cli {

namespace {

void PrintUsage(std::ostream& err) {
    err << "usage: quintela-cli [--dir DIR] COMMAND [ARGS...]\n"
           "commands:\n";
    for (const auto& c : Commands()) err << "  " << c.Usage << "\n";
}

}  // namespace

int RunCli(const std::vector<std::string>& argsIn, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = argsIn;
    std::string dir = ".";
    if (args.size() >= 2 && args[0] == "--dir") {
        dir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        PrintUsage(err);
        return 2;
    }
    const std::string name = args[0];
    args.erase(args.begin());
    if (name == "help" || name == "--help") {
        out << "usage: quintela-cli [--dir DIR] COMMAND [ARGS...]\ncommands:\n";
        for (const auto& c : Commands()) out << "  " << c.Usage << "\n";
        return 0;
    }
    for (const auto& c : Commands()) {
        if (c.Name != name) continue;
        TCliContext ctx{dir, args, out, err};
        try {
            return c.Run(ctx);
        } catch (const TUsageError& e) {
            err << e.what() << "\nusage: quintela-cli " << c.Usage << "\n";
            return 2;
        } catch (const std::exception& e) {
            err << e.what() << "\n";
            return 1;
        }
    }
    err << "unknown command: " << name << "\n";
    PrintUsage(err);
    return 2;
}

}  // namespace quintela::cli
