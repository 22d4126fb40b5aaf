/*
 * Computes factorials, exact 32-bit binomials and match counts. It also checks at compile time
 * that MinSum and MaxSum equal the sums of the lowest and highest NumsInDraw numbers.
 */
#include "core/combinatorics.h"

#include <algorithm>
#include <limits>

#include "core/errors.h"
#include "core/game.h"
#include "core/ui_texts.h"

namespace quintela {

static_assert(SumFrom(1, NumsInDraw) == MinSum);
static_assert(SumDown(MaxNumber, NumsInDraw) == MaxSum);

long double Factorial(uint8_t n) {
    long double result = 1;
    // The product runs in long double because 21! already exceeds 64 bits. For n of 0 or 1 the
    // loop does nothing and gives 1.
    for (int i = 2; i <= n; ++i) result *= i;
    return result;
}

uint32_t Binomial(uint8_t n, uint8_t k) {
    if (k >= n) return 1;
    // Using the smaller of k and n-k keeps the loop short: C(45, 40) takes 5 steps.
    const int kk = std::min<int>(k, n - k);
    // C(n-kk+i, i) grows with i, so an intermediate that leaves 32 bits means the result does.
    uint64_t result = 1;
    for (int i = 1; i <= kk; ++i) {
        // Multiplying before dividing keeps each step exact, since after step i the value is
        // C(n-kk+i, i). For C(5, 2): 1*4/1 = 4, then 4*5/2 = 10.
        result = result * uint64_t(n - kk + i) / uint64_t(i);
        if (result > std::numeric_limits<uint32_t>::max())
            throw EQuintelaError("C(" + std::to_string(n) + ", " + std::to_string(k) +
                                 Tx(") не помещается в 32 бита"));
    }
    return static_cast<uint32_t>(result);
}

uint32_t MatchVariants(uint8_t total, uint8_t drawn, uint8_t k) {
    if (k >= total) return 1;
    // The product is formed in 64 bits so the check below can see an overflow. For example, total
    // 36, drawn 5, k 3 gives C(5,3)*C(31,2) = 10*465 = 4650.
    const uint64_t result = uint64_t(Binomial(drawn, k)) *
                            Binomial(static_cast<uint8_t>(total - drawn), static_cast<uint8_t>(drawn - k));
    if (result > std::numeric_limits<uint32_t>::max())
        throw EQuintelaError(Tx("Число вариантов не помещается в 32 бита"));
    return static_cast<uint32_t>(result);
}

}  // namespace quintela
