/*
 * Turns a compiled formula into a lane plan and runs that plan over a batch of combinations at
 * once. PlanFormulaLanes walks the steps once, gives each cell it reads or writes a slot, and
 * tracks a bound on every term's numerator and denominator. It gives up, leaving HasLanes false,
 * when a step has no exact lane form, a bound passes BoundLimit or the slots run out.
 * TFormulaLanes fills its slots from the plan and the earlier draws when it is built. Each batch
 * then goes through Load and Run, which execute every step over all lanes and turn the root
 * fraction into digits.
 */
#include "stats/shredding/formula_lanes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "core/vector_kernels.h"
#include "stats/shredding/formula_narrow.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/shredding/formula_lanes_vector.h"
#endif

namespace quintela {

namespace {

// Every bound stays at or below this, so that no sum of two products of bounded terms
// overflows.
constexpr uint64_t BoundLimit = uint64_t{1} << 61;
// Each variable therefore gets the bound 255/1.
constexpr uint64_t NumberBound = 255;  // n, p, t are bytes
// Only powers by a whole constant within plus or minus 16 are planned.
constexpr int MaxExponent = 16;

// What a term can be: bounds of |numerator| and denominator as the steps form them, and
// whether it is always whole (denominator 1).
struct TBound {
    uint64_t Num = 0;
    uint64_t Den = 1;
    bool Whole = true;
};

// Saturating product: a 64-bit overflow or anything past BoundLimit becomes BoundLimit + 1, which
// the planner's later check rejects.
uint64_t Times(uint64_t a, uint64_t b) {
    uint64_t r;
    return __builtin_mul_overflow(a, b, &r) || r > BoundLimit ? BoundLimit + 1 : r;
}

uint64_t Plus(uint64_t a, uint64_t b) {
    // Saturates at BoundLimit + 1 in the same way as Times.
    return std::min(a + b, BoundLimit + 1);
}  // both at most the limit + 1

// A lane that divides by zero goes on with the denominator 1, so a denominator's bound is 1
// at least, even where every divisor could be 0.
uint64_t AtLeastOne(uint64_t den) { return std::max<uint64_t>(den, 1); }

// The bound of base^k by repeated saturating products; k = 0 gives 1.
uint64_t PowerOf(uint64_t base, int k) {
    uint64_t r = 1;
    for (int i = 0; i < k; ++i) r = Times(r, base);
    return r;
}

// The whole number a constant cell holds, when it is a small one.
std::optional<int> SmallWholeConstant(const TFormulaProgram& program, uint16_t cell) {
    for (const TFormulaConstant& constant : program.Constants) {
        if (constant.Cell != cell) continue;
        const TFormulaNumber& v = constant.Value;
        // The first constant on the cell decides. 3 gives 3, while 1/2, an inexact value or 17
        // gives nothing.
        if (!v.Exact() || v.Den != 1 || v.Num < -MaxExponent || v.Num > MaxExponent) return std::nullopt;
        return static_cast<int>(v.Num);
    }
    return std::nullopt;
}

struct TPlannedStep {
    TFormulaLaneOp Op;
    TBound Bound;
    int8_t Exponent = 0;
};

// The lane operation of a step and the bound of its result, as the lanes form it (whole
// terms stay whole, fractions are cross-multiplied); nothing for a step without exact lanes.
std::optional<TPlannedStep> PlanStep(const TFormulaProgram& program, const TFormulaStep& step,
                                     const TBound& a, const TBound& b) {
    const bool whole = a.Whole && b.Whole;
    switch (step.Op) {
        case TFormulaOp::Negate:
            // Negation keeps the magnitude, so the operand's bound carries over.
            return TPlannedStep{TFormulaLaneOp::Negate, a};
        case TFormulaOp::Add:
        case TFormulaOp::Subtract: {
            const bool add = step.Op == TFormulaOp::Add;
            // Whole sums bound by the sum of the numerator bounds: two variables give 510/1.
            if (whole)
                return TPlannedStep{add ? TFormulaLaneOp::WholeAdd : TFormulaLaneOp::WholeSubtract,
                                    {Plus(a.Num, b.Num), 1, true}};
            // a/b plus or minus c/d is formed as (a*d plus or minus c*b)/(b*d) without reduction,
            // so the bounds are the cross products.
            return TPlannedStep{add ? TFormulaLaneOp::Add : TFormulaLaneOp::Subtract,
                                {Plus(Times(a.Num, b.Den), Times(b.Num, a.Den)), Times(a.Den, b.Den), false}};
        }
        case TFormulaOp::Multiply:
            if (whole) return TPlannedStep{TFormulaLaneOp::WholeMultiply, {Times(a.Num, b.Num), 1, true}};
            return TPlannedStep{TFormulaLaneOp::Multiply, {Times(a.Num, b.Num), Times(a.Den, b.Den), false}};
        case TFormulaOp::Divide:
            // Divide multiplies by the flipped operand. Two variables give {255, 255}, the
            // denominator kept at 1 or more.
            return TPlannedStep{TFormulaLaneOp::Divide,
                                {Times(a.Num, b.Den), AtLeastOne(Times(a.Den, b.Num)), false}};
        case TFormulaOp::Power: {
            const std::optional<int> k = SmallWholeConstant(program, step.Right);
            if (!k) return std::nullopt;
            const int n = std::abs(*k);
            // A negative exponent swaps numerator and denominator. A variable to the power -2 is
            // bounded by {1, 65025}.
            const TBound bound = *k >= 0 ? TBound{PowerOf(a.Num, n), PowerOf(a.Den, n), a.Whole}
                                         : TBound{PowerOf(a.Den, n), AtLeastOne(PowerOf(a.Num, n)), false};
            return TPlannedStep{TFormulaLaneOp::Power, bound, static_cast<int8_t>(*k)};
        }
        case TFormulaOp::Function:
            switch (step.Function) {
                case TFormulaFunction::Abs:
                    return TPlannedStep{TFormulaLaneOp::Abs, a};
                case TFormulaFunction::Sqr:
                    return TPlannedStep{a.Whole ? TFormulaLaneOp::WholeMultiply : TFormulaLaneOp::Multiply,
                                        {Times(a.Num, a.Num), Times(a.Den, a.Den), a.Whole}};
                case TFormulaFunction::Sign:
                    // Sign gives -1, 0 or 1, and Not gives 0 or 1, both whole.
                    return TPlannedStep{TFormulaLaneOp::Sign, {1, 1, true}};
                case TFormulaFunction::Not:
                    return TPlannedStep{TFormulaLaneOp::Not, {1, 1, true}};
                case TFormulaFunction::Int:
                case TFormulaFunction::Trunc:
                    // Truncation never grows the magnitude because a denominator is at least 1.
                    return TPlannedStep{TFormulaLaneOp::Trunc, {a.Num, 1, true}};
                case TFormulaFunction::Frac:
                    // A remainder stays below its divisor, so the old denominator bounds the new
                    // numerator.
                    return TPlannedStep{TFormulaLaneOp::Frac, {a.Den, a.Den, a.Whole}};
                default:
                    return std::nullopt;
            }
    }
    return std::nullopt;
}

}  // namespace

void PlanFormulaLanes(TFormulaProgram& program) {
    program.HasLanes = false;
    // Only a formula whose root is computed in the last stage gets lanes.
    if (program.RootStage != FormulaStageCount - 1) return;
    TFormulaLanePlan plan;
    // The no-slot marker lets the constructor and the Numbers list skip variables the formula
    // never reads.
    plan.VariableSlots.fill(FormulaNoLaneSlot);
    std::array<uint8_t, FormulaMaxCells> slots;
    slots.fill(FormulaNoLaneSlot);
    std::array<TBound, FormulaMaxCells> bounds{};
    int used = 0;
    // Slots are handed out in order of first use, and used counts them.
    auto newSlot = [&](uint16_t cell) {
        slots[cell] = static_cast<uint8_t>(used++);
        return slots[cell];
    };
    // Every cell a step reads is a variable, a constant or an earlier result.
    auto readSlot = [&](uint16_t cell) -> std::optional<uint8_t> {
        if (slots[cell] != FormulaNoLaneSlot) return slots[cell];
        if (used >= FormulaMaxLaneSlots) return std::nullopt;
        if (cell < FormulaVariableCount) {
            // Cells below FormulaVariableCount are variables, bounded by a byte each.
            bounds[cell] = {NumberBound, 1, true};
            plan.VariableSlots[cell] = newSlot(cell);
            return slots[cell];
        }
        for (const TFormulaConstant& constant : program.Constants) {
            if (constant.Cell != cell) continue;
            const TFormulaNumber& v = constant.Value;
            if (!v.Exact()) return std::nullopt;
            // The magnitude is taken in unsigned arithmetic before it is compared with the limit.
            const TFormulaUInt num =
                v.Num < 0 ? -static_cast<TFormulaUInt>(v.Num) : static_cast<TFormulaUInt>(v.Num);
            if (num > BoundLimit || static_cast<TFormulaUInt>(v.Den) > BoundLimit) return std::nullopt;
            bounds[cell] = {static_cast<uint64_t>(num), static_cast<uint64_t>(v.Den), v.Den == 1};
            plan.Constants.push_back(
                {newSlot(cell), static_cast<int64_t>(v.Num), static_cast<int64_t>(v.Den)});
            return slots[cell];
        }
        // A cell that is neither a variable, a constant nor an earlier result ends planning with
        // no lanes.
        return std::nullopt;
    };
    for (const TFormulaStep& step : program.Steps) {
        const auto left = readSlot(step.Left), right = readSlot(step.Right);
        // Testing used here leaves room for this step's own result slot.
        if (!left || !right || used >= FormulaMaxLaneSlots) return;
        const auto planned = PlanStep(program, step, bounds[step.Left], bounds[step.Right]);
        // Any rejected step ends planning, and HasLanes stays false as set at the top.
        if (!planned || planned->Bound.Num > BoundLimit || planned->Bound.Den > BoundLimit) return;
        bounds[step.Result] = planned->Bound;
        plan.Steps.push_back({planned->Op, newSlot(step.Result), *left, *right, planned->Exponent});
    }
    // Reading the root through readSlot also gives a slot to a root that is a variable or
    // constant.
    const auto root = readSlot(program.Root);
    if (!root) return;
    // The first five variable cells are the combination's positions, refilled by Load for every
    // batch.
    for (uint8_t position = 0; position < 5; ++position)
        if (plan.VariableSlots[position] != FormulaNoLaneSlot)
            plan.Numbers.push_back({position, plan.VariableSlots[position]});
    plan.RootSlot = *root;
    // These root bounds choose the arithmetic Digits uses.
    plan.RootNumBound = bounds[program.Root].Num;
    plan.RootDenBound = bounds[program.Root].Den;
    program.Lanes = std::move(plan);
    // Set only after the finished plan is moved in.
    program.HasLanes = true;
}

TFormulaLanes::TFormulaLanes(const TFormulaLanePlan& plan, const uint8_t* p, const uint8_t* t)
    : FPlan(plan), FVector(VectorKernelsEnabled()) {
    // Every lane always holds numbers, so that running all of them is safe: whole terms keep
    // their denominator 1 from here on, and lanes beyond a short count hold old numbers.
    for (int slot = 0; slot < FormulaMaxLaneSlots; ++slot) {
        std::fill_n(FNum[slot], FormulaLaneCount, 0);
        std::fill_n(FDen[slot], FormulaLaneCount, 1);
    }
    for (int cell = FormulaBeforeCell; cell < FormulaVariableCount; ++cell) {
        const uint8_t slot = plan.VariableSlots[static_cast<size_t>(cell)];
        if (slot == FormulaNoLaneSlot) continue;
        // Cells from FormulaBeforeCell up to FormulaTwoBeforeCell read p and the rest read t, the
        // same value in every lane.
        const int64_t value =
            cell < FormulaTwoBeforeCell ? p[cell - FormulaBeforeCell] : t[cell - FormulaTwoBeforeCell];
        std::fill_n(FNum[slot], FormulaLaneCount, value);
    }
    for (const TFormulaLaneConstant& constant : plan.Constants) {
        std::fill_n(FNum[constant.Slot], FormulaLaneCount, constant.Num);
        std::fill_n(FDen[constant.Slot], FormulaLaneCount, constant.Den);
    }
}

// Each step runs over all the lanes (a constant count the compiler can unroll); a lane that
// divides by zero is marked and goes on with a denominator of 1.
void TFormulaLanes::RunStep(const TFormulaLaneStep& step) {
    constexpr int Lanes = FormulaLaneCount;
    // A result has a slot of its own, never one of its operands'.
    const int64_t* __restrict an = FNum[step.Left];
    const int64_t* __restrict ad = FDen[step.Left];
    const int64_t* __restrict bn = FNum[step.Right];
    const int64_t* __restrict bd = FDen[step.Right];
    int64_t* __restrict rn = FNum[step.Result];
    int64_t* __restrict rd = FDen[step.Result];
#if QUINTELA_VECTOR_KERNELS
    // The vector form returns false for operations it lacks, and the plain loops below then run.
    if (FVector && lanes_vector::RunStep(step.Op, an, ad, bn, bd, rn, rd, FUndefined)) return;
#endif
    // Keeps the denominator positive.
    auto store = [&](int l, int64_t num, int64_t den) {
        FUndefined |= static_cast<uint32_t>(den == 0) << l;
        // sign is all ones for a negative den. XOR then subtract negates both parts, and OR-ing in
        // den == 0 turns a zero denominator into 1. Example: 3/-6 becomes -3/6.
        const int64_t sign = den >> 63;
        rn[l] = (num ^ sign) - sign;
        rd[l] = ((den ^ sign) - sign) | static_cast<int64_t>(den == 0);
    };
    switch (step.Op) {
        case TFormulaLaneOp::Negate:
            // Whole operations write only numerators. A result slot is written by one step only,
            // so its denominators keep the 1 the constructor set.
            for (int l = 0; l < Lanes; ++l) rn[l] = -an[l], rd[l] = ad[l];
            return;
        case TFormulaLaneOp::WholeAdd:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] + bn[l];
            return;
        case TFormulaLaneOp::WholeSubtract:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] - bn[l];
            return;
        case TFormulaLaneOp::WholeMultiply:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] * bn[l];
            return;
        case TFormulaLaneOp::Add:
            // Cross-multiplied without reduction; the planned bounds keep both parts within 64
            // bits.
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] * bd[l] + bn[l] * ad[l], rd[l] = ad[l] * bd[l];
            return;
        case TFormulaLaneOp::Subtract:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] * bd[l] - bn[l] * ad[l], rd[l] = ad[l] * bd[l];
            return;
        case TFormulaLaneOp::Multiply:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] * bn[l], rd[l] = ad[l] * bd[l];
            return;
        case TFormulaLaneOp::Divide:
            for (int l = 0; l < Lanes; ++l) store(l, an[l] * bd[l], ad[l] * bn[l]);
            return;
        case TFormulaLaneOp::Power: {
            const int k = std::abs(static_cast<int>(step.Exponent));
            for (int l = 0; l < Lanes; ++l) {
                int64_t num = 1, den = 1;
                // k is at most 16. A negative exponent goes through store, so a zero base marks
                // the lane undefined.
                for (int i = 0; i < k; ++i) num *= an[l], den *= ad[l];
                if (step.Exponent < 0)
                    store(l, den, num);
                else
                    rn[l] = num, rd[l] = den;
            }
            return;
        }
        case TFormulaLaneOp::Abs:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] < 0 ? -an[l] : an[l], rd[l] = ad[l];
            return;
        case TFormulaLaneOp::Sign:
            // Sign and Not read only the numerator, which is valid because every denominator is
            // positive.
            for (int l = 0; l < Lanes; ++l) rn[l] = (an[l] > 0) - (an[l] < 0);
            return;
        case TFormulaLaneOp::Not:
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] == 0;
            return;
        case TFormulaLaneOp::Trunc:
            // Integer division truncates toward zero: -7/2 gives -3.
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] / ad[l];
            return;
        case TFormulaLaneOp::Frac:
            // The remainder takes the numerator's sign: -7/2 gives -1/2.
            for (int l = 0; l < Lanes; ++l) rn[l] = an[l] % ad[l], rd[l] = ad[l];
            return;
    }
}

