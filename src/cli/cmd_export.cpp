// export LIST FILE.xlsx: a whole list of the main window as a spreadsheet file, with the
// default field list and the tab caption as title and sheet name. The widths and alignments
// are the window's business; here every column is 64 pixels wide (8 units) and left-aligned.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "cli_stat_list.h"
#include "combs/comb_file.h"
#include "combs/comb_generate.h"
#include "core/errors.h"
#include "export/xlsx_export.h"
#include "stakes/rating_cells.h"
#include "stakes/stake_text.h"
#include "stats/stats_view.h"
#include "support/clock.h"

namespace quintela::cli {

namespace {

// The caption becomes the title and the sheet name; a null Table means nothing was loaded, and
// CmdExport then only returns the session's exit code.
struct TListExport {
    std::string Caption;
    std::unique_ptr<TExportTable> Table;
};

// Each caption becomes a column 64 pixels wide and left-aligned, whatever its content.
template <class TCaptions>
std::vector<TExportColumn> PlainColumns(const TCaptions& captions) {
    std::vector<TExportColumn> columns;
    for (const auto& caption : captions) columns.push_back({std::string(caption), 64, TExportAlign::Left});
    return columns;
}

// Copies any range of cells into strings, so every list feeds TRowsExportTable the same row type.
template <class TCells>
std::vector<std::string> ToStrings(const TCells& cells) {
    return std::vector<std::string>(cells.begin(), cells.end());
}

// The row callback captures the archive by reference; it stays valid as long as the session that
// owns it.
TListExport Draws(TCliSession& session) {
    const TDrawsArchive& archive = session.Archive();
    return {"Архив тиражей", std::make_unique<TRowsExportTable>(
                                 PlainColumns(DrawsListCaptions), archive.Count(),
                                 [&archive](int64_t row) { return ToStrings(archive.RowCells(static_cast<int>(row))); })};
}

// The statistics are calculated with offset 0, unsorted draws and a window of length draws, then
// sorted by count.
TListExport Stats(TCliSession& session, const std::string& code, int length) {
    TStatList& list = OpenStatList(session);
    const int method = list.FindByCode(code);
    if (method < 0) throw TUsageError("unknown method code: " + code);
    TStatsView& view = session.Engine().StatsView();
    view.SetSort(scCount, false);
    view.Calculate({0, length, method, false}, true);
    std::vector<std::string> captions;
    // The captions are taken from the fixed column table of the statistics view, in its order.
    for (const TStatsViewColumn& column : StatsViewColumns) captions.emplace_back(column.Caption);
    return {"Статистика", std::make_unique<TRowsExportTable>(
                              PlainColumns(captions), view.RowCount(),
                              [&view](int64_t row) { return ToStrings(view.Row(static_cast<int>(row)).Cells); })};
}

// Exports either a combinations file or a freshly generated full list; on failure an empty
// TListExport is returned, and the error has already been shown.
TListExport Combs(TCliSession& session, const std::optional<std::string>& combsFile) {
    TCombStore& store = session.Engine().Combs();
    if (combsFile) {
        if (!ReadCombsFile(store, *combsFile)) return {};  // the error was shown
    } else {
        store.ReserveAll();
        if (!GenerateCombs(store, true, {0, ""})) return {};
    }
    return {"Комбинации", std::make_unique<TRowsExportTable>(
                              PlainColumns(CombsListCaptions), static_cast<int64_t>(store.CombsCount()),
                              [&store](int64_t row) { return ToStrings(store.RowCells(static_cast<size_t>(row))); })};
}

TListExport Stakes(TCliSession& session) {
    TStakesFile& stakes = session.Engine().Stakes();
    return {"Ставки", std::make_unique<TRowsExportTable>(
                          PlainColumns(StakeListCaptions), stakes.RecordCount(), [&stakes](int64_t row) {
                              TStakeRecord record;
                              // A record that cannot be read exports as an empty row, and the row
                              // count stays the same.
                              if (!stakes.Read(TStakeOrigin::Start, row, record)) return std::vector<std::string>();
                              return StakeListCells(row, record);
                          })};
}

TListExport Ratings(TCliSession& session) {
    TRatings& ratings = session.Engine().Ratings();
    // Sorting happens before the table is built, so the rows are read in the order of the current
    // rating.
    ratings.SortByCurrent();
    std::vector<std::string> captions;
    for (int column = 0; column < RatingListColumnCount; ++column) captions.push_back(RatingColumnCaption(column));
    return {"Рейтинг", std::make_unique<TRowsExportTable>(PlainColumns(captions), ratings.Count(), [&ratings](int64_t row) {
                std::vector<std::string> cells;
                for (int column = 0; column < RatingListColumnCount; ++column)
                    cells.push_back(ratings.CellText(static_cast<int>(row), column));
                return cells;
            })};
}

}  // namespace

int CmdExport(TCliContext& ctx) {
    const std::optional<std::string> method = ctx.TakeOption("--method");
    // The window length is used only by the stats list; it defaults to 1000 draws.
    const int length = ctx.TakeIntOption("--len").value_or(1000);
    const std::optional<std::string> combsFile = ctx.TakeOption("--combs");
    if (ctx.Args.size() != 2) throw TUsageError("expected LIST and FILE");
    const std::string list = ctx.Args[0];
    const std::string file = ctx.Args[1];
    // --method must be present exactly when the list is stats.
    if (method.has_value() != (list == "stats")) throw TUsageError("--method goes with the list stats, and only there");
    if (combsFile && list != "combs") throw TUsageError("--combs goes with the list combs");
    if (length < 1) throw TUsageError("--len must be at least 1");

    TCliSession session(ctx);
    TListExport source;
    if (list == "draws")
        source = Draws(session);
    else if (list == "stats")
        source = Stats(session, *method, length);
    else if (list == "combs")
        source = Combs(session, combsFile);
    else if (list == "stakes")
        source = Stakes(session);
    else if (list == "ratings")
        source = Ratings(session);
    else
        throw TUsageError("unknown list: " + list);

    // Nothing is written when the list could not be loaded.
    if (!source.Table) return session.ExitCode();
    const TExportParams params = PrepareExportParams(*source.Table, ListExportRequest(source.Caption));
    try {
        // Export failures of type EQuintelaError go to the error stream and give exit code 1; the
        // silent port keeps the export from asking anything.
        ExportToXlsxFile(file, *source.Table, params, SystemClock().Now(), SilentUserPort());
    } catch (const EQuintelaError& e) {
        ctx.Err << ConsoleText(e.what()) << "\n";
        return 1;
    }
    // Prints the number of rows actually exported under the chosen mode.
    ctx.Out << ExportedRowCount(*source.Table, params.Mode) << "\n";
    return session.ExitCode();
}

}  // namespace quintela::cli
