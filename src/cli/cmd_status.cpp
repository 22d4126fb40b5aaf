#include "cli_commands.h"
#include "cli_session.h"

namespace quintela::cli {

int CmdStatus(TCliContext& ctx) {
    const int offset = TakeOffsetOption(ctx);
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    session.Archive().SetDrawsOffset(offset);
    for (const std::string& panel : session.Archive().StatusPanels()) ctx.Out << panel << "\n";
    return session.ExitCode();
}

}  // namespace quintela::cli
