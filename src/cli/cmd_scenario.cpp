/*
 * Dispatches the scenario subcommands. show and variants read a scenario file and print its table
 * or its expanded variant sets, using the stat list methods for the filter words. run and test
 * execute the file through TScriptExecutor with a silent view in a clean session, then print the
 * run summary. The file is always read before the session opens, so an unreadable file fails
 * first.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/script_executor.h"
#include "cli_commands.h"
#include "cli_stat_list.h"
#include "core/errors.h"
#include "settings/config_edit.h"
#include "scenario/scenario_store.h"
#include "scenario/scenario_view.h"
#include "scenario/script_line.h"
#include "scenario/stat_list_methods.h"
#include "scenario/variant_sets.h"

namespace quintela::cli {

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    try {
        return ReadScenarioFile(path);
    } catch (const EQuintelaError& e) {
        // The error is rethrown with a text naming the path, made fit for the console.
        throw EQuintelaError(ConsoleText(ReadFailureText(path, e.what())));
    }
}

// A message on one table row: its line breaks become single spaces.
std::string OneLine(const std::string& text) {
    // A run of CR and LF becomes one space, and none is added at the start: "a\r\nb" gives "a b",
    // and "\nx" gives "x".
    std::string out;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The scenario list as the page shows it: a header of the column captions, then one row of
// nine cells per line (empty cells for a separator).
void ShowLines(std::ostream& out, const std::vector<std::string>& lines, const IStatMethodLookup& methods) {
    std::vector<std::string> captions;
    for (int column = 0; column < ScriptColumnCount; ++column)
        captions.push_back(ScriptColumnCaption(column));
    PrintTabbed(out, captions);
    for (const std::string& line : lines) PrintTabbed(out, ScriptRowCells(line, methods));
}

// Per line: "number<TAB>count", then "<TAB>k<TAB>set text" for each set in enumeration order;
// a line whose filters cannot be expanded gives "number<TAB>message".
void ListVariants(std::ostream& out, const std::vector<std::string>& lines,
                  const IStatMethodLookup& methods) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsSeparatorLine(line)) continue;
        // Numbers count every line, separators included, so they match the line positions in the
        // file.
        const std::string number = std::to_string(i + 1);
        std::vector<TFilterItem> filters;
        // Filter slots run from 1 to FiltersPerLine; empty words are skipped.
        for (int slot = 1; slot <= FiltersPerLine; ++slot) {
            const std::string word = ScriptLineWord(line, FilterWord(slot));
            if (!word.empty()) filters.push_back(TextToFilterItem(word, methods));
        }
        // Only the expansion into sets is caught here, and its message becomes that line's output.
        try {
            const TVariantSets sets(filters);
            out << number << "\t" << sets.Count() << "\n";
            for (int32_t k = 0; k < sets.Count(); ++k)
                out << "\t" << (k + 1) << "\t" << FilterRecToText(sets.At(k)) << "\n";
        } catch (const EQuintelaError& e) {
            out << number << "\t" << OneLine(e.what()) << "\n";
        }
    }
}

void PrintTally(std::ostream& out, const std::string& name, const TStakesTally& tally) {
    // Columns: name, stakes, checked, each match count in order, profit.
    out << name << "\t" << tally.Stakes << "\t" << tally.Checked;
    for (int64_t matches : tally.Matches) out << "\t" << matches;
    out << "\t" << MoneyText(tally.Profit) << "\n";
}

// The figures of a run: totals, then one row per line and one for the whole scenario.
void PrintSummary(std::ostream& out, const TScriptRunSummary& summary) {
    out << "variant sets " << summary.VariantSets << "\n"
        << "stakes made " << summary.StakesMade << "\n"
        << "stakes checked " << summary.All.Checked << "\n"
        << "profit " << MoneyText(summary.All.Profit) << "\n"
        << "line\tstakes\tchecked\t0\t1\t2\t3\t4\t5\tprofit\n";
    for (const auto& [line, tally] : summary.Lines) PrintTally(out, std::to_string(line), tally);
    PrintTally(out, "all", summary.All);
    // The chance lines are printed only when at least one stake was checked.
    if (summary.All.Checked == 0) return;
    for (const std::string& line : ScriptChanceLines(summary)) out << line << "\n";
}

// scenario run FILE [--offset K] | test FILE --tests K; both with [--log FILE] [--seed N].
int RunScenario(TCliContext& ctx, bool test) {
    const std::optional<int> tests = ctx.TakeIntOption("--tests");
    const std::optional<std::string> log = ctx.TakeOption("--log");
    const std::optional<int> seed = ctx.TakeIntOption("--seed");
    const int offset = TakeOffsetOption(ctx);
    if (ctx.Args.size() != 1) throw TUsageError("expected one scenario FILE");
    if (test && !tests) throw TUsageError("missing --tests");
    if (!test && tests) throw TUsageError("--tests belongs to scenario test");
    // An offset is accepted only for run; test requires offset 0.
    if (test && offset != 0) throw TUsageError("--offset belongs to scenario run");
    const std::vector<std::string> lines = ReadLines(ctx.Args.front());

    TCliSession session(ctx);
    session.RequireCleanOpen();
    TEngine& engine = session.Engine();
    OpenStatList(session);
    // The upper bound is the archive count minus one: with 100 draws, --tests takes 1..99.
    if (test && (*tests < 1 || *tests > engine.Archive().Count() - 1))
        throw TUsageError("--tests must be from 1 to " + std::to_string(engine.Archive().Count() - 1));
    // std::max lets an empty archive still accept offset 0.
    if (offset >= std::max(engine.Archive().Count(), 1)) throw TUsageError("--offset lies outside the archive");
    engine.Combs().ReserveAll();
    // The seed is converted to uint32_t, so a negative value wraps modulo 2^32.
    if (seed) engine.SeedRandom(static_cast<uint32_t>(*seed));
    if (log) {
        engine.ScriptLog().SetEnabled(true);
        engine.ScriptLog().SetFixedFile(*log);
    }
    // The offset is set only after every check has passed.
    engine.Archive().SetDrawsOffset(offset);

    TSilentScriptRunView view;
    TScriptExecutor executor(engine, view);
    if (test)
        executor.Test(lines, *tests);
    else
        executor.Run(lines);
    PrintSummary(ctx.Out, executor.Summary());
    return session.ExitCode();
}

}  // namespace

int CmdScenario(TCliContext& ctx) {
    if (ctx.Args.empty()) throw TUsageError("expected: show|variants|run|test FILE");
    const std::string action = ctx.Args[0];
    if (action == "run" || action == "test") {
        // The action word is removed so that RunScenario sees only the options and FILE.
        ctx.Args.erase(ctx.Args.begin());
        return RunScenario(ctx, action == "test");
    }
    // show and variants leave the arguments as they are, so FILE is at index 1.
    if (ctx.Args.size() != 2) throw TUsageError("expected: show|variants FILE");
    const std::string path = ctx.Args[1];
    if (action != "show" && action != "variants") throw TUsageError("unknown scenario action: " + action);

    const std::vector<std::string> lines = ReadLines(path);
    TCliSession session(ctx);
    const TStatListMethods methods(OpenStatList(session));
    if (action == "show")
        ShowLines(ctx.Out, lines, methods);
    else
        ListVariants(ctx.Out, lines, methods);
    return session.ExitCode();
}

}  // namespace quintela::cli
