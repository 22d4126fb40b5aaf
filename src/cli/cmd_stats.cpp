#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_stat_list.h"
#include "stats/stats_view.h"

namespace quintela::cli {

// The statistics view of one method: the column captions, then the rows as the view lists
// them after a calculation.
int CmdStats(TCliContext& ctx) {
    if (ctx.Args.empty()) throw TUsageError("missing method code");
    const std::string code = ctx.Args.front();
    ctx.Args.erase(ctx.Args.begin());
    const int offset = TakeOffsetOption(ctx);
    const int length = ctx.TakeIntOption("--len").value_or(1000);
    if (length < 1) throw TUsageError("--len must be at least 1");
    const bool sorted = ctx.TakeFlag("--sorted");
    const bool prefetch = ctx.TakeFlag("--prefetch");
    ctx.ExpectNoMoreArgs();

    TCliSession session(ctx);
    TStatList& list = OpenStatList(session);
    const int method = list.FindByCode(code);
    if (method < 0) throw TUsageError("unknown method code: " + code);

    TStatsView& view = session.Engine().StatsView();
    view.SetSort(scCount, false);
    // The full-set columns; a missing norm file of the method is built first.
    view.SetPrefetchsEnabled(prefetch);
    view.Calculate({offset, length, method, sorted}, true);

    std::vector<std::string> captions;
    for (const TStatsViewColumn& column : StatsViewColumns) captions.emplace_back(column.Caption);
    PrintTabbed(ctx.Out, captions);
    for (int row = 0; row < view.RowCount(); ++row) PrintTabbed(ctx.Out, view.Row(row).Cells);
    return session.ExitCode();
}

}  // namespace quintela::cli
