// system check | make: the guarantee of a wheel and the building of one (no program data);
// system play: a wheel's stakes into the stakes file of the program folder.
#include <iomanip>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/system_stakes.h"
#include "cli_commands.h"
#include "cli_session.h"
#include "combs/comb_file.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "systems/covering_check.h"
#include "systems/covering_search.h"
#include "systems/point_subsets.h"
#include "systems/system_file.h"
#include "systems/system_play.h"

namespace quintela::cli {

namespace {

int TakeRequiredInt(TCliContext& ctx, const std::string& name) {
    const std::optional<int> value = ctx.TakeIntOption(name);
    if (!value) throw TUsageError("missing " + name);
    return *value;
}

void PrintCheck(std::ostream& out, const TCoveringCheck& check, int n, int t, int m) {
    out << "subsets " << check.Subsets << "\n"
        << "minimum " << check.Minimum << "\n"
        << "uncovered " << check.Uncovered << "\n";
    if (check.FirstUncovered) out << "first uncovered " << MaskText(*check.FirstUncovered) << "\n";
    out << "guarantee " << t << " if " << m << " of " << n << ": " << (check.Holds() ? "holds" : "refuted")
        << "\n";
}

// Exit 0 when every M-subset meets a block in T numbers, 1 when some does not.
int Check(TCliContext& ctx) {
    const int n = TakeRequiredInt(ctx, "--numbers");
    const int t = TakeRequiredInt(ctx, "--guarantee");
    const int m = TakeRequiredInt(ctx, "--if");
    if (ctx.Args.size() != 1) throw TUsageError("expected one system FILE");
    const std::string file = ctx.Args.front();
    if (n < NumsInDraw || n > MaxSystemNumbers) throw TUsageError("--numbers must be from 5 to 50");
    if (t < 1 || t > m || m > n) throw TUsageError("need 1 <= --guarantee <= --if <= --numbers");
    const TSystemBlocks blocks = ReadSystemFile(file, n);
    const TCoveringCheck check = CheckCovering(BlockMasks(blocks), n, t, m);
    ctx.Out << "blocks " << blocks.size() << "\n";
    PrintCheck(ctx.Out, check, n, t, m);
    return check.Holds() ? 0 : 1;
}

int Make(TCliContext& ctx) {
    TCoveringSearchOptions options;
    options.Numbers = TakeRequiredInt(ctx, "--numbers");
    options.Guarantee = TakeRequiredInt(ctx, "--guarantee");
    options.Drawn = ctx.TakeIntOption("--if").value_or(options.Guarantee);
    options.Seconds = ctx.TakeIntOption("--seconds").value_or(10);
    const int seed = ctx.TakeIntOption("--seed").value_or(1);
    const std::optional<std::string> save = ctx.TakeOption("--save");
    ctx.ExpectNoMoreArgs();
    if (options.Numbers < NumsInDraw || options.Numbers > MaxSystemNumbers)
        throw TUsageError("--numbers must be from 5 to 50");
    if (options.Guarantee < 1 || options.Guarantee > NumsInDraw)
        throw TUsageError("--guarantee must be from 1 to 5");
    if (options.Drawn < options.Guarantee || options.Drawn > options.Numbers)
        throw TUsageError("need --guarantee <= --if <= --numbers");
    if (options.Seconds < 0) throw TUsageError("--seconds must not be negative");
    if (seed < 0) throw TUsageError("--seed must not be negative");
    options.Seed = static_cast<uint64_t>(seed);
    const TCoveringSearchResult result = SearchCovering(options);
    if (save) WriteSystemFile(*save, result.Blocks);
    ctx.Out << "blocks " << result.Blocks.size() << "\n"
            << "greedy " << result.GreedySize << "\n"
            << "lower bound " << result.LowerBound << "\n"
            << "moves " << result.Moves << "\n"
            << std::fixed << std::setprecision(1) << "found after seconds " << result.FoundSeconds << "\n"
            << "seconds " << result.Seconds << "\n";
    PrintCheck(ctx.Out, result.Check, options.Numbers, options.Guarantee, options.Drawn);
    return 0;
}

// "3,7,9,12,20,1": distinct numbers 1..50 in the order given.
TByteArray ParseNumberList(const std::string& text) {
    TByteArray numbers;
    std::set<int> seen;
    std::stringstream words(text);
    std::string word;
    while (std::getline(words, word, ',')) {
        const int n = ParseIntArg(word, "--numbers");
        if (n < 1 || n > MaxNumber || !seen.insert(n).second)
            throw TUsageError("--numbers must be distinct numbers from 1 to " + std::to_string(MaxNumber));
        numbers.push_back(static_cast<uint8_t>(n));
    }
    if (numbers.size() < NumsInDraw) throw TUsageError("--numbers needs at least 5 numbers");
    return numbers;
}

// The system FILE over --numbers, or over the numbers of the combination file --combs (which
// also becomes the working list); --in-list keeps only the stakes that list holds.
int Play(TCliContext& ctx) {
    const std::optional<std::string> numbersText = ctx.TakeOption("--numbers");
    const std::optional<std::string> combsFile = ctx.TakeOption("--combs");
    const bool inList = ctx.TakeFlag("--in-list");
    const int draws = ctx.TakeIntOption("--draws").value_or(1);
    const std::optional<std::string> comment = ctx.TakeOption("--comment");
    const int offset = TakeOffsetOption(ctx);
    if (ctx.Args.size() != 1) throw TUsageError("expected one system FILE");
    const std::filesystem::path file = ctx.Args.front();
    if (numbersText.has_value() == combsFile.has_value()) throw TUsageError("give either --numbers or --combs");
    if (inList && !combsFile) throw TUsageError("--in-list needs --combs");
    if (draws < 1 || draws > 65535) throw TUsageError("--draws must be from 1 to 65535");

    TCliSession session(ctx);
    session.RequireCleanOpen();
    TEngine& engine = session.Engine();
    TByteArray numbers;
    if (combsFile) {
        if (!ReadCombsFile(engine.Combs(), *combsFile)) return session.ExitCode();
        numbers = UniqueNumbers(engine.Combs().Combs().Entries());
    } else {
        numbers = ParseNumberList(*numbersText);
    }
    const int count = static_cast<int>(numbers.size());
    const TCombsArray systemCombs = PositionsToCombs(ReadSystemFile(file, count), numbers);
    const TSystemPlayKind kind = inList ? TSystemPlayKind::InWorkingList : TSystemPlayKind::WholeSystem;
    const int64_t draw = session.Archive().NextDrawNumber(offset);
    if (draw < 1) throw TUsageError("--offset lies outside the archive");
    TBulkStakes bulk;
    bulk.Draw = static_cast<int32_t>(draw);
    bulk.Draws = draws;
    bulk.Comment = comment.value_or(SystemPlayComment(kind, count, file.filename().string()));
    const int64_t before = engine.Stakes().RecordCount();
    const bool made = PlaySystem(engine, kind, bulk, systemCombs);
    ctx.Out << "numbers " << count << "\n"
            << "system combinations " << systemCombs.size() << "\n"
            << "records appended " << engine.Stakes().RecordCount() - before << "\n"
            << "checked " << (made ? "yes" : "no") << "\n";
    return session.ExitCode();
}

std::string TakeAction(TCliContext& ctx) {
    if (ctx.Args.empty()) throw TUsageError("missing check, make or play");
    std::string action = ctx.Args.front();
    ctx.Args.erase(ctx.Args.begin());
    return action;
}

}  // namespace

int CmdSystem(TCliContext& ctx) {
    const std::string action = TakeAction(ctx);
    if (action == "check") return Check(ctx);
    if (action == "make") return Make(ctx);
    if (action == "play") return Play(ctx);
    throw TUsageError("unknown system command: " + action);
}

}  // namespace quintela::cli