// floor(|num| * Scale / den) mod Scale per lane, as narrow::ScaledDigits gives it: in
// doubles when the plan's bounds keep every product below 2^53, else in integers when they
// keep it below 2^64, else one lane at a time the long way.
template <uint64_t Scale>
void TFormulaLanes::Digits(int count, int places, uint32_t* values) const {
    const int64_t* num = FNum[FPlan.RootSlot];
    const int64_t* den = FDen[FPlan.RootSlot];
    const uint32_t undefined = FUndefined;
    constexpr uint64_t DoubleExact = uint64_t{1} << 53;
    auto magnitude = [&](int l) { return static_cast<uint64_t>(num[l] < 0 ? -num[l] : num[l]); };
    // The doubles need |num| * Scale + den below 2^53 for every lane. For places 2 and a
    // denominator bound of 1, the numerator bound may be at most (2^53 - 1) / 100.
    if (FPlan.RootDenBound < DoubleExact &&
        FPlan.RootNumBound <= (DoubleExact - FPlan.RootDenBound) / Scale) {
#if QUINTELA_VECTOR_KERNELS
        if (FVector) return lanes_vector::Digits(Scale, num, den, undefined, count, values);
#endif
        for (int l = 0; l < count; ++l) {
            // Signed conversions: both sides are below 2^53, and they are the quicker ones.
            const auto quotient = static_cast<uint64_t>(
                static_cast<int64_t>(static_cast<double>(static_cast<int64_t>(magnitude(l) * Scale)) /
                                     static_cast<double>(den[l])));
            // A lane marked undefined yields 0.
            values[l] = (undefined >> l) & 1 ? 0 : static_cast<uint32_t>(quotient % Scale);
        }
    } else if (FPlan.RootNumBound <= UINT64_MAX / Scale) {
        for (int l = 0; l < count; ++l) {
            const uint64_t quotient = magnitude(l) * Scale / static_cast<uint64_t>(den[l]);
            values[l] = (undefined >> l) & 1 ? 0 : static_cast<uint32_t>(quotient % Scale);
        }
    } else {
        // Otherwise each lane goes through NarrowFractionDigits, which takes the wide numbers
        // where its own product would overflow.
        for (int l = 0; l < count; ++l)
            values[l] = (undefined >> l) & 1 ? 0 : NarrowFractionDigits({num[l], den[l]}, places);
    }
}

