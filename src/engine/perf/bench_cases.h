// The benchmark cases shared by the Google Benchmark program (bench/) and the command
// `quintela-cli bench`. A case prepares once and then runs its measured work again and
// again on one shared fixture; every run must leave the fixture fit for the next one.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "perf/bench_fixture.h"

namespace quintela {

struct TBenchCase {
    std::string Name;
    // Untimed set-up before the first run (may be empty).
    std::function<void(TBenchFixture&)> Prepare;
    // The measured work.
    std::function<void(TBenchFixture&)> Run;
};

// The name of the case every ratio is taken against.
inline constexpr const char* BaselineBenchCase = "copy";

// Every case, the baseline first. Each subsystem appends its own group of cases here.
std::vector<TBenchCase> BenchCases();

// The groups.
void AppendCombsBenchCases(std::vector<TBenchCase>& cases);
void AppendNormsBenchCases(std::vector<TBenchCase>& cases);
void AppendArchiveBenchCases(std::vector<TBenchCase>& cases);

}  // namespace quintela
