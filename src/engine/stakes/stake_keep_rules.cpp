#include "stakes/stake_keep_rules.h"

namespace quintela {

bool DroppedByRows(int64_t index, int64_t firstRow, int64_t lastRow) {
    const int64_t row = index + 1;
    return firstRow <= row && row <= lastRow;
}

bool DroppedByMatches(const TStakeRecord& record, TMatchCondition condition, int value) {
    if (record.Kind == StakeKindNone) return false;
    const int32_t m = record.Matched.Count;
    switch (condition) {
        case TMatchCondition::Equal:
            return m == value;
        case TMatchCondition::Greater:
            return m > value;
        case TMatchCondition::NotLess:
            return m >= value;
        case TMatchCondition::Less:
            return m < value;
        case TMatchCondition::NotGreater:
            return m <= value;
    }
    return false;
}

}  // namespace quintela
