// card [--rows N] and layout [--len L] [--offset K] [--cmp L1,L2,...]: the "Карта" and
// "Схема" pages as tab-separated text.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_session.h"
#include "settings/main_window_keys.h"
#include "views/card_view.h"
#include "views/layout_view.h"

namespace quintela::cli {

namespace {

namespace keys = main_window_keys;

int PositiveArg(const std::string& text, const std::string& what) {
    const int value = ParseIntArg(text, what);
    if (value < 1) throw TUsageError(what + " must be at least 1");
    return value;
}

std::vector<int> ParseDepths(const std::string& text) {
    std::vector<int> depths;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        depths.push_back(
            PositiveArg(text.substr(start, comma == std::string::npos ? comma : comma - start), "--cmp"));
        if (comma == std::string::npos) return depths;
        start = comma + 1;
    }
}

template <class TCellOf>
void PrintGrid(std::ostream& out, int rows, int columns, const TCellOf& cell) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) out << (column ? "\t" : "") << cell(row, column);
        out << "\n";
    }
}

}  // namespace

int CmdCard(TCliContext& ctx) {
    const std::optional<std::string> rowsOption = ctx.TakeOption("--rows");
    ctx.ExpectNoMoreArgs();
    const std::optional<int> wanted =
        rowsOption ? std::optional(PositiveArg(*rowsOption, "--rows")) : std::nullopt;
    TCliSession session(ctx);
    TCardView card;
    card.Build(session.Archive().Draws());
    const int rows = wanted ? std::min(card.RowCount(), *wanted + 1) : card.RowCount();
    PrintGrid(ctx.Out, rows, CardColumns, [&card](int row, int column) { return card.Cell(row, column); });
    return session.ExitCode();
}

int CmdLayout(TCliContext& ctx) {
    const std::optional<std::string> length = ctx.TakeOption("--len");
    const int offset = TakeOffsetOption(ctx);
    const std::optional<std::string> compare = ctx.TakeOption("--cmp");
    ctx.ExpectNoMoreArgs();
    std::optional<int> depth = length ? std::optional(PositiveArg(*length, "--len")) : std::nullopt;
    std::vector<int> depths = compare ? ParseDepths(*compare) : std::vector<int>{};
    TCliSession session(ctx);
    TEngine& engine = session.Engine();
    // Depths not given come from the layout file, as the page starts with them.
    if (!depth) depth = keys::Read(engine.Layout(), keys::LayoutLen);
    if (depths.empty())
        for (const keys::TIntKey key : keys::LayoutCompareLen)
            depths.push_back(keys::Read(engine.Layout(), key));

    const TDrawsArray& draws = session.Archive().Draws();
    TLayoutGrid grid;
    grid.Build(BuildShemaArray(draws, offset, *depth), HiddenDrawNumbers(draws, offset));
    PrintGrid(ctx.Out, grid.RowCount(), grid.ColumnCount(),
              [&grid](int row, int column) { return grid.Cell(row, column); });
    // Each list as the page shows it at first: sorted by the count, largest first.
    for (const int listDepth : depths) {
        TCompareList list = BuildCompareList(draws, offset, listDepth);
        std::stable_sort(list.Rows.begin(), list.Rows.end(),
                         [](const TCompareRow& a, const TCompareRow& b) { return a.Count > b.Count; });
        ctx.Out << "\n" << LayoutCountCaption << "\t" << list.Caption << "\n";
        for (const TCompareRow& row : list.Rows) ctx.Out << row.Count << "\t" << row.Numbers << "\n";
    }
    return session.ExitCode();
}

}  // namespace quintela::cli
