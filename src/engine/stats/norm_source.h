// The full-set distribution of a method as the statistics view reads it: one record per
// value that some combination has, in key order, and the smallest and largest count. The
// norm files provide it; the view only sees this interface.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "stats/stat_draw.h"

namespace quintela {

struct TNormRecord {
    TStatKey Key;
    int32_t Count = 0;
};

struct TNormDistribution {
    std::vector<TNormRecord> Records;
    int32_t FMin = 2147483647;
    int32_t FMax = 0;
};

class INormSource {
  public:
    virtual ~INormSource() = default;
    // The distribution of a registry entry, building it first when needed; nothing when it
    // cannot be had (the source reports why), and the view then runs without the full set.
    virtual std::optional<TNormDistribution> OpenNorm(int entry) = 0;
};

// The factor F that scales full-set counts to the window: with equal full-set counts the
// window's mid-range, else its largest count, over FMax; nothing when FMax is not above 0.
std::optional<double> FullSetFactor(const TNormDistribution& norm, const TStatTotals& totals);

}  // namespace quintela
