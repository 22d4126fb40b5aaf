// The stakes file's benchmark case: 100,000 stakes appended by one command (one batch), each
// first looked up as "new stakes only" does, into a stakes file of its own folder.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/draw_routines.h"
#include "perf/bench_cases.h"
#include "settings/stakes_file_handle.h"
#include "stakes/stakes_file.h"

namespace quintela {

namespace {

constexpr int AppendedStakes = 100000;

class TAppendBench {
  public:
    TAppendBench()
        : FDir(std::filesystem::temp_directory_path() /
               ("quintela-bench-stakes-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(FDir);
        FFile.Open(FDir / "stakes.lsk");
    }
    ~TAppendBench() {
        FFile.Close();
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }

    void Run(const TCombArray& combs) {
        if (!FFile.Clear()) throw std::runtime_error("stakes-append: the file cannot be cleared");
        {
            TStakesFile::TBatch batch(FFile);
            for (int i = 0; i < AppendedStakes; ++i) {
                const TNumberSet numbers = CombToNumberSet(combs[static_cast<size_t>(i)]);
                const int32_t draw = 1001 + i / 1000;
                if (FFile.FindStake(draw, numbers)) continue;
                FFile.AppendStake(
                    MakeStakeRecord(StakeKindScenario, draw, numbers, AppendedStakes, 20000, "bench"));
            }
        }
        if (FFile.RecordCount() != AppendedStakes ||
            std::filesystem::file_size(FDir / "stakes.lsk") != AppendedStakes * StakeRecordSize)
            throw std::logic_error("stakes-append wrote " + std::to_string(FFile.RecordCount()) + " records");
    }

  private:
    std::filesystem::path FDir;
    IUserPort* FPort = &SilentUserPort();
    TBusyCounter FBusy{FPort};
    TStakesFileHandle FHandle;
    TStakesFile FFile{FHandle, FBusy, FPort};
};

}  // namespace

void AppendStakesBenchCases(std::vector<TBenchCase>& cases) {
    auto bench = std::make_shared<std::unique_ptr<TAppendBench>>();
    cases.push_back({"stakes-append",
                     [bench](TBenchFixture&) {
                         if (!*bench) *bench = std::make_unique<TAppendBench>();
                     },
                     [bench](TBenchFixture& f) { (*bench)->Run(f.FullList()); }});
}

}  // namespace quintela
