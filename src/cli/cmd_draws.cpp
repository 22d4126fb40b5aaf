/*
 * Prints the draws archive as a tab-separated table: a caption row, then each draw from the offset
 * to the end of the archive. Sorting and the offset are applied to the archive before any row is
 * read.
 */
#include "cli_commands.h"
#include "cli_session.h"

namespace quintela::cli {

namespace {

template <class TCells>
void PrintRow(std::ostream& out, const TCells& cells) {
    // Tabs go only between cells, so a row has no leading or trailing tab.
    for (size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
    out << "\n";
}

}  // namespace

int CmdDraws(TCliContext& ctx) {
    const int offset = TakeOffsetOption(ctx);
    const bool sorted = ctx.TakeFlag("--sorted");
    ctx.ExpectNoMoreArgs();
    TCliSession session(ctx);
    TDrawsArchive& archive = session.Archive();
    archive.SetSortedDraws(sorted);
    archive.SetDrawsOffset(offset);
    PrintRow(ctx.Out, DrawsListCaptions);
    // The draws the analysis sees: the current draw (back index = offset) first.
    for (int row = offset; row < archive.Count(); ++row) PrintRow(ctx.Out, archive.RowCells(row));
    return session.ExitCode();
}

}  // namespace quintela::cli
