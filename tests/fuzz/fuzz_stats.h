// A statistic registry and view over an archive the target chooses, for the targets whose
// input ends up in the statistics (a draws file, a norm file).
#pragma once
#include <span>

#include "fuzz_support.h"
#include "settings/settings_file.h"
#include "stats/norm_source.h"
#include "stats/stat_list.h"
#include "stats/stats_view.h"

namespace quintela::fuzz {

class TFuzzStats {
  public:
    TFuzzStats();
    TStatList& List() { return FList; }
    // Replaces the archive the methods read.
    void SetDraws(const TDrawsArray& draws) { FDraws = draws; }
    // Calculates the view of every registry entry over the whole archive (with the norm
    // source, when given, as the full-set comparison) and reads every row's cells. An
    // EQuintelaError of a calculation is an answer, not a finding.
    void CalculateAll(INormSource* norms, bool sorted);
    // The full-set pass of every registry entry over the given combinations.
    void FullSetAll(std::span<const TCombRec> combs);

  private:
    TQuietPort FQuiet;
    TSettingsFile FSettings;
    TDrawsArray FDraws;
    TStatList FList;
    TStatsView FView;
};

}  // namespace quintela::fuzz
