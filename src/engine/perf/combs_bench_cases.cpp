// The combination workspace's benchmark cases: the plain copy of the full list (the
// baseline), generating it, filtering it by two statistics, and removing the newest draws.
#include <memory>

#include "combs/comb_exclusions.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "perf/bench_cases.h"
#include "stats/custom_stat.h"
#include "stats/stat_key.h"

namespace quintela {

namespace {

TBenchCase FilterCase(std::string name, std::string code, std::vector<TStatKey> keys) {
    auto rows = std::make_shared<std::vector<TStatDraw>>();
    for (const TStatKey& key : keys) {
        TStatDraw row;
        row.Key = key;
        rows->push_back(row);
    }
    return FilterBenchCase(std::move(name), std::move(code), rows, {});
}

}  // namespace

TBenchCase FilterBenchCase(std::string name, std::string code, std::shared_ptr<std::vector<TStatDraw>> rows,
                           std::function<void(TBenchFixture&)> prepare) {
    return {std::move(name), std::move(prepare), [code = std::move(code), rows](TBenchFixture& f) {
                const int entry = f.MethodEntry(code);
                const auto stat = f.Stats().CreateStat(entry);
                f.Store().ClearHistory();
                FilterCombinations(f.Store(), *stat, *rows, f.Archive(), false,
                                   f.Stats().DisplayName(entry, true), code);
            }};
}

void AppendCombsBenchCases(std::vector<TBenchCase>& cases) {
    cases.push_back({BaselineBenchCase, {}, [](TBenchFixture& f) { f.CopyTarget().CopyFrom(f.FullList()); }});
    cases.push_back({"generate", {}, [](TBenchFixture& f) { GenerateCombs(f.Store(), false, {0, ""}); }});
    cases.push_back(FilterCase("filter-nums", "NUMS", {TStatKey::Of(7)}));
    // Prime/composite patterns: all composite, a prime in first place, a prime in last place.
    cases.push_back(FilterCase("filter-prmv", "PRMV",
                               {TStatKey::OfHalves(0), TStatKey::OfHalves(16), TStatKey::OfHalves(1)}));
    cases.push_back({"exclude-draws", {}, [](TBenchFixture& f) {
                         f.Store().ClearHistory();
                         ExcludeLastDraws(f.Store(), f.Archive().Draws(), 0, 100);
                     }});
}

}  // namespace quintela
