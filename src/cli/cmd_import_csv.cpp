#include "archive/draws_csv.h"
#include "cli_commands.h"
#include "cli_session.h"

namespace quintela::cli {

int CmdImportCsv(TCliContext& ctx) {
    if (ctx.Args.size() != 1) throw TUsageError("expected one CSV file");
    const std::string file = ctx.Args.front();
    TCliSession session(ctx);
    session.RequireCleanOpen();
    const TCsvImportResult result = ImportDrawsCsv(session.Archive(), file);
    // A count for draws that did not reach the file would be a lie; the port printed the error.
    if (result.Saved) ctx.Out << result.Added << "\n";
    return session.ExitCode();
}

}  // namespace quintela::cli
