/*
 * Runs the repeats analysis on the session's whole draws archive, with window and look-back taken
 * from --len and --deep. It prints a fixed header and then one tab-separated row per result.
 */
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "cli_stat_list.h"
#include "views/repeats_analysis.h"

namespace quintela::cli {

// The list of the repeats analysis over the whole archive.
int CmdRepeats(TCliContext& ctx) {
    TRepeatsParams params;
    // A missing option keeps the default held by TRepeatsParams.
    params.Length = ctx.TakeIntOption("--len").value_or(params.Length);
    params.LookBack = ctx.TakeIntOption("--deep").value_or(params.LookBack);
    if (params.Length < 1) throw TUsageError("--len must be at least 1");
    if (params.LookBack < 1) throw TUsageError("--deep must be at least 1");
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    // The silent port keeps the analysis from showing anything outside the printed table.
    const TRepeatsResult result = AnalyzeRepeats(session.Archive().Draws(), params, SilentUserPort());
    PrintTabbed(ctx.Out, std::vector<std::string>{"Тираж", "Совпадений", "Кол-во повторов", "Список тиражей"});
    for (const TRepeatsRow& row : result.Rows) PrintTabbed(ctx.Out, RepeatsRowCells(row));
    return session.ExitCode();
}

}  // namespace quintela::cli
