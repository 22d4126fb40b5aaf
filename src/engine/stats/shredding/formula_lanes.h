// A formula over up to FormulaLaneCount sets of numbers at once: every step runs over all the
// lanes in a plain loop, so the sets' divisions overlap instead of each set waiting on its
// own. Plain 64-bit arithmetic without overflow checks is safe because the plan exists only
// for formulas whose every term stays far below 2^63 for any numbers 0..255; the results are
// the exact fractions the narrow and wide numbers give, so the digits are the same.
#pragma once
#include <cstdint>

#include "core/records.h"
#include "stats/shredding/formula_program.h"

namespace quintela {

// Sets program.HasLanes and program.Lanes when the formula qualifies: its root depends on n5
// (below that, valuing once per n1..n4 is quicker), every step keeps exact fractions (+ - * /,
// whole constant powers, ABS SQR SIGN NOT INT TRUNC FRAC), the bounds of all its terms fit and
// it has at most FormulaMaxLaneSlots cells.
void PlanFormulaLanes(TFormulaProgram& program);

class TFormulaLanes {
  public:
    // p, t: the five numbers each of the draws before, the same for every lane.
    TFormulaLanes(const TFormulaLanePlan& plan, const uint8_t* p, const uint8_t* t);
    TFormulaLanes(const TFormulaLanes&) = delete;
    TFormulaLanes& operator=(const TFormulaLanes&) = delete;

    // Lane l takes the numbers of combs[l], for l < count.
    void Load(const TCombRec* combs, int count);
    // values[l] := the shredded value of lane l, for l < count; places 1..5.
    void Run(int count, int places, uint32_t* values);

  private:
    void RunStep(const TFormulaLaneStep& step);
    template <uint64_t Scale>
    void Digits(int count, int places, uint32_t* values) const;

    const TFormulaLanePlan& FPlan;
    bool FVector;             // the vector forms of formula_lanes_vector.h do the work
    uint32_t FUndefined = 0;  // bit l: lane l divided by zero
    alignas(64) int64_t FNum[FormulaMaxLaneSlots][FormulaLaneCount];
    alignas(64) int64_t FDen[FormulaMaxLaneSlots][FormulaLaneCount];
};

}  // namespace quintela
