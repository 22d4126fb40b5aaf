// Vector forms (core/vector_kernels.h) of the hottest lane operations of formula_lanes.h: the
// sixteen lanes of a slot are two AVX-512 registers of eight 64-bit lanes. The plain forms give
// the same results. Only for the lanes' own code: include it where QUINTELA_VECTOR_KERNELS is
// set.
#pragma once
#include <cstdint>

#include "core/records.h"
#include "stats/shredding/formula_program.h"

namespace quintela::lanes_vector {

static_assert(FormulaLaneCount == 16, "two registers of eight lanes");

// Runs one step over all the lanes; false for an operation without a vector form. A lane that
// divides by zero sets its bit in `undefined` and goes on with a denominator of 1.
bool RunStep(TFormulaLaneOp op, const int64_t* an, const int64_t* ad, const int64_t* bn, const int64_t* bd,
             int64_t* rn, int64_t* rd, uint32_t& undefined);

// lanes[l] := combs[l].Nums[position] for all sixteen lanes (count is FormulaLaneCount).
void LoadNumbers(const TCombRec* combs, int position, int64_t* lanes);

// values[l] := floor(|num| * scale / den) mod scale for l < count (0 where `undefined` has the
// lane's bit), all in doubles: the caller makes sure |num| * scale + den stays below 2^53.
void Digits(uint64_t scale, const int64_t* num, const int64_t* den, uint32_t undefined, int count,
            uint32_t* values);

}  // namespace quintela::lanes_vector
