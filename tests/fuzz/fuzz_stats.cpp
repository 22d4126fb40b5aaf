#include "fuzz_stats.h"

#include "core/errors.h"
#include "stats/stat_passes.h"

namespace quintela::fuzz {

TFuzzStats::TFuzzStats()
    : FSettings(ScratchDir() / "stats.ini", ScratchDir() / "stats.private", FQuiet.Busy, FQuiet.Port),
      FList(FSettings, FQuiet.Port, FDraws),
      FView(FList, FQuiet.Busy, FQuiet.Port) {
    FList.Build();
}

void TFuzzStats::CalculateAll(INormSource* norms, bool sorted) {
    FView.SetNormSource(norms);
    FView.SetPrefetchsEnabled(norms != nullptr);
    FView.SetShowTotalLine(true);
    const int length = static_cast<int>(FDraws.size());
    for (int method = 0; method < FList.Count(); ++method) {
        try {
            FView.Calculate({0, length, method, sorted}, true);
        } catch (const EQuintelaError&) {
            continue;
        }
        for (int row = 0; row < FView.RowCount(); ++row) (void)FView.RowValues(row);
    }
}

void TFuzzStats::FullSetAll(std::span<const TCombRec> combs) {
    for (int method = 0; method < FList.Count(); ++method) RunFullSetPass(*FList.CreateStat(method), combs);
}

}  // namespace quintela::fuzz
