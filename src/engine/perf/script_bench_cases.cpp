// The back-test benchmark: the scenario of the shared data tested over the last 100 draws of
// the real archive, in an engine of its own folder, the stakes file emptied before each run
// (untimed). "backtest" is the whole test; "backtest-filter" the same run per filtering step.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/script_executor.h"
#include "archive/draws_csv.h"
#include "perf/bench_cases.h"
#include "scenario/scenario_store.h"

namespace quintela {

namespace {

constexpr int TestedDraws = 100;

class TBacktestBench {
  public:
    explicit TBacktestBench(const std::string& name)
        : FDir(std::filesystem::temp_directory_path() /
               ("quintela-bench-" + name + "-" + std::to_string(::getpid()))),
          FEngine((std::filesystem::create_directories(FDir), FDir)) {
        const std::filesystem::path data(QUINTELA_SHARED_DATA);
        ImportDrawsCsv(FEngine.Archive(), data / "draws-history.csv");
        if (FEngine.Archive().Count() <= TestedDraws) throw std::runtime_error("backtest: the real archive is missing");
        FLines = ReadScenarioFile(data / "backtest.lsc");
        FEngine.Stats().Build();
        FEngine.Combs().ReserveAll();
        FEngine.Stakes().Open(FDir / "stakes.lsk");
        if (!FEngine.Stakes().LoadAtStartup()) throw std::runtime_error("backtest: the stakes file cannot be opened");
        FEngine.SeedRandom(1);
    }
    ~TBacktestBench() {
        FEngine.Stakes().Close();
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }

    void Run() {
        TSilentScriptRunView view;
        TScriptExecutor executor(FEngine, view);
        executor.Test(FLines, TestedDraws);
        FFilterings = executor.Summary().Filterings;
        if (executor.Summary().StakesMade == 0) throw std::logic_error("backtest made no stake");
    }
    void Restore() {
        FEngine.Stakes().Clear();
        FEngine.Ratings().Clear();
    }
    double Filterings() const { return static_cast<double>(FFilterings); }

  private:
    std::filesystem::path FDir;
    TEngine FEngine;
    std::vector<std::string> FLines;
    int64_t FFilterings = 0;
};

TBenchCase BacktestCase(std::string name, bool perFiltering) {
    auto bench = std::make_shared<std::unique_ptr<TBacktestBench>>();
    TBenchCase benchCase{name,
                         [bench, name](TBenchFixture&) {
                             if (!*bench) *bench = std::make_unique<TBacktestBench>(name);
                         },
                         [bench](TBenchFixture&) { (*bench)->Run(); },
                         [bench](TBenchFixture&) { (*bench)->Restore(); }};
    if (perFiltering) benchCase.Units = [bench] { return (*bench)->Filterings(); };
    return benchCase;
}

}  // namespace

void AppendScriptBenchCases(std::vector<TBenchCase>& cases) {
    cases.push_back(BacktestCase("backtest", false));
    cases.push_back(BacktestCase("backtest-filter", true));
}

}  // namespace quintela
