#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "cli_stat_list.h"
#include "views/week_view.h"

namespace quintela::cli {

// The "Неделя" grid: the numbers as the header, then one line per day, empty for 0.
int CmdWeek(TCliContext& ctx) {
    const int offset = TakeOffsetOption(ctx);
    const int length = ctx.TakeIntOption("--len").value_or(1000);
    if (length < TWeekView::MinLength) throw TUsageError("--len must be at least 1");
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    TDrawsArchive& archive = session.Archive();
    archive.SetDrawsOffset(offset);
    TWeekView view(archive);
    view.Build(length, true);

    std::vector<std::string> cells{""};
    for (int number = 1; number <= MaxNumber; ++number) cells.push_back(std::to_string(number));
    PrintTabbed(ctx.Out, cells);
    for (int day = 1; day <= WeekDaysCount; ++day) {
        cells.assign(1, RussianShortDayNames[static_cast<size_t>(day - 1)]);
        for (int number = 1; number <= MaxNumber; ++number) {
            const int count = view.Counts().At(number, day);
            cells.push_back(count > 0 ? std::to_string(count) : std::string());
        }
        PrintTabbed(ctx.Out, cells);
    }
    return session.ExitCode();
}

}  // namespace quintela::cli
