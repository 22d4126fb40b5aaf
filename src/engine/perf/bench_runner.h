// Runs benchmark cases and reports the median time of each, as `quintela-cli bench` prints.
#pragma once
#include <string>
#include <vector>

#include "perf/bench_cases.h"

namespace quintela {

struct TBenchRunOptions {
    int MinRuns = 11;         // measured runs at least
    int MaxRuns = 201;        // and at most
    double MinSeconds = 0.5;  // keep running until this much time was measured
};

// One untimed warm-up run, then measured runs as the options say; the median in ms (per
// unit for a case that counts units).
double MedianRunMs(const TBenchCase& benchCase, TBenchFixture& fixture, const TBenchRunOptions& options);

}  // namespace quintela