void TFormulaLanes::Load(const TCombRec* combs, int count) {
#if QUINTELA_VECTOR_KERNELS
    // The vector load reads all sixteen combinations, so it is used only for a full batch.
    if (FVector && count == FormulaLaneCount) {
        for (const TFormulaLaneNumber& number : FPlan.Numbers)
            lanes_vector::LoadNumbers(combs, number.Position, FNum[number.Slot]);
        return;
    }
#endif
    for (const TFormulaLaneNumber& number : FPlan.Numbers) {
        int64_t* lanes = FNum[number.Slot];
        // Lanes at count and beyond keep earlier numbers, which are still within the bounds.
        for (int l = 0; l < count; ++l) lanes[l] = combs[l].Nums[number.Position];
    }
}

void TFormulaLanes::Run(int count, int places, uint32_t* values) {
    // Cleared on each run so that marks from the previous batch do not carry over.
    FUndefined = 0;
    for (const TFormulaLaneStep& step : FPlan.Steps) RunStep(step);
    switch (places) {
        case 1:
            return Digits<10>(count, places, values);
        case 2:
            return Digits<100>(count, places, values);
        case 3:
            return Digits<1000>(count, places, values);
        case 4:
            return Digits<10000>(count, places, values);
        // Any places outside 1..4 use the five-digit scale.
        default:
            return Digits<100000>(count, places, values);
    }
}

}  // namespace quintela
