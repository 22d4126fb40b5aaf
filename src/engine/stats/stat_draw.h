// The value row in which every statistic is accumulated: one per distinct key. The same
// 32 bytes are kept by each statistics-view row and handed to the filter.
#pragma once
#include <cstdint>

#include "stats/stat_key.h"

namespace quintela {

#pragma pack(push, 1)
struct TStatDraw {
    int32_t LastDraw = 0;    // draw number of the most recent occurrence; 0 = never
    int32_t Depth = 0;       // draws back from the window's last draw (last draw = 1); 0 = never
    int32_t PrevDraw = 0;    // draw number merged last (period tracking)
    uint16_t PeriodMin = 0;  // smallest gap in draw numbers; 0 = none yet
    uint16_t PeriodMax = 0;  // largest gap; 0 = none yet
    int32_t Count = 0;       // occurrences, or combinations for a full-set pass
    int32_t Norm = 0;        // expected count from the full set; 0 = not used
    TStatKey Key;
};
#pragma pack(pop)
static_assert(sizeof(TStatDraw) == 32);

// The totals the derived quantities of a row need.
struct TStatTotals {
    int64_t Total = 0;              // sum of Count
    int32_t MinCount = 2147483647;  // rows with Count 0 take part
    int32_t MaxCount = 0;
    int32_t MaxDepth = 0;
    bool operator==(const TStatTotals&) const = default;
};

}  // namespace quintela
