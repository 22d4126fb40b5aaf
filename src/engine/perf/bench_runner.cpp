#include "perf/bench_runner.h"

#include <algorithm>
#include <chrono>

namespace quintela {

double MedianRunMs(const TBenchCase& benchCase, TBenchFixture& fixture, const TBenchRunOptions& options) {
    using TClock = std::chrono::steady_clock;
    if (benchCase.Prepare) benchCase.Prepare(fixture);
    benchCase.Run(fixture);
    if (benchCase.Restore) benchCase.Restore(fixture);
    std::vector<double> samples;
    double total = 0;
    while (int(samples.size()) < std::max(1, options.MaxRuns) &&
           (int(samples.size()) < options.MinRuns || total < options.MinSeconds * 1000.0)) {
        const auto start = TClock::now();
        benchCase.Run(fixture);
        const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
        samples.push_back(ms);
        total += ms;
        if (benchCase.Restore) benchCase.Restore(fixture);
    }
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    const double units = benchCase.Units ? benchCase.Units() : 1.0;
    return units > 0 ? median / units : median;
}

}  // namespace quintela
