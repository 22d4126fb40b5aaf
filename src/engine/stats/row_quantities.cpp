/*
 * Derives the figures shown for one value row from its count, norm, depth and last draw. These are
 * percentages against the pass totals, the deviation from the norm when a norm set was read, a
 * weight that sums three coefficient-weighted terms, and three expected next draws. RowQuantities
 * fills the optional fields in stages and calls RowWeight for the weight, which also stands alone.
 */
#include "stats/row_quantities.h"

#include <cmath>

namespace quintela {

int64_t RoundHalfEven(long double value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(value));
}

long double RowWeight(const TStatDraw& row, const TStatPassInfo& info, const TCDLCoefficients& cdl) {
    const long double c = row.Count;
    const long double n = row.Norm;
    const long double d = row.Depth;
    // Without a norm set the deviation term is 0, so it adds nothing to the weight.
    const long double dev = info.FullSetUsed ? c - n : 0;
    long double x = c, y = dev, z = d;
    if (cdl.UsePercents) {
        // With percents each term is taken against its own base, and a zero base gives 0 instead
        // of a division. Example: count 3 of a total of 60 gives x = 5.
        x = info.Totals.Total != 0 ? c * 100 / static_cast<long double>(info.Totals.Total) : 0;
        y = info.FullSetUsed && row.Norm != 0 ? dev * 100 / n : 0;
        z = info.Totals.MaxDepth != 0 ? d * 100 / info.Totals.MaxDepth : 0;
    }
    if (cdl.UseAbsValues) {
        x = std::fabs(x);
        y = std::fabs(y);
        z = std::fabs(z);
    }
    const long double weight = cdl.Count * x + cdl.Deviation * y + cdl.Level * z;
    // An overflowing or NaN sum is reported as FailedWeight.
    return std::isfinite(weight) ? weight : FailedWeight;
}

TRowQuantities RowQuantities(const TStatDraw& row, const TStatPassInfo& info, const TCDLCoefficients& cdl) {
    TRowQuantities q;
    const int64_t count = row.Count;
    q.Count = row.Count;
    if (info.Totals.Total != 0)
        q.CountPct = static_cast<double>(count * 100) / static_cast<double>(info.Totals.Total);
    if (info.FullSetUsed) {
        q.Norm = row.Norm;
        q.Deviation = row.Count - row.Norm;
        if (row.Norm != 0)
            q.DeviationPct = static_cast<double>((count - row.Norm) * 100) / row.Norm;
        else
            q.DeviationPct = row.Count == 0 ? 0.0 : 100.0;
    }
    // A row of depth 0 keeps every depth, weight, period and expectation field empty.
    if (row.Depth == 0) return q;

    q.Depth = row.Depth;
    q.DepthPct = static_cast<double>(int64_t(row.Depth) * 100) / info.Totals.MaxDepth;
    q.Weight = RowWeight(row, info, cdl);
    q.LastDraw = row.LastDraw;
    if (row.Count >= 2) {
        q.PeriodMin = row.PeriodMin;
        q.PeriodMax = row.PeriodMax;
        // Example: width 100, count 4, last draw 10 gives a period of 25.0 and an expected draw of
        // 35.
        q.Period = static_cast<double>(info.Width) / row.Count;
        q.ExpectedByPeriod = RoundHalfEven(static_cast<long double>(info.Width) / row.Count +
                                           static_cast<long double>(row.LastDraw));
    }
    if (row.Count >= 1) {
        // Example: count 4, last draw 10. STF is 5 * 10 / 4 = 12.5, rounded to even 12. KRN is 6 *
        // 11 / 5 = 13.2, giving 13.
        q.ExpectedStf = RoundHalfEven(static_cast<long double>((count + 1) * row.LastDraw) / row.Count);
        q.ExpectedKrn = RoundHalfEven(static_cast<long double>((count + 2) * (int64_t(row.LastDraw) + 1)) /
                                      static_cast<long double>(count + 1));
    }
    return q;
}

}  // namespace quintela
