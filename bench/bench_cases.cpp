// Every shared benchmark case as a Google Benchmark, timed on one fixture made at first use.
#include "perf/bench_cases.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

quintela::TBenchFixture& Fixture() {
    static const auto fixture = std::make_unique<quintela::TBenchFixture>();
    return *fixture;
}

const bool Registered = [] {
    for (const quintela::TBenchCase& benchCase : quintela::BenchCases()) {
        benchmark::RegisterBenchmark(benchCase.Name.c_str(),
                                     [benchCase](benchmark::State& state) {
                                         quintela::TBenchFixture& fixture = Fixture();
                                         if (benchCase.Prepare) benchCase.Prepare(fixture);
                                         for (auto _ : state) {
                                             benchCase.Run(fixture);
                                             if (!benchCase.Restore) continue;
                                             state.PauseTiming();
                                             benchCase.Restore(fixture);
                                             state.ResumeTiming();
                                         }
                                         if (benchCase.Units)
                                             state.SetItemsProcessed(static_cast<int64_t>(
                                                 static_cast<double>(state.iterations()) * benchCase.Units()));
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
