#include <array>
#include <string>

#include "cli_commands.h"
#include "cli_stat_list.h"
#include "fullset/norm_files.h"

namespace quintela::cli {

// The prefetch maintenance with the comparison taken as on: builds the norm files that are
// missing, those of the groups named by --mask (bit g = group g) and, with --force, every
// one. Prints a line per file built: method code, file, records.
int CmdNorms(TCliContext& ctx) {
    const bool force = ctx.TakeFlag("--force");
    const int mask = ctx.TakeIntOption("--mask").value_or(NormMaskNone);
    if (mask < 0 || mask > 0xFFFF) throw TUsageError("--mask must be 0..65535");
    ctx.ExpectNoMoreArgs();

    TCliSession session(ctx);
    const TStatList& list = OpenStatList(session);
    TEngine& engine = session.Engine();
    engine.StatsView().SetPrefetchsEnabled(true);
    for (const TBuiltNormFile& built : engine.NormFiles().UpdateNormFiles(true, force ? NormMaskAll : mask))
        PrintTabbed(ctx.Out, std::array<std::string, 3>{
                                 list.Code(built.Entry),
                                 std::string(NormFolderName) + "/" + built.File.filename().string(),
                                 std::to_string(built.Records)});
    return session.ExitCode();
}

}  // namespace quintela::cli
