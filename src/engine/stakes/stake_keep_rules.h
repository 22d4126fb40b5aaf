// Which records survive the two deletions of the stakes file.
#pragma once
#include <cstdint>

#include "stakes/stake_record.h"

namespace quintela {

// The order of the conditions in the deletion dialog.
enum class TMatchCondition : uint8_t { Equal = 0, Greater = 1, NotLess = 2, Less = 3, NotGreater = 4 };

// Row number k = index + 1 goes when first <= k <= last; separators inside the range go too.
bool DroppedByRows(int64_t index, int64_t firstRow, int64_t lastRow);
// Separators always stay; a stake goes when its match count m (-1 unchecked) meets the
// condition against value.
bool DroppedByMatches(const TStakeRecord& record, TMatchCondition condition, int value);

}  // namespace quintela
