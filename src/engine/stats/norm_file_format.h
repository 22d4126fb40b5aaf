// The bytes of a norm file: one 12-byte record per value in key order (P1..P4 as unsigned
// 16-bit, the count as signed 32-bit, little-endian), then a 12-byte trailer holding the
// smallest and the largest count and a zero. No header.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "stats/norm_source.h"
#include "stats/stat_rows.h"

namespace quintela {

constexpr size_t NormRecordSize = 12;

// The file of rows sorted by key; the trailer takes MinCount and MaxCount of the rows
// (2147483647 and 0 when there are none).
std::string EncodeNormFile(const TStatDrawArray& rows);
// A norm file whose bytes cannot be what a build wrote.
class ENormFileDamaged : public EQuintelaError {
  public:
    using EQuintelaError::EQuintelaError;
};

// The distribution as the file holds it. Throws ENormFileDamaged when the size is not a
// whole number of records with a trailer, the keys are not strictly ascending, a count is
// below 1, or the trailer is not the smallest and the largest count and a zero.
TNormDistribution DecodeNormFile(std::string_view bytes);
// Throws ENormFileDamaged naming the first record whose key the method cannot have.
void CheckNormKeys(const TNormDistribution& norm, const std::function<bool(const TStatKey&)>& canHave);
// The distribution of rows sorted by key, as DecodeNormFile(EncodeNormFile(rows)) gives it.
TNormDistribution NormDistributionOf(const TStatDrawArray& rows);

}  // namespace quintela
