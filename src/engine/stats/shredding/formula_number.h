// The numbers a shredding formula works with. A value stays an exact fraction as long as
// only exact operations made it (numbers, + - * /, whole powers and the functions that keep
// fractions exact) and its terms fit in 128 bits; anything else is a long double. The digits
// of an exact value are then exact too: 18/10 gives 80 with two places, never 79.
#pragma once
#include <cstdint>

namespace quintela {

__extension__ typedef __int128 TFormulaInt;
__extension__ typedef unsigned __int128 TFormulaUInt;

// Trivial on purpose: the evaluator keeps arrays of them that are not initialised.
struct TFormulaNumber {
    TFormulaInt Num;   // exact: numerator, never the smallest 128-bit value
    TFormulaInt Den;   // exact: denominator > 0; 0 = not exact, Real holds the value
    long double Real;  // finite whenever a value is handed on

    static TFormulaNumber Integer(int64_t v) { return {v, 1, 0}; }
    static TFormulaNumber Fraction(TFormulaInt num, TFormulaInt den) { return {num, den, 0}; }
    static TFormulaNumber Inexact(long double v) { return {0, 0, v}; }
    bool Exact() const { return Den != 0; }
    long double ToReal() const;
};

enum class TFormulaFunction : uint8_t {
    ArcTan,
    Cos,
    Sin,
    Tan,
    Abs,
    Exp,
    Ln,
    Log,
    Sqrt,
    Sqr,
    Int,
    Frac,
    Trunc,
    Round,
    ArcSin,
    ArcCos,
    Sign,
    Not,
};
inline constexpr int FormulaFunctionCount = 18;

// The operations. Each gives false, leaving `out` undefined, where the value is undefined:
// division by zero, a root or logarithm of a number outside its domain, a non-finite result.
// `out` may be one of the operands.
bool NegateNumber(const TFormulaNumber& a, TFormulaNumber& out);
bool AddNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out);
bool SubtractNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out);
bool MultiplyNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out);
bool DivideNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out);
// a^b; 0^0 = 1; a negative a only with a whole b.
bool PowerNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out);
// LOG is to base 10; INT and TRUNC cut toward zero; FRAC keeps the sign; ROUND takes halves
// to the even neighbour; NOT gives 1 for 0 and 0 for anything else.
bool ApplyFunction(TFormulaFunction function, const TFormulaNumber& a, TFormulaNumber& out);

// Trunc(Frac(|x|) * 10^places) for places 0..9.
uint32_t FractionDigits(const TFormulaNumber& x, int places);

}  // namespace quintela
