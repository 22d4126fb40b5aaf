#include <cstdio>
#include <set>
#include <string>
#include <vector>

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
    std::set<std::string> chosen;
    std::vector<TBenchCase> methodCases;  // in the order asked, after the named ones
    for (const std::string& name : ctx.Args) {
        bool known = false;
        for (const TBenchCase& c : cases) known = known || c.Name == name;
        if (known) {
            chosen.insert(name);
        } else if (auto methodCase = MethodBenchCase(name)) {
            chosen.insert(name);
            methodCases.push_back(std::move(*methodCase));
        } else {
            throw TUsageError("unknown case: " + name);
        }
    }
    ctx.Args.clear();

    TBenchFixture fixture;
    double baseline = 0;
    auto report = [&](const TBenchCase& c) {
        const double ms = MedianRunMs(c, fixture, options);
        if (c.Name == BaselineBenchCase) baseline = ms;
        ctx.Out << c.Name << "\t" << Fixed(ms, 3) << "\t" << Fixed(baseline > 0 ? ms / baseline : 0, 2)
                << std::endl;
    };
    for (const TBenchCase& c : cases)
        if (c.Name == BaselineBenchCase || chosen.empty() || chosen.count(c.Name) != 0) report(c);
    for (const TBenchCase& c : methodCases) report(c);
    return 0;
}

}  // namespace quintela::cli
