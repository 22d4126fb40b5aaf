#include <cstdio>
#include <set>
#include <string>

#include "cli_commands.h"
#include "perf/bench_cases.h"
#include "perf/bench_runner.h"

namespace quintela::cli {

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Times the benchmark cases on an archive of its own (no data folder) and prints, per case,
// the median in milliseconds and its ratio to the plain copy of the full list.
int CmdBench(TCliContext& ctx) {
    TBenchRunOptions options;
    if (const auto runs = ctx.TakeIntOption("--runs")) {
        if (*runs < 1) throw TUsageError("--runs must be at least 1");
        options.MinRuns = options.MaxRuns = *runs;
        options.MinSeconds = 0;
    }
    const std::vector<TBenchCase> cases = BenchCases();
    std::set<std::string> chosen(ctx.Args.begin(), ctx.Args.end());
    ctx.Args.clear();
    for (const std::string& name : chosen) {
        bool known = false;
        for (const TBenchCase& c : cases) known = known || c.Name == name;
        if (!known) throw TUsageError("unknown case: " + name);
    }

    TBenchFixture fixture;
    double baseline = 0;
    for (const TBenchCase& c : cases) {
        const bool isBaseline = c.Name == BaselineBenchCase;
        if (!isBaseline && !chosen.empty() && chosen.count(c.Name) == 0) continue;
        const double ms = MedianRunMs(c, fixture, options);
        if (isBaseline) baseline = ms;
        ctx.Out << c.Name << "\t" << Fixed(ms, 3) << "\t" << Fixed(baseline > 0 ? ms / baseline : 0, 2)
                << std::endl;
    }
    return 0;
}

}  // namespace quintela::cli
