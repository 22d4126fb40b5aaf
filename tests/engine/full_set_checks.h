// The full-set pass as the methods define it, and a byte-for-byte comparison of rows, for
// the tests that hold the quick block passes against it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>

#include "stats/custom_stat.h"
#include "stats/stat_rows.h"

namespace quintela::test {

inline void ExpectSameRows(const TStatDrawArray& a, const TStatDrawArray& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(TStatDraw)), 0) << what << " row " << i;
}

// AddCombinationValues for one combination after another, then the rows sorted.
inline TStatDrawArray OneByOne(TCustomStat& stat, std::span<const TCombRec> combs) {
    TStatDrawArray rows;
    for (const TCombRec& comb : combs) stat.AddCombinationValues(comb, rows);
    SortStatRows(rows);
    return rows;
}

}  // namespace quintela::test
