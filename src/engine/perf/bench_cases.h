// The benchmark cases shared by the Google Benchmark program (bench/) and the command
// `quintela-cli bench`. A case prepares once and then runs its measured work again and
// again on one shared fixture; every run must leave the fixture fit for the next one.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "perf/bench_fixture.h"
#include "stats/stat_draw.h"

namespace quintela {

struct TBenchCase {
    std::string Name;
    // Untimed set-up before the first run (may be empty).
    std::function<void(TBenchFixture&)> Prepare;
    // The measured work.
    std::function<void(TBenchFixture&)> Run;
    // Untimed work after each run that makes the fixture fit for the next one (may be empty).
    std::function<void(TBenchFixture&)> Restore = {};
    // When set, the time is reported per unit: the median divided by the units of a run.
    std::function<double()> Units = {};
};

// The name of the case every ratio is taken against.
inline constexpr const char* BaselineBenchCase = "copy";

// Every case, the baseline first. Each subsystem appends its own group of cases here.
std::vector<TBenchCase> BenchCases();

// The cases made for any method code: "fullset:CODE" is the method's full-set pass over
// every combination, "filter:CODE" keeps the combinations that have a value among the top
// half of the rows (by count) of the method's view over the last 100 draws, "view:CODE" the
// method's statistics view over the last 2,000 draws. Nothing for another name; the code is
// looked up when the case runs.
std::optional<TBenchCase> MethodBenchCase(std::string_view name);

// The full-set pass of a method over every combination.
TBenchCase FullSetBenchCase(std::string name, std::string code);
// The filter command keeping the combinations with a value among the rows; prepare may
// fill the rows before the first run.
TBenchCase FilterBenchCase(std::string name, std::string code, std::shared_ptr<std::vector<TStatDraw>> rows,
                           std::function<void(TBenchFixture&)> prepare);

// The groups.
void AppendCombsBenchCases(std::vector<TBenchCase>& cases);
void AppendNormsBenchCases(std::vector<TBenchCase>& cases);
void AppendArchiveBenchCases(std::vector<TBenchCase>& cases);
void AppendStakesBenchCases(std::vector<TBenchCase>& cases);
void AppendStakesCheckBenchCase(std::vector<TBenchCase>& cases);
void AppendRatingsBenchCases(std::vector<TBenchCase>& cases);
void AppendScriptBenchCases(std::vector<TBenchCase>& cases);

}  // namespace quintela
