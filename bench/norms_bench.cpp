// The full-set pass on one and on several threads, for methods with few and with many values
// per combination: how far the chunked pass scales with the cores.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "combs/comb_generate.h"
#include "settings/settings_file.h"
#include "stats/full_set_pass.h"
#include "stats/stat_list.h"

namespace quintela {
namespace {

struct TNormsBench {
    IUserPort* Port = &SilentUserPort();
    TBusyCounter Busy{Port};
    TSettingsFile Settings{std::filesystem::temp_directory_path() / "quintela_norms_bench.ini",
                           std::filesystem::temp_directory_path() / "quintela_norms_bench_secrets", Busy,
                           Port};
    TDrawsArray Draws;
    TCombsArray Combs;
    TStatList List{Settings, Port, Draws};

    TNormsBench() {
        Combs.resize(FullCombsCount);
        FillFullCombs(Combs.data());
        List.Build();
    }
};

TNormsBench& Bench() {
    static TNormsBench bench;
    return bench;
}

const char* const Codes[] = {"NUMS", "EVEN", "PRMV", "DIGS"};

// range(0): method, range(1): threads.
void FullSetPassOnCores(benchmark::State& state) {
    TNormsBench& b = Bench();
    const char* code = Codes[state.range(0)];
    const int entry = b.List.FindByCode(code);
    const TFullSetPassOptions options{static_cast<unsigned>(state.range(1))};
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFullSetPassOnCores(b.List, entry, b.Combs, options).size());
    state.SetLabel(std::string(code) + ", " + std::to_string(state.range(1)) + " thread(s)");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.Combs.size()));
}
BENCHMARK(FullSetPassOnCores)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quintela
