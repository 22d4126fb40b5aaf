/*
 * AVX-512 forms of the lane step, the batch load and the digit extraction, each treating the
 * sixteen lanes as two halves of eight 64-bit lanes. RunStep covers negation and the whole and
 * fractional add, subtract, multiply and divide, and returns false for anything else so the caller
 * runs its plain loop. LoadNumbers gathers one position of sixteen five-byte combinations with a
 * byte permute, and Digits computes the scaled digits in doubles.
 */
#include "core/vector_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include <immintrin.h>

#include "stats/shredding/formula_lanes_vector.h"

namespace quintela::lanes_vector {

QUINTELA_VECTOR_CODE_BEGIN

namespace {

// FormulaLaneCount / Half gives the two passes of every loop here.
constexpr int Half = 8;  // lanes per register

inline QUINTELA_VECTOR_TARGET __m512i Load(const int64_t* p, int h) {
    return _mm512_loadu_si512(p + Half * h);
}
inline QUINTELA_VECTOR_TARGET void Store(int64_t* p, int h, __m512i v) {
    _mm512_storeu_si512(p + Half * h, v);
}

// num/den with den made positive; a zero den marks the lanes and becomes 1.
inline QUINTELA_VECTOR_TARGET void StoreFraction(__m512i num, __m512i den, int64_t* rn, int64_t* rd, int h,
                                                 uint32_t& undefined) {
    // The zero mask is taken from the denominator before its sign is flipped.
    const __mmask8 zero = _mm512_cmpeq_epi64_mask(den, _mm512_setzero_si512());
    const __m512i sign = _mm512_srai_epi64(den, 63);
    Store(rn, h, _mm512_sub_epi64(_mm512_xor_si512(num, sign), sign));
    const __m512i positive = _mm512_sub_epi64(_mm512_xor_si512(den, sign), sign);
    // Example: -5 / -4 is stored as 5/4, and a zero denominator stores 1.
    Store(rd, h, _mm512_mask_mov_epi64(positive, zero, _mm512_set1_epi64(1)));
    // The second half's mask bits land on bits 8..15.
    undefined |= static_cast<uint32_t>(zero) << (Half * h);
}

}  // namespace

QUINTELA_VECTOR_TARGET bool RunStep(TFormulaLaneOp op, const int64_t* an, const int64_t* ad,
                                    const int64_t* bn, const int64_t* bd, int64_t* rn, int64_t* rd,
                                    uint32_t& undefined) {
    // For an unsupported operation the default returns false on the first half, before anything is
    // stored.
    for (int h = 0; h < FormulaLaneCount / Half; ++h) {
        const __m512i a = Load(an, h), b = Load(bn, h);
        switch (op) {
            case TFormulaLaneOp::WholeAdd:
                Store(rn, h, _mm512_add_epi64(a, b));
                break;
            case TFormulaLaneOp::WholeSubtract:
                Store(rn, h, _mm512_sub_epi64(a, b));
                break;
            case TFormulaLaneOp::WholeMultiply:
                // mullo keeps the low 64 bits, the same as the plain multiplication.
                Store(rn, h, _mm512_mullo_epi64(a, b));
                break;
            case TFormulaLaneOp::Negate:
                Store(rn, h, _mm512_sub_epi64(_mm512_setzero_si512(), a));
                Store(rd, h, Load(ad, h));
                break;
            case TFormulaLaneOp::Add:
            case TFormulaLaneOp::Subtract: {
                const __m512i aDen = Load(ad, h), bDen = Load(bd, h);
                const __m512i left = _mm512_mullo_epi64(a, bDen), right = _mm512_mullo_epi64(b, aDen);
                Store(rn, h,
                      op == TFormulaLaneOp::Add ? _mm512_add_epi64(left, right)
                                                : _mm512_sub_epi64(left, right));
                Store(rd, h, _mm512_mullo_epi64(aDen, bDen));
                break;
            }
            case TFormulaLaneOp::Multiply:
                Store(rn, h, _mm512_mullo_epi64(a, b));
                Store(rd, h, _mm512_mullo_epi64(Load(ad, h), Load(bd, h)));
                break;
            case TFormulaLaneOp::Divide:
                StoreFraction(_mm512_mullo_epi64(a, Load(bd, h)), _mm512_mullo_epi64(Load(ad, h), b), rn, rd,
                              h, undefined);
                break;
            default:
                return false;
        }
    }
    return true;
}

QUINTELA_VECTOR_TARGET void LoadNumbers(const TCombRec* combs, int position, int64_t* lanes) {
    // A combination is five bytes, so sixteen of them make 80.
    static_assert(sizeof(TCombRec) == NumsInDraw && FormulaLaneCount * NumsInDraw == 80);
    // The 80 bytes of the sixteen combinations as bytes 0..63 and 16..79: two plain loads
    // that read nothing beyond them.
    const auto* bytes = reinterpret_cast<const uint8_t*>(combs);
    // high covers bytes 16..79, so no load reads past the batch.
    const __m512i low = _mm512_loadu_si512(bytes), high = _mm512_loadu_si512(bytes + 16);
    alignas(16) uint8_t picks[16];
    for (int l = 0; l < FormulaLaneCount; ++l) {
        const int at = NumsInDraw * l + position;
        // Indexes from 64 on pick from the second register, whose byte j is byte 16 + j.
        picks[l] = static_cast<uint8_t>(at < 64 ? at : 64 + at - 16);
    }
    const __m512i pick = _mm512_castsi128_si512(_mm_load_si128(reinterpret_cast<const __m128i*>(picks)));
    // Only the low sixteen result bytes are kept, so only the first sixteen picks matter.
    const __m128i numbers = _mm512_castsi512_si128(_mm512_permutex2var_epi8(low, pick, high));
    // Bytes 0..7 are zero-extended into lanes 0..7, and bytes 8..15 into lanes 8..15.
    Store(lanes, 0, _mm512_cvtepu8_epi64(numbers));
    Store(lanes, 1, _mm512_cvtepu8_epi64(_mm_srli_si128(numbers, 8)));
}

QUINTELA_VECTOR_TARGET void Digits(uint64_t scale, const int64_t* num, const int64_t* den, uint32_t undefined,
                                   int count, uint32_t* values) {
    const __m512i scaleWhole = _mm512_set1_epi64(static_cast<long long>(scale));
    const __m512d scaleReal = _mm512_set1_pd(static_cast<double>(scale));
    for (int h = 0; h < FormulaLaneCount / Half; ++h) {
        const int left = count - Half * h;
        // A batch of at most eight stops after the first half.
        if (left <= 0) break;
        const __m512i scaled = _mm512_mullo_epi64(_mm512_abs_epi64(Load(num, h)), scaleWhole);
        // Below 2^53 the floors of both quotients are exact (see narrow::ScaledDigits).
        const __m512i quotient =
            _mm512_cvttpd_epi64(_mm512_div_pd(_mm512_cvtepi64_pd(scaled), _mm512_cvtepi64_pd(Load(den, h))));
        // The remainder is quotient - floor(quotient / scale) * scale. With scale 100 and quotient
        // 1234, wholes is 12 and the digits are 34.
        const __m512i wholes = _mm512_cvttpd_epi64(_mm512_div_pd(_mm512_cvtepi64_pd(quotient), scaleReal));
        const __m512i digits = _mm512_sub_epi64(quotient, _mm512_mullo_epi64(wholes, scaleWhole));
        const auto defined = static_cast<__mmask8>(~(undefined >> (Half * h)));
        // Only the first count lanes are stored. With count 11 the second half has 3 left and the
        // mask 0b111.
        const auto wanted = static_cast<__mmask8>(left >= Half ? 0xFF : (1u << left) - 1);
        _mm256_mask_storeu_epi32(values + Half * h, wanted,
                                 _mm512_cvtepi64_epi32(_mm512_maskz_mov_epi64(defined, digits)));
    }
}

QUINTELA_VECTOR_CODE_END

}  // namespace quintela::lanes_vector

#endif
