// The quick arithmetic of the formulas: fractions of two 64-bit integers, with no long double
// and everything inline. It answers most formulas over the numbers of the game on its own;
// where a term would overflow or a function has no exact value it says so (Inexact), and the
// combination is worked out again with the numbers of formula_number.h. Both give the same
// exact values, so the digits never depend on which one did the work.
#pragma once
#include <cstdint>

#include "stats/shredding/formula_number.h"
#include "stats/shredding/formula_program.h"

namespace quintela {

enum class TStepResult : uint8_t {
    Done,
    Undefined,  // division by zero or the like: the value is 0
    Inexact,    // the quick arithmetic cannot say: work it out with TFormulaNumber
};

struct TNarrowNumber {
    int64_t Num;  // never the smallest 64-bit value
    int64_t Den;  // > 0
};

namespace narrow {

inline bool Checked(bool overflow, int64_t result) { return !overflow && result != INT64_MIN; }

inline TStepResult Store(int64_t num, int64_t den, TNarrowNumber& out) {
    if (num == INT64_MIN) return TStepResult::Inexact;
    if (den < 0) {
        if (den == INT64_MIN) return TStepResult::Inexact;
        num = -num;
        den = -den;
    }
    out = {num, den};
    return TStepResult::Done;
}

inline TStepResult Add(const TNarrowNumber& a, const TNarrowNumber& b, bool subtract, TNarrowNumber& out) {
    int64_t num;
    if (a.Den == b.Den) {
        const bool overflow = subtract ? __builtin_sub_overflow(a.Num, b.Num, &num)
                                       : __builtin_add_overflow(a.Num, b.Num, &num);
        if (!Checked(overflow, num)) return TStepResult::Inexact;
        out = {num, a.Den};
        return TStepResult::Done;
    }
    int64_t x, y, den;
    if (__builtin_mul_overflow(a.Num, b.Den, &x) || __builtin_mul_overflow(b.Num, a.Den, &y) ||
        __builtin_mul_overflow(a.Den, b.Den, &den))
        return TStepResult::Inexact;
    const bool overflow = subtract ? __builtin_sub_overflow(x, y, &num) : __builtin_add_overflow(x, y, &num);
    if (!Checked(overflow, num)) return TStepResult::Inexact;
    out = {num, den};
    return TStepResult::Done;
}

inline TStepResult Multiply(int64_t aNum, int64_t aDen, int64_t bNum, int64_t bDen, TNarrowNumber& out) {
    int64_t num, den;
    if (__builtin_mul_overflow(aNum, bNum, &num) || __builtin_mul_overflow(aDen, bDen, &den))
        return TStepResult::Inexact;
    return Store(num, den, out);
}

inline TStepResult Power(const TNarrowNumber& a, const TNarrowNumber& b, TNarrowNumber& out) {
    // Whole exponents written as whole numbers only; 4/2 and the like go the long way.
    constexpr int64_t MaxExponent = 64;
    if (b.Den != 1 || b.Num > MaxExponent || b.Num < -MaxExponent) return TStepResult::Inexact;
    if (b.Num < 0 && a.Num == 0) return TStepResult::Undefined;
    int64_t baseNum = b.Num < 0 ? a.Den : a.Num, baseDen = b.Num < 0 ? a.Num : a.Den;
    int64_t num = 1, den = 1;
    for (int64_t k = b.Num < 0 ? -b.Num : b.Num; k > 0; --k)
        if (__builtin_mul_overflow(num, baseNum, &num) || __builtin_mul_overflow(den, baseDen, &den))
            return TStepResult::Inexact;
    return Store(num, den, out);
}

inline TStepResult Function(TFormulaFunction function, const TNarrowNumber& a, TNarrowNumber& out) {
    switch (function) {
        case TFormulaFunction::Abs:
            out = {a.Num < 0 ? -a.Num : a.Num, a.Den};
            return TStepResult::Done;
        case TFormulaFunction::Sqr:
            return Multiply(a.Num, a.Den, a.Num, a.Den, out);
        case TFormulaFunction::Int:
        case TFormulaFunction::Trunc:
            out = {a.Num / a.Den, 1};
            return TStepResult::Done;
        case TFormulaFunction::Frac:
            out = {a.Num % a.Den, a.Den};
            return TStepResult::Done;
        case TFormulaFunction::Sign:
            out = {a.Num > 0 ? 1 : a.Num < 0 ? -1 : 0, 1};
            return TStepResult::Done;
        case TFormulaFunction::Not:
            out = {a.Num == 0 ? 1 : 0, 1};
            return TStepResult::Done;
        default:
            return TStepResult::Inexact;  // ROUND and the functions without exact values
    }
}

}  // namespace narrow

struct TNarrowArithmetic {
    using TCell = TNarrowNumber;
    static TCell Whole(int64_t v) { return {v, 1}; }
    // False when the number is no fraction of two 64-bit integers.
    static bool FromConstant(const TFormulaNumber& constant, TCell& cell) {
        if (!constant.Exact() || constant.Num != static_cast<int64_t>(constant.Num) ||
            constant.Den != static_cast<int64_t>(constant.Den) || constant.Num == INT64_MIN)
            return false;
        cell = {static_cast<int64_t>(constant.Num), static_cast<int64_t>(constant.Den)};
        return true;
    }
    static TStepResult Run(const TFormulaStep& step, TCell* cells) {
        const TNarrowNumber& a = cells[step.Left];
        const TNarrowNumber& b = cells[step.Right];
        TNarrowNumber& out = cells[step.Result];
        switch (step.Op) {
            case TFormulaOp::Negate:
                out = {-a.Num, a.Den};
                return TStepResult::Done;
            case TFormulaOp::Add:
                return narrow::Add(a, b, false, out);
            case TFormulaOp::Subtract:
                return narrow::Add(a, b, true, out);
            case TFormulaOp::Multiply:
                return narrow::Multiply(a.Num, a.Den, b.Num, b.Den, out);
            case TFormulaOp::Divide:
                if (b.Num == 0) return TStepResult::Undefined;
                return narrow::Multiply(a.Num, a.Den, b.Den, b.Num, out);
            case TFormulaOp::Power:
                return narrow::Power(a, b, out);
            case TFormulaOp::Function:
                return narrow::Function(step.Function, a, out);
        }
        return TStepResult::Inexact;
    }
};

struct TWideArithmetic {
    using TCell = TFormulaNumber;
    static TCell Whole(int64_t v) { return TFormulaNumber::Integer(v); }
    static bool FromConstant(const TFormulaNumber& constant, TCell& cell) {
        cell = constant;
        return true;
    }
    // Never Inexact.
    static TStepResult Run(const TFormulaStep& step, TCell* cells);
};

namespace narrow {

// floor(num * Scale / den) mod Scale; the remainder by a constant turns into multiplications.
// Below 2^53 the quotient is taken in doubles, which divide much faster than integers and
// are exact enough there: the double nearest to a quotient that is not whole lies at least
// 1/den below the next whole number, more than half a unit of its last place, so rounding
// never reaches it and the floor is exact.
// Not inlined: inlined side by side, the five scales would be merged into one division by a
// variable.
template <uint64_t Scale>
[[gnu::noinline]] uint32_t ScaledDigits(const TNarrowNumber& x, uint64_t num, int places) {
    constexpr uint64_t DoubleExact = uint64_t{1} << 53;
    const auto den = static_cast<uint64_t>(x.Den);
    if (num > UINT64_MAX / Scale) return FractionDigits(TFormulaNumber::Fraction(x.Num, x.Den), places);
    const uint64_t scaled = num * Scale;
    // Two returns, so that the remainder stays a multiplication on both ways.
    if (den < DoubleExact && scaled < DoubleExact - den)
        return static_cast<uint32_t>(
            static_cast<uint64_t>(static_cast<double>(scaled) / static_cast<double>(den)) % Scale);
    return static_cast<uint32_t>(scaled / den % Scale);
}

}  // namespace narrow

// Trunc(Frac(|x|) * 10^places) for places 1..5: floor(|x| * 10^places) mod 10^places, with
// one division.
inline uint32_t NarrowFractionDigits(const TNarrowNumber& x, int places) {
    const uint64_t num = static_cast<uint64_t>(x.Num < 0 ? -x.Num : x.Num);
    switch (places) {
        case 1:
            return narrow::ScaledDigits<10>(x, num, places);
        case 2:
            return narrow::ScaledDigits<100>(x, num, places);
        case 3:
            return narrow::ScaledDigits<1000>(x, num, places);
        case 4:
            return narrow::ScaledDigits<10000>(x, num, places);
        case 5:
            return narrow::ScaledDigits<100000>(x, num, places);
        default:
            return FractionDigits(TFormulaNumber::Fraction(x.Num, x.Den), places);
    }
}

}  // namespace quintela
