// The benchmark cases of any method, named by its code.
#include <algorithm>
#include <stdexcept>

#include "perf/bench_cases.h"
#include "stats/stat_passes.h"
#include "stats/stats_view.h"

namespace quintela {

namespace {

constexpr std::string_view FullSetPrefix = "fullset:";
constexpr std::string_view FilterPrefix = "filter:";
constexpr std::string_view ViewPrefix = "view:";
constexpr int FilterViewLength = 100;
constexpr int BenchViewLength = 2000;

// The top half (rounded up) of the rows of the method's view over the newest draws, by
// count, most frequent first.
std::vector<TStatDraw> TopHalfOfView(TBenchFixture& f, const std::string& code) {
    const auto stat = f.Stats().CreateStat(f.MethodEntry(code));
    const int draws = static_cast<int>(f.Archive().Draws().size());
    const TWindowPassResult pass = RunWindowPass(*stat, StatWindow(draws, 0, FilterViewLength), false);
    std::vector<TStatDraw> rows(pass.Rows.begin(), pass.Rows.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TStatDraw& a, const TStatDraw& b) { return a.Count > b.Count; });
    rows.resize((rows.size() + 1) / 2);
    return rows;
}

// The method's view over the newest draws, worked out again each run.
TBenchCase ViewBenchCase(std::string name, std::string code) {
    return {std::move(name), {}, [code = std::move(code)](TBenchFixture& f) {
                TStatsView& view = f.Engine().StatsView();
                const TStatsViewInput input{.DrawsOffset = 0, .Length = BenchViewLength, .Method = f.MethodEntry(code)};
                view.Calculate(input, true);
                if (view.RowCount() == 0) throw std::logic_error("the view of " + code + " has no rows");
            }};
}

}  // namespace

std::optional<TBenchCase> MethodBenchCase(std::string_view name) {
    if (name.starts_with(FullSetPrefix) && name.size() > FullSetPrefix.size())
        return FullSetBenchCase(std::string(name), std::string(name.substr(FullSetPrefix.size())));
    if (name.starts_with(FilterPrefix) && name.size() > FilterPrefix.size()) {
        const std::string code(name.substr(FilterPrefix.size()));
        auto rows = std::make_shared<std::vector<TStatDraw>>();
        return FilterBenchCase(std::string(name), code, rows,
                               [code, rows](TBenchFixture& f) { *rows = TopHalfOfView(f, code); });
    }
    if (name.starts_with(ViewPrefix) && name.size() > ViewPrefix.size())
        return ViewBenchCase(std::string(name), std::string(name.substr(ViewPrefix.size())));
    return std::nullopt;
}

}  // namespace quintela
