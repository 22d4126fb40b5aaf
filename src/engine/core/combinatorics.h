// Counting routines: factorials, binomials, ceilings and runs of consecutive numbers.
#pragma once
#include <cstdint>

namespace quintela {

// n! for n = 0..255 (0! = 1).
long double Factorial(uint8_t n);
// C(n, k), exact; 1 whenever k >= n. Throws EQuintelaError when the value exceeds 32 bits.
uint32_t Binomial(uint8_t n, uint8_t k);
// How many combinations of `drawn` numbers out of `total` share exactly k numbers with one
// drawn combination: C(drawn, k) * C(total - drawn, drawn - k); 1 whenever k >= total.
uint32_t MatchVariants(uint8_t total, uint8_t drawn, uint8_t k);

// a div b, plus 1 when a mod b is not 0.
constexpr int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }
// Cells needed for first..last in groups of size; with first 0 it is ceil(last / size).
constexpr int RangeCells(int first, int last, int size) {
    return first == 0 ? CeilDiv(last, size) : CeilDiv(last - first + 1, size);
}
// a + (a+1) + ... + (a+count-1).
constexpr int SumFrom(int a, int count) { return a * count + count * (count - 1) / 2; }
// a + (a-1) + ... + (a-count+1).
constexpr int SumDown(int a, int count) { return a * count - count * (count - 1) / 2; }

}  // namespace quintela
