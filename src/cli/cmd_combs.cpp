/*
 * Runs the combs command end to end: options are taken off the arguments first, and whatever is
 * left is parsed into steps, so the parser rejects any word it does not know. A session then
 * generates the full working list, and the steps are applied in the order given: excluding drawn
 * combinations, keeping or removing by selected statistics rows, or undoing. The applied
 * operations are printed from the store's history, and then, when asked, the remaining
 * combinations or a saved file.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/comb_commands.h"
#include "cli_commands.h"
#include "cli_stat_list.h"
#include "combs/comb_file.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "core/text_forms.h"
#include "stats/stats_view.h"

namespace quintela::cli {

namespace {

// One parsed command-line step; a default-built step is an Undo with no count, code or values.
struct TCombsStep {
    enum TKind { ExcludeDraws, Keep, Remove, Undo } Kind = Undo;
    int Count = 0;                    // draws to exclude, or the window length of a filter
    std::string Code;                 // method code of a filter
    std::vector<std::string> Values;  // value texts of a filter
};

// Splits on '|' and keeps empty pieces: "a||b" gives "a", "", "b", and a text without '|' gives
// itself as the only value, since substr with npos takes the rest.
std::vector<std::string> SplitValues(const std::string& text) {
    std::vector<std::string> values;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('|', start);
        values.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return values;
        start = end + 1;
    }
}

std::vector<TCombsStep> ParseSteps(const std::vector<std::string>& args) {
    std::vector<TCombsStep> steps;
    // Throws unless at least count more arguments follow index i; with six arguments, i = 2 and
    // count = 3 passes because indexes 3, 4 and 5 exist.
    auto need = [&](size_t i, size_t count, const std::string& what) {
        if (i + count >= args.size()) throw TUsageError("missing arguments after " + what);
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        TCombsStep step;
        if (word == "--exclude-draws") {
            need(i, 1, word);
            step.Kind = TCombsStep::ExcludeDraws;
            // The pre-increment consumes the value, so the loop's own ++i lands on the next flag.
            step.Count = ParseIntArg(args[++i], word);
            if (step.Count < 0) throw TUsageError("--exclude-draws must not be negative");
        } else if (word == "--keep" || word == "--remove") {
            need(i, 3, word);
            step.Kind = word == "--keep" ? TCombsStep::Keep : TCombsStep::Remove;
            step.Code = args[++i];
            step.Count = ParseIntArg(args[++i], word);
            if (step.Count < 1) throw TUsageError(word + ": the window length must be at least 1");
            // The third word holds the values, joined by '|'.
            step.Values = SplitValues(args[++i]);
        } else if (word == "--undo") {
            step.Kind = TCombsStep::Undo;
        } else {
            throw TUsageError("unexpected argument: " + word);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// Selects the view's rows whose value text is one of the step's values; every value must
// name a row.
void SelectValues(TStatsView& view, const TCombsStep& step) {
    view.ClearSelection();
    // Duplicate values collapse in the set; unmatched shrinks as rows match, while wanted stays
    // fixed so several rows with the same text are all selected.
    std::set<std::string> unmatched(step.Values.begin(), step.Values.end());
    const std::set<std::string> wanted = unmatched;
    for (int row = 0; row < view.RowCount(); ++row) {
        const std::string& text = view.Row(row).Cells[scValue];
        if (wanted.count(text) == 0) continue;
        view.SetSelected(row, true);
        unmatched.erase(text);
    }
    // Only the first missing value in set order is named, and the filter is not applied.
    if (!unmatched.empty())
        throw TUsageError("no row of " + step.Code + " over " + std::to_string(step.Count) +
                          " draws has the value: " + *unmatched.begin());
}

void ApplyFilter(TCliSession& session, const TCombsStep& step, bool sorted) {
    TEngine& engine = session.Engine();
    TStatList& list = engine.Stats();
    // The stat list is opened only on the first filter step, so a run without filters never loads
    // it.
    if (list.Count() == 0) OpenStatList(session);
    const int method = list.FindByCode(step.Code);
    if (method < 0) throw TUsageError("unknown method code: " + step.Code);
    TStatsView& view = engine.StatsView();
    view.SetSort(scCount, false);
    // The window uses the archive offset set in CmdCombs, so the filter and --exclude-draws see
    // the same current draw.
    view.Calculate({engine.Archive().DrawsOffset(), step.Count, method, sorted}, true);
    SelectValues(view, step);
    // An undo point is saved before the filter changes the list, so a later --undo step can return
    // to it.
    engine.Combs().SaveUndo(true);
    // The last argument chooses removal of the selected rows' combinations for --remove, and
    // keeping them for --keep.
    FilterByStatRows(engine.Combs(), view, list, method, nullptr, engine.Archive(),
                     step.Kind == TCombsStep::Remove);
}

}  // namespace

// Builds the working list, applies the steps in order and prints the applied operations as
// their list shows them; then, when asked, the remaining combinations or a combination file.
int CmdCombs(TCliContext& ctx) {
    const auto mode = ctx.TakeIntOption("--gen");
    const auto parameter = ctx.TakeOption("--param");
    // The mode must lie in 0..GenerateModeCount-1, and a --param without a mode is rejected.
    if (mode && (*mode < 0 || *mode >= GenerateModeCount)) throw TUsageError("--gen must be 0..4");
    if (parameter && !mode) throw TUsageError("--param needs --gen");
    const int offset = TakeOffsetOption(ctx);
    const bool sorted = ctx.TakeFlag("--sorted");
    const bool print = ctx.TakeFlag("--print");
    const auto saveFile = ctx.TakeOption("--save");
    const std::vector<TCombsStep> steps = ParseSteps(ctx.Args);
    // ParseSteps has consumed every remaining argument.
    ctx.Args.clear();

    TCliSession session(ctx);
    TEngine& engine = session.Engine();
    // The offset and the sort order are set before generation and before any step, because the
    // steps read the archive.
    engine.Archive().SetDrawsOffset(offset);
    engine.Archive().SetSortedDraws(sorted);
    TCombStore& store = engine.Combs();
    store.ReserveAll();
    // An empty parameter and mode 0 stand for the defaults; a failed generation ends the command
    // with 1.
    if (!GenerateCombs(store, true, {mode.value_or(0), CutGenerateParameter(parameter.value_or(""))}))
        return 1;

    for (const TCombsStep& step : steps) {
        switch (step.Kind) {
            case TCombsStep::ExcludeDraws:
                CombsDelExists(engine, step.Count);
                break;
            case TCombsStep::Keep:
            case TCombsStep::Remove:
                ApplyFilter(session, step, sorted);
                break;
            case TCombsStep::Undo:
                // An --undo with nothing saved is a usage error, not a silent no-op.
                if (!store.CanUndo()) throw TUsageError("--undo: nothing to undo");
                store.CombsUndo();
                break;
        }
    }

    // Each history row prints as name, values and remaining count, tab-separated.
    for (const THistoryRow& row : store.History())
        PrintTabbed(ctx.Out, std::vector<std::string>{row.Name, row.Values, std::to_string(row.Count)});
    if (print)
        for (const TCombRec& comb : store.Combs().Entries()) ctx.Out << CombToText2(comb) << "\n";
    if (saveFile) SaveCombsFile(store, *saveFile);
    return session.ExitCode();
}

}  // namespace quintela::cli
