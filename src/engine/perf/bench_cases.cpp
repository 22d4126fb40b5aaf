/*
 * Gathers every group's cases into one list, in the fixed order of these calls; each group appends
 * its own.
 */
#include "perf/bench_cases.h"

namespace quintela {

std::vector<TBenchCase> BenchCases() {
    std::vector<TBenchCase> cases;
    AppendCombsBenchCases(cases);
    AppendNormsBenchCases(cases);
    AppendArchiveBenchCases(cases);
    AppendStakesBenchCases(cases);
    AppendStakesCheckBenchCase(cases);
    AppendRatingsBenchCases(cases);
    AppendScriptBenchCases(cases);
    return cases;
}

}  // namespace quintela
