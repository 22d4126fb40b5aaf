// ratings [--mode 0|1|2] | export FILE | refresh: the rating file of the program folder. The
// list shows each line with its comparison with random play, then the whole rating as "all".
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "settings/main_window_keys.h"
#include "stakes/rating_cells.h"

namespace quintela::cli {

namespace {

// The rating as the window has it after start-up (the session loaded it, which sorts and
// saves), with the efficiency mode of the layout file unless the call gives one.
TRatings& LoadRatings(TCliSession& session, std::optional<int> mode) {
    TEngine& engine = session.Engine();
    const int chosen =
        mode.value_or(main_window_keys::Read(engine.Layout(), main_window_keys::RatingsEffMode));
    TRatings& ratings = engine.Ratings();
    ratings.SetEffMode(RatingEffModeFromInt(chosen));
    ratings.SetDecimalSeparator('.');
    ratings.SortByCurrent();
    return ratings;
}

void PrintRow(std::ostream& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << "\n";
}

int List(TCliContext& ctx) {
    const std::optional<int> mode = ctx.TakeIntOption("--mode");
    ctx.ExpectNoMoreArgs();
    if (mode && (*mode < 0 || *mode > 2)) throw TUsageError("--mode must be 0, 1 or 2");
    TCliSession session(ctx);
    const TRatings& ratings = LoadRatings(session, mode);
    std::vector<std::string> cells(RatingListColumnCount);
    for (int column = 0; column < RatingListColumnCount; ++column)
        cells[column] = RatingColumnCaption(column);
    PrintRow(ctx.Out, cells);
    for (int row = 0; row < ratings.Count(); ++row) {
        for (int column = 0; column < RatingListColumnCount; ++column)
            cells[column] = ratings.CellText(row, column);
        PrintRow(ctx.Out, cells);
    }
    // The whole rating last, under the name "all": its counts and its comparison with random play.
    if (ratings.Empty()) return session.ExitCode();
    cells[0] = "all";
    for (int column = 1; column < RatingListColumnCount; ++column)
        cells[column] = ratings.TotalCellText(column);
    PrintRow(ctx.Out, cells);
    return session.ExitCode();
}

int Export(TCliContext& ctx) {
    if (ctx.Args.size() != 1) throw TUsageError("give the CSV file to write");
    const std::string file = ctx.Args.front();
    TCliSession session(ctx);
    LoadRatings(session, std::nullopt).ExportCsv(file);
    return session.ExitCode();
}

int Refresh(TCliContext& ctx) {
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    session.RequireCleanOpen();
    TEngine& engine = session.Engine();
    LoadRatings(session, std::nullopt).Refresh(engine.Stakes());
    return session.ExitCode();
}

}  // namespace

int CmdRatings(TCliContext& ctx) {
    if (ctx.Args.empty() || ctx.Args.front().starts_with("--")) return List(ctx);
    const std::string sub = ctx.Args.front();
    ctx.Args.erase(ctx.Args.begin());
    if (sub == "export") return Export(ctx);
    if (sub == "refresh") return Refresh(ctx);
    throw TUsageError("unknown ratings command: " + sub);
}

}  // namespace quintela::cli
