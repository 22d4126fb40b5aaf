#include <array>

#include "cli_commands.h"
#include "cli_stat_list.h"
#include "stats/method_text.h"
#include "stats/stat_groups.h"

namespace quintela::cli {

// One line per registry entry, in registry order.
int CmdMethods(TCliContext& ctx) {
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    const TStatList& list = OpenStatList(session);
    for (int i = 0; i < list.Count(); ++i) {
        const std::array<std::string, 5> cells = {
            std::to_string(i), list.Code(i), GroupCode(list.GroupIndex(i)),
            FlagLetters(list.ClassOf(i).EffectiveFlags()), list.DisplayName(i, true)};
        PrintTabbed(ctx.Out, cells);
    }
    return session.ExitCode();
}

}  // namespace quintela::cli
