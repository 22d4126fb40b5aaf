/*
 * Evaluates formula arithmetic on exact fractions with 128-bit terms, falling back to long double
 * when a value cannot stay exact. Each public operation first tries an exact path built from Mul
 * and Add. These report overflow and also refuse the smallest 128-bit value, so Magnitude and
 * negation always stay valid. If that fails, the operation retries with gcd-reduced terms where
 * that can help, then converts both operands with ToReal and works in long double. Real turns any
 * non-finite result into a refusal. FractionDigits reads decimal digits straight from the
 * fraction, so exact values never pass through floating point there.
 */
#include "stats/shredding/formula_number.h"

#include <cmath>

namespace quintela {

namespace {

// Shifting all ones right by one clears the sign bit, giving 2^127 - 1; IntMin is then -2^127.
constexpr TFormulaInt IntMax = static_cast<TFormulaInt>(~TFormulaUInt(0) >> 1);
constexpr TFormulaInt IntMin = -IntMax - 1;

// True when v survives a round trip through int64_t, i.e. lies in [-2^63, 2^63 - 1].
bool Fits64(TFormulaInt v) { return v == static_cast<int64_t>(v); }

// The checked operations keep every term away from the smallest value, so a sign can always
// be changed.
bool Mul(TFormulaInt a, TFormulaInt b, TFormulaInt& r) {
    // With both factors in 64 bits the product's size is at most 2^63 * 2^63 = 2^126, so it
    // neither overflows nor reaches IntMin, and the overflow check is skipped.
    if (Fits64(a) && Fits64(b)) {
        r = a * b;  // at most 2^126 in size
        return true;
    }
    // A product of exactly IntMin is refused along with real overflow, so every exact term can
    // still be negated.
    return !__builtin_mul_overflow(a, b, &r) && r != IntMin;
}

bool Add(TFormulaInt a, TFormulaInt b, TFormulaInt& r) {
    // Same rule as Mul: an exact sum of IntMin counts as a failure.
    return !__builtin_add_overflow(a, b, &r) && r != IntMin;
}

// Negation happens in unsigned arithmetic, so every representable value, including negatives near
// the limit, maps to its size; -5 gives 5.
TFormulaUInt Magnitude(TFormulaInt v) {
    return v < 0 ? -static_cast<TFormulaUInt>(v) : static_cast<TFormulaUInt>(v);
}

// Euclid's algorithm, which drops to 64-bit remainders once both terms fit; they then stay below
// 2^64 because remainders only shrink. Gcd(12, 18) runs 12,18 -> 18,12 -> 12,6 -> 6,0 and returns
// 6; Gcd(0, d) returns d.
TFormulaUInt Gcd(TFormulaUInt a, TFormulaUInt b) {
    while (b != 0) {
        if ((a >> 64) == 0 && (b >> 64) == 0) {
            uint64_t x = static_cast<uint64_t>(a), y = static_cast<uint64_t>(b);
            while (y != 0) {
                const uint64_t t = x % y;
                x = y;
                y = t;
            }
            return x;
        }
        const TFormulaUInt t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The same exact value in lowest terms.
TFormulaNumber Reduced(const TFormulaNumber& x) {
    // Needs an exact x. When Num is 0 the gcd is Den, so the result is 0/1; 18/10 has g = 2 and
    // becomes 9/5. Because Den > 0, g is at least 1, and g <= 1 means the value is already in
    // lowest terms.
    const TFormulaInt g = static_cast<TFormulaInt>(Gcd(Magnitude(x.Num), static_cast<TFormulaUInt>(x.Den)));
    if (g <= 1) return x;
    return TFormulaNumber::Fraction(x.Num / g, x.Den / g);
}

// 1/x of an exact non-zero x, the denominator kept positive.
TFormulaNumber Reciprocal(const TFormulaNumber& x) {
    // Swapping the terms of a negative value and negating both keeps the denominator positive:
    // -3/4 gives -4/3. Negation is valid because no term is IntMin.
    return x.Num > 0 ? TFormulaNumber::Fraction(x.Den, x.Num) : TFormulaNumber::Fraction(-x.Den, -x.Num);
}

// Wraps a finite result; infinities and NaN make the calling operation report an undefined value.
bool Real(long double v, TFormulaNumber& out) {
    if (!std::isfinite(v)) return false;
    out = TFormulaNumber::Inexact(v);
    return true;
}

// a + b through the least common denominator of the reduced terms, when plain products
// overflowed.
bool AddReduced(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    // For 1/6 + 1/10: g = 2, xFactor = 5, yFactor = 3, den = 30, numerators 5 and 3, sum 8/30,
    // reduced to 4/15. Because the multiplications use the least common denominator, they overflow
    // later than the plain cross products.
    const TFormulaNumber x = Reduced(a), y = Reduced(b);
    const TFormulaInt g =
        static_cast<TFormulaInt>(Gcd(static_cast<TFormulaUInt>(x.Den), static_cast<TFormulaUInt>(y.Den)));
    const TFormulaInt xFactor = y.Den / g, yFactor = x.Den / g;
    TFormulaInt den, xn, yn, num;
    if (!Mul(x.Den, xFactor, den) || !Mul(x.Num, xFactor, xn) || !Mul(y.Num, yFactor, yn) ||
        !Add(xn, yn, num))
        return false;
    out = Reduced(TFormulaNumber::Fraction(num, den));
    return true;
}

// The first attempt multiplies straight across and leaves the result unreduced. Only on overflow
// does it cancel across: for (4/9) * (3/8), g1 = gcd(4, 8) = 4 and g2 = gcd(3, 9) = 3, giving 1/6.
bool ExactProduct(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    TFormulaInt num, den;
    if (Mul(a.Num, b.Num, num) && Mul(a.Den, b.Den, den)) {
        out = TFormulaNumber::Fraction(num, den);
        return true;
    }
    // Cancel across first: a.Num with b.Den and b.Num with a.Den.
    const TFormulaInt g1 = static_cast<TFormulaInt>(Gcd(Magnitude(a.Num), static_cast<TFormulaUInt>(b.Den)));
    const TFormulaInt g2 = static_cast<TFormulaInt>(Gcd(Magnitude(b.Num), static_cast<TFormulaUInt>(a.Den)));
    if (g1 == 0 || g2 == 0) return false;  // cannot be: denominators are positive
    if (!Mul(a.Num / g1, b.Num / g2, num) || !Mul(a.Den / g2, b.Den / g1, den)) return false;
    out = TFormulaNumber::Fraction(num, den);
    return true;
}

// x^k by repeated squaring; false when a term overflows.
bool ExactWholePower(TFormulaNumber x, TFormulaUInt k, TFormulaNumber& out) {
    // For k = 5 (binary 101) the low bit takes base, the base squares twice to base^4, and the
    // last bit multiplies that in, giving base^5. The break before the final squaring spares a
    // square that is never used and could overflow. A reduced base gives a result in lowest terms,
    // since powers of coprime terms stay coprime.
    TFormulaInt num = 1, den = 1, baseNum = x.Num, baseDen = x.Den;
    for (;;) {
        if ((k & 1) != 0 && (!Mul(num, baseNum, num) || !Mul(den, baseDen, den))) return false;
        k >>= 1;
        if (k == 0) break;
        if (!Mul(baseNum, baseNum, baseNum) || !Mul(baseDen, baseDen, baseDen)) return false;
    }
    out = TFormulaNumber::Fraction(num, den);
    return true;
}

// k = 0 gives 1 for any base, including 0^0. A negative k inverts the reduced base first and
// refuses an exact zero. If the exact powers overflow, or a is inexact, std::pow in long double
// takes over.
bool WholePower(const TFormulaNumber& a, TFormulaInt k, TFormulaNumber& out) {
    if (k == 0) {
        out = TFormulaNumber::Integer(1);
        return true;
    }
    if (a.Exact()) {
        TFormulaNumber base = Reduced(a);
        if (k < 0) {
            if (base.Num == 0) return false;
            base = Reciprocal(base);
        }
        if (ExactWholePower(base, Magnitude(k), out)) return true;
    }
    // Also reached when the exact power overflowed, so a zero base with a negative k is checked
    // again for the real path.
    const long double x = a.ToReal();
    if (x == 0 && k < 0) return false;
    return Real(std::pow(x, static_cast<long double>(k)), out);
}

// The whole root of v when v is a square.
bool SquareRoot(TFormulaUInt v, TFormulaUInt& root) {
    // A first guess in doubles where v has at most 64 bits (the usual case, and much quicker
    // than long doubles of 128-bit integers), then the exact correction.
    TFormulaUInt r = (v >> 64) == 0
                         ? static_cast<TFormulaUInt>(std::sqrt(static_cast<double>(static_cast<uint64_t>(v))))
                         : static_cast<TFormulaUInt>(std::sqrt(static_cast<long double>(v)));
    // v < 2^127, so r and r + 1 stay below 2^64 and their squares fit.
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    // The rounded guess is moved until r = floor(sqrt(v)). For v = 50, r = 7, since 49 <= 50 < 64.
    root = r;
    // False for non-squares: 50 gives root 7 but 49 != 50.
    return r * r == v;
}

// Truncates, then steps away from zero when the dropped part exceeds one half, or equals it while
// whole is odd: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2. fmod keeps the sign, so -3 counts as
// odd too.
long double RoundHalfEven(long double x) {
    long double whole = std::trunc(x);
    const long double part = std::fabs(x - whole);
    if (part > 0.5L || (part == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += x < 0 ? -1 : 1;
    return whole;
}

// Returns false for functions with no exact form here, which sends the caller to RealFunction.
// Integer division truncates toward zero, so Int of -7/2 is -3. The remainder takes the
// numerator's sign, so Frac of -7/2 is -1/2.
bool ExactFunction(TFormulaFunction function, const TFormulaNumber& a, TFormulaNumber& out) {
    switch (function) {
        case TFormulaFunction::Abs:
            out = TFormulaNumber::Fraction(a.Num < 0 ? -a.Num : a.Num, a.Den);
            return true;
        case TFormulaFunction::Int:
        case TFormulaFunction::Trunc:
            out = TFormulaNumber::Fraction(a.Num / a.Den, 1);
            return true;
        case TFormulaFunction::Frac:
            out = TFormulaNumber::Fraction(a.Num % a.Den, a.Den);
            return true;
        case TFormulaFunction::Round: {
            // Compares the remainder with what is left of the denominator, so halves are found
            // without division. 5/2: whole 2, part 1, rest 1, even, so 2. 7/2: whole 3 is odd, so
            // 4. -7/2 gives -4.
            TFormulaInt whole = a.Num / a.Den;
            const TFormulaUInt part = Magnitude(a.Num % a.Den),
                               rest = static_cast<TFormulaUInt>(a.Den) - part;
            if (part > rest || (part == rest && (whole & 1) != 0)) whole += a.Num < 0 ? -1 : 1;
            out = TFormulaNumber::Fraction(whole, 1);
            return true;
        }
        case TFormulaFunction::Sign:
            out = TFormulaNumber::Integer(a.Num > 0 ? 1 : a.Num < 0 ? -1 : 0);
            return true;
        case TFormulaFunction::Not:
            out = TFormulaNumber::Integer(a.Num == 0 ? 1 : 0);
            return true;
        case TFormulaFunction::Sqrt: {
            if (a.Num < 0) return false;
            // Reducing first lets a rational square show as two whole squares: 8/2 becomes 4/1 and
            // gives 2, while 8 alone is not a square. A non-square falls through to the real path.
            const TFormulaNumber x = Reduced(a);
            TFormulaUInt num, den;
            if (!SquareRoot(static_cast<TFormulaUInt>(x.Num), num) ||
                !SquareRoot(static_cast<TFormulaUInt>(x.Den), den))
                return false;
            out = TFormulaNumber::Fraction(static_cast<TFormulaInt>(num), static_cast<TFormulaInt>(den));
            return true;
        }
        default:
            return false;
    }
}

// Domain checks come before log, sqrt, asin and acos. Overflowing results such as a large exp are
// refused by Real.
bool RealFunction(TFormulaFunction function, long double x, TFormulaNumber& out) {
    switch (function) {
        case TFormulaFunction::ArcTan:
            return Real(std::atan(x), out);
        case TFormulaFunction::Cos:
            return Real(std::cos(x), out);
        case TFormulaFunction::Sin:
            return Real(std::sin(x), out);
        case TFormulaFunction::Tan:
            return Real(std::tan(x), out);
        case TFormulaFunction::Abs:
            return Real(std::fabs(x), out);
        case TFormulaFunction::Exp:
            return Real(std::exp(x), out);
        case TFormulaFunction::Ln:
            return x > 0 && Real(std::log(x), out);
        case TFormulaFunction::Log:
            return x > 0 && Real(std::log10(x), out);
        case TFormulaFunction::Sqrt:
            return x >= 0 && Real(std::sqrt(x), out);
        case TFormulaFunction::Sqr:
            return Real(x * x, out);
        case TFormulaFunction::Int:
        case TFormulaFunction::Trunc:
            return Real(std::trunc(x), out);
        case TFormulaFunction::Frac:
            return Real(x - std::trunc(x), out);
        case TFormulaFunction::Round:
            return Real(RoundHalfEven(x), out);
        case TFormulaFunction::ArcSin:
            return std::fabs(x) <= 1 && Real(std::asin(x), out);
        case TFormulaFunction::ArcCos:
            return std::fabs(x) <= 1 && Real(std::acos(x), out);
        case TFormulaFunction::Sign:
            return Real(x > 0 ? 1 : x < 0 ? -1 : 0, out);
        case TFormulaFunction::Not:
            return Real(x == 0 ? 1 : 0, out);
    }
    return false;
}

// floor(r * 10^places / d) for r < d of any size, one digit at a time: ten additions of r
// with d taken off whenever it fits never pass 2d, which 128 bits hold.
uint32_t LongFractionDigits(TFormulaUInt r, TFormulaUInt d, int places) {
    // With r = 1, d = 3 and two places, each pass adds 1 ten times and takes off 3 three times,
    // leaving 1; the digits are 3 then 33 = floor(100 / 3).
    uint32_t digits = 0;
    for (int place = 0; place < places; ++place) {
        TFormulaUInt tenfold = 0;
        uint32_t digit = 0;
        for (int i = 0; i < 10; ++i) {
            tenfold += r;
            if (tenfold >= d) {
                tenfold -= d;
                ++digit;
            }
        }
        r = tenfold;
        digits = digits * 10 + digit;
    }
    return digits;
}

}  // namespace

// Exact terms are divided in long double, so terms longer than its mantissa lose precision.
long double TFormulaNumber::ToReal() const {
    if (!Exact()) return Real;
    return static_cast<long double>(Num) / static_cast<long double>(Den);
}

// Never fails. Negating Num is valid because exact numerators are never IntMin.
bool NegateNumber(const TFormulaNumber& a, TFormulaNumber& out) {
    out = a.Exact() ? TFormulaNumber::Fraction(-a.Num, a.Den) : TFormulaNumber::Inexact(-a.Real);
    return true;
}

// Tries, in order, a shared denominator, cross products (1/3 + 1/6 gives 9/18, unreduced), the
// reduced least common denominator, and finally long double.
bool AddNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    if (a.Exact() && b.Exact()) {
        TFormulaInt num, aPart, bPart, den;
        if (a.Den == b.Den) {
            if (Add(a.Num, b.Num, num)) {
                out = TFormulaNumber::Fraction(num, a.Den);
                return true;
            }
        } else if (Mul(a.Num, b.Den, aPart) && Mul(b.Num, a.Den, bPart) && Add(aPart, bPart, num) &&
                   Mul(a.Den, b.Den, den)) {
            out = TFormulaNumber::Fraction(num, den);
            return true;
        }
        if (AddReduced(a, b, out)) return true;
    }
    return Real(a.ToReal() + b.ToReal(), out);
}

// NegateNumber cannot fail, so its result is not checked.
bool SubtractNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    TFormulaNumber negated;
    NegateNumber(b, negated);
    return AddNumbers(a, negated, out);
}

// An exact pair whose product overflows even after cross-cancelling is multiplied in long double.
bool MultiplyNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    if (a.Exact() && b.Exact() && ExactProduct(a, b, out)) return true;
    return Real(a.ToReal() * b.ToReal(), out);
}

bool DivideNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    // A zero divisor of either kind is refused before Reciprocal, which needs a non-zero value.
    if (b.Exact() ? b.Num == 0 : b.Real == 0) return false;
    if (a.Exact() && b.Exact() && ExactProduct(a, Reciprocal(b), out)) return true;
    return Real(a.ToReal() / b.ToReal(), out);
}

bool PowerNumbers(const TFormulaNumber& a, const TFormulaNumber& b, TFormulaNumber& out) {
    if (b.Exact()) {
        // An exact exponent that reduces to a whole number, such as 4/2, keeps exact whole powers.
        // Other exponents go to std::pow with the two undefined cases refused first.
        const TFormulaNumber k = Reduced(b);
        if (k.Den == 1) return WholePower(a, k.Num, out);
    }
    const long double x = a.ToReal(), y = b.ToReal();
    if (x == 0 && y < 0) return false;
    if (x < 0 && y != std::trunc(y)) return false;
    return Real(std::pow(x, y), out);
}

bool ApplyFunction(TFormulaFunction function, const TFormulaNumber& a, TFormulaNumber& out) {
    // Squaring by multiplication keeps exact values exact, which RealFunction would not.
    if (function == TFormulaFunction::Sqr) return MultiplyNumbers(a, a, out);
    if (a.Exact()) {
        // A negative exact root is refused here, before any exact or real attempt.
        if (function == TFormulaFunction::Sqrt && a.Num < 0) return false;
        if (ExactFunction(function, a, out)) return true;
    }
    return RealFunction(function, a.ToReal(), out);
}

// For up to nine places, scale = 10^places fits uint32_t. On the 64-bit path rest < den < 2^64, so
// rest * scale fits in 128 bits. For 18/10 with two places, rest is 8, scaled is 800, and 800 / 10
// = 80.
uint32_t FractionDigits(const TFormulaNumber& x, int places) {
    if (places <= 0) return 0;
    uint32_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    if (x.Exact()) {
        const TFormulaUInt num = Magnitude(x.Num), den = static_cast<TFormulaUInt>(x.Den);
        if ((num >> 64) == 0 && (den >> 64) == 0) {
            const uint64_t rest = static_cast<uint64_t>(num) % static_cast<uint64_t>(den);
            const TFormulaUInt scaled = static_cast<TFormulaUInt>(rest) * scale;
            if ((scaled >> 64) == 0)
                return static_cast<uint32_t>(static_cast<uint64_t>(scaled) / static_cast<uint64_t>(den));
            return static_cast<uint32_t>(scaled / den);
        }
        // Terms over 64 bits could overflow rest * scale, so the digits come one at a time
        // instead.
        return LongFractionDigits(num % den, den, places);
    }
    // Inexact values take their digits from the long double. The sign is ignored, and non-finite
    // values give 0.
    const long double magnitude = std::fabs(x.Real);
    if (!std::isfinite(magnitude)) return 0;
    const long double digits = std::trunc((magnitude - std::trunc(magnitude)) * scale);
    // A fraction just below 1 may round up to the scale itself.
    return digits >= scale ? scale - 1 : static_cast<uint32_t>(digits);
}

}  // namespace quintela
