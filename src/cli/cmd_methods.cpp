/*
 * Prints the statistics methods registry as tab-separated lines, or writes its help pages into a
 * folder. Options are parsed and checked before the session opens the stat list.
 */
#include <array>

#include "cli_commands.h"
#include "cli_stat_list.h"
#include "help_pages.h"
#include "stats/method_text.h"
#include "stats/stat_groups.h"

namespace quintela::cli {

// One line per registry entry, in registry order; with --help-pages the method pages of
// the help instead.
int CmdMethods(TCliContext& ctx) {
    const std::optional<std::string> helpFolder = ctx.TakeOption("--help-pages");
    const std::optional<std::string> languageWord = ctx.TakeOption("--lang");
    ctx.ExpectNoMoreArgs();
    // Without --lang the language defaults to ru, so only a given word can fail to parse.
    const std::optional<THelpLanguage> language = ParseHelpLanguage(languageWord.value_or("ru"));
    if (!language) throw TUsageError("--lang: ru or en");
    // An unparsable word is reported first; only a valid one that lacks --help-pages falls through
    // to here.
    if (languageWord && !helpFolder) throw TUsageError("--lang goes with --help-pages");
    TCliSession session(ctx);
    const TStatList& list = OpenStatList(session);
    if (helpFolder) {
        ctx.Out << WriteMethodHelpPages(list, *helpFolder, *language) << " pages\n";
        return session.ExitCode();
    }
    for (int i = 0; i < list.Count(); ++i) {
        // The cells are index, code, group code, flag letters and display name.
        const std::array<std::string, 5> cells = {
            std::to_string(i), list.Code(i), GroupCode(list.GroupIndex(i)),
            FlagLetters(list.ClassOf(i).EffectiveFlags()), list.DisplayName(i, true)};
        PrintTabbed(ctx.Out, cells);
    }
    return session.ExitCode();
}

}  // namespace quintela::cli
