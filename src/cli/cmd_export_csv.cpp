/*
 * Writes the session's draws archive to the CSV file given as the only argument.
 */
#include "archive/draws_csv.h"
#include "cli_commands.h"
#include "cli_session.h"

namespace quintela::cli {

int CmdExportCsv(TCliContext& ctx) {
    if (ctx.Args.size() != 1) throw TUsageError("expected one CSV file");
    const std::string file = ctx.Args.front();
    TCliSession session(ctx);
    ExportDrawsCsv(session.Archive(), file);
    return session.ExitCode();
}

}  // namespace quintela::cli
