// Hot loops of the statistics engine on real inputs: the full-set pass, the filter pass
// (prepared look-ups against a naive per-combination test), the window pass and the view.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "archive/draws_csv.h"
#include "combs/comb_generate.h"
#include "settings/settings_file.h"
#include "stats/stat_list.h"
#include "stats/stat_passes.h"
#include "stats/stats_view.h"
#include "support/text_file.h"

namespace quintela {
namespace {

std::filesystem::path DrawsCsv() {
    if (const char* env = std::getenv("QUINTELA_DRAWS_CSV")) return env;
    return std::filesystem::path(__FILE__).parent_path() / "../../shared/data/draws-history.csv";
}

struct TBenchStats {
    IUserPort* Port = &SilentUserPort();
    TBusyCounter Busy{Port};
    TSettingsFile Settings{std::filesystem::temp_directory_path() / "quintela_bench.ini",
                           std::filesystem::temp_directory_path() / "quintela_bench_secrets", Busy, Port};
    TDrawsArray Draws;
    TCombsArray Combs;
    TStatList List{Settings, Port, Draws};

    TBenchStats() {
        for (const std::string& line : ReadTextFileLines(DrawsCsv().string()))
            if (auto draw = CsvLineToDraw(line, static_cast<int>(Draws.size()) + 1)) Draws.push_back(*draw);
        Combs.resize(FullCombsCount);
        FillFullCombs(Combs.data());
        List.Build();
    }
    int Last() const { return static_cast<int>(Draws.size()) - 1; }
    // Every other row of a window pass over the last 100 draws: a typical selection.
    std::vector<TStatDraw> Selection(TCustomStat& stat) const {
        const TWindowPassResult pass = RunWindowPass(stat, StatWindow(Last() + 1, 0, 100), false);
        std::vector<TStatDraw> rows;
        for (size_t i = 0; i < pass.Rows.size(); i += 2) rows.push_back(pass.Rows[i]);
        return rows;
    }
};

TBenchStats& Stats() {
    static TBenchStats stats;
    return stats;
}

const char* const Codes[] = {"NUMS", "DIGS", "PRMV", "POS3"};

void FullSetPass(benchmark::State& state) {
    TBenchStats& s = Stats();
    const auto stat = s.List.CreateStat(s.List.FindByCode(Codes[state.range(0)]));
    for (auto _ : state) benchmark::DoNotOptimize(RunFullSetPass(*stat, s.Combs).size());
    state.SetLabel(Codes[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * FullCombsCount);
}
BENCHMARK(FullSetPass)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void FilterPass(benchmark::State& state) {
    TBenchStats& s = Stats();
    const auto stat = s.List.CreateStat(s.List.FindByCode(Codes[state.range(0)]));
    const std::vector<TStatDraw> selected = s.Selection(*stat);
    for (auto _ : state) {
        const TStatFilter filter(*stat, selected, s.Last(), false, false);
        size_t kept = 0;
        for (const TCombRec& comb : s.Combs) kept += filter.Matches(comb);
        benchmark::DoNotOptimize(kept);
    }
    state.SetLabel(Codes[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * FullCombsCount);
}
BENCHMARK(FilterPass)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same question answered without preparation: the combination's own values, each
// searched for among the selected rows.
void FilterPassNaive(benchmark::State& state) {
    TBenchStats& s = Stats();
    const auto stat = s.List.CreateStat(s.List.FindByCode(Codes[state.range(0)]));
    const std::vector<TStatDraw> selected = s.Selection(*stat);
    TStatDrawArray own;
    for (auto _ : state) {
        size_t kept = 0;
        for (const TCombRec& comb : s.Combs) {
            own.Clear();
            stat->AddCombinationValues(comb, own);
            for (const TStatDraw& r : own)
                if (KeyInRows(std::span<const TStatDraw>(selected), r.Key.P1, r.Key.P2, r.Key.P3, r.Key.P4)) {
                    ++kept;
                    break;
                }
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetLabel(Codes[state.range(0)]);
    state.SetItemsProcessed(state.iterations() * FullCombsCount);
}
BENCHMARK(FilterPassNaive)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void ViewCalculate(benchmark::State& state) {
    TBenchStats& s = Stats();
    TStatsView view(s.List, s.Busy, s.Port);
    const TStatsViewInput input{100, 1000, s.List.FindByCode(Codes[state.range(0)]), false};
    for (auto _ : state) {
        view.Calculate(input, true);
        benchmark::DoNotOptimize(view.RowCount());
    }
    state.SetLabel(Codes[state.range(0)]);
}
BENCHMARK(ViewCalculate)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintela
