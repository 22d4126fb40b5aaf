// The archive's benchmark case: importing a CSV file of 200,000 new draws into the real
// archive (or, without the shared data, an archive of the same size), save included.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/draws_archive.h"
#include "archive/draws_csv.h"
#include "core/dates.h"
#include "perf/bench_cases.h"
#include "support/text_file.h"

namespace quintela {

namespace {

constexpr int ImportedLines = 200000;
constexpr int FirstImportedNumber = 1000001;

// A folder of its own with the archive, the file to import and the draws to start from.
class TImportBench {
  public:
    explicit TImportBench(TBenchFixture& f)
        : FDir(std::filesystem::temp_directory_path() /
               ("quintela-bench-import-" + std::to_string(::getpid()))),
          FArchive((std::filesystem::create_directories(FDir), FDir / "draws.ldr"), FBusy, FPort) {
        const std::filesystem::path real = std::filesystem::path(QUINTELA_SHARED_DATA) / "draws-history.csv";
        if (std::filesystem::exists(real)) {
            ImportDrawsCsv(FArchive, real);
            FBase = FArchive.Draws();
        } else {
            FBase = f.Archive().Draws();
        }
        TDrawsArray lines = MakeBenchDraws(ImportedLines);
        std::vector<std::string> text;
        text.reserve(lines.size());
        for (TDrawRec& draw : lines) {
            draw.Number += FirstImportedNumber - 1;
            SetDrawDateText(draw, "06/11/2026");
            text.push_back(DrawToCsvLine(draw));
        }
        WriteTextFileLines((FDir / "new.csv").string(), text);
    }
    ~TImportBench() {
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }

    void Run() {
        FArchive.ClearDraws();
        for (const TDrawRec& draw : FBase) FArchive.AppendDraw(draw);
        const TCsvImportResult result = ImportDrawsCsv(FArchive, FDir / "new.csv");
        if (result.Added != ImportedLines || !result.Saved)
            throw std::logic_error("import-200k added " + std::to_string(result.Added) + " draws");
    }

  private:
    std::filesystem::path FDir;
    IUserPort* FPort = &SilentUserPort();
    TBusyCounter FBusy{FPort};
    TDrawsArchive FArchive;
    TDrawsArray FBase;
};

}  // namespace

void AppendArchiveBenchCases(std::vector<TBenchCase>& cases) {
    auto bench = std::make_shared<std::unique_ptr<TImportBench>>();
    cases.push_back({"import-200k",
                     [bench](TBenchFixture& f) {
                         if (!*bench) *bench = std::make_unique<TImportBench>(f);
                     },
                     [bench](TBenchFixture&) { (*bench)->Run(); }});
}

}  // namespace quintela
