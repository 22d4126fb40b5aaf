/*
 * Scales full-set counts to the window by one factor, or gives none when FMax is not positive.
 */
#include "stats/norm_source.h"

namespace quintela {

std::optional<double> FullSetFactor(const TNormDistribution& norm, const TStatTotals& totals) {
    if (norm.FMax <= 0) return std::nullopt;
    if (norm.FMin == norm.FMax)
        return ((static_cast<double>(totals.MinCount) + totals.MaxCount) / 2) / norm.FMax;
    return static_cast<double>(totals.MaxCount) / norm.FMax;
}

}  // namespace quintela
