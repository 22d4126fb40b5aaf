#include "archive/draws_csv.h"
#include "cli_commands.h"
#include "cli_session.h"

namespace quintela::cli {

int CmdImportCsv(TCliContext& ctx) {
    if (ctx.Args.size() != 1) throw TUsageError("expected one CSV file");
    const std::string file = ctx.Args.front();
    TCliSession session(ctx);
    session.RequireCleanOpen();
    const int added = ImportDrawsCsv(session.Archive(), file);
    ctx.Out << added << "\n";
    return session.ExitCode();
}

}  // namespace quintela::cli
