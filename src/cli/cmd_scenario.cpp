#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_stat_list.h"
#include "core/errors.h"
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
        throw EQuintelaError(ConsoleText(ReadFailureText(path, e.what())));
    }
}

// A message on one table row: its line breaks become single spaces.
std::string OneLine(const std::string& text) {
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
        const std::string number = std::to_string(i + 1);
        std::vector<TFilterItem> filters;
        for (int slot = 1; slot <= FiltersPerLine; ++slot) {
            const std::string word = ScriptLineWord(line, FilterWord(slot));
            if (!word.empty()) filters.push_back(TextToFilterItem(word, methods));
        }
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

}  // namespace

int CmdScenario(TCliContext& ctx) {
    if (ctx.Args.size() != 2) throw TUsageError("expected: show|variants FILE");
    const std::string action = ctx.Args[0];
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
