// The norm files' benchmark cases: one method's full-set pass over every combination, and
// the forced rebuild of every norm file of the registry into a folder of its own.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "fullset/norm_files.h"
#include "perf/bench_cases.h"
#include "stats/full_set_pass.h"

namespace quintela {

TBenchCase FullSetBenchCase(std::string name, std::string code) {
    return {std::move(name), {}, [code = std::move(code)](TBenchFixture& f) {
                const TStatDrawArray rows =
                    RunFullSetPassOnCores(f.Stats(), f.MethodEntry(code), f.FullList().Entries());
                if (rows.empty()) throw std::logic_error("full-set pass of " + code + " gave no rows");
            }};
}

namespace {

// The norm files of the fixture's registry, written into a folder of their own that goes
// when the case does (the fixture's own folder is never written).
class TNormsFolder {
  public:
    explicit TNormsFolder(TBenchFixture& f)
        : FDir(std::filesystem::temp_directory_path() /
               ("quintela-bench-norms-" + std::to_string(::getpid()))),
          FFiles(FDir, f.Stats(), f.Store(), f.Engine().StatsView(), f.Engine().Busy(), FPort) {}
    ~TNormsFolder() {
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }
    TNormFiles& Files() { return FFiles; }

  private:
    std::filesystem::path FDir;
    IUserPort* FPort = &SilentUserPort();
    TNormFiles FFiles;
};

TBenchCase NormsAllCase() {
    auto folder = std::make_shared<std::unique_ptr<TNormsFolder>>();
    return {"norms-all",
            [folder](TBenchFixture& f) {
                if (!*folder) *folder = std::make_unique<TNormsFolder>(f);
            },
            [folder](TBenchFixture& f) {
                if ((*folder)->Files().UpdateNormFiles(true, NormMaskAll).empty())
                    throw std::logic_error("norms-all built no file");
                // A build leaves no undo copy; the filter cases rebuild from the full list there.
                f.Store().Combs().CopyFrom(f.FullList());
                f.Store().SaveUndo(false);
            }};
}

}  // namespace

void AppendNormsBenchCases(std::vector<TBenchCase>& cases) {
    cases.push_back(FullSetBenchCase("fullset-nums", "NUMS"));
    cases.push_back(FullSetBenchCase("fullset-prmv", "PRMV"));
    cases.push_back(NormsAllCase());
}

}  // namespace quintela
