#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "cli_stat_list.h"
#include "views/sum_distribution.h"

namespace quintela::cli {

// The sum distribution: per sum of the full set its count there and in the archive, then the
// titles of the three bands as the graph names them.
int CmdSums(TCliContext& ctx) {
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    const TSumDistribution d = ComputeSumDistribution(session.Archive().Draws());
    PrintTabbed(ctx.Out, std::vector<std::string>{"Сумма", "Комбинаций", "Тиражей"});
    size_t archive = 0;
    for (const TStatSimple& entry : d.Full) {
        while (archive < d.Archive.size() && d.Archive[archive].Value < entry.Value) ++archive;
        const bool drawn = archive < d.Archive.size() && d.Archive[archive].Value == entry.Value;
        PrintTabbed(ctx.Out, std::vector<int>{entry.Value, entry.Count, drawn ? d.Archive[archive].Count : 0});
    }
    for (int band = 0; band < SumBandsCount; ++band)
        ctx.Out << SumBandTitle(band + 1, d.Bands[static_cast<size_t>(band)]) << "\n";
    return session.ExitCode();
}

}  // namespace quintela::cli
