// Vector form (core/vector_kernels.h) of the number masks of combinations: bit n set for
// each number n of the combination, eight combinations at a time, one per 64-bit lane.
// Only for the kernels' own vector code: include it where QUINTELA_VECTOR_KERNELS is set.
#pragma once
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "core/records.h"
#include "core/vector_kernels.h"

namespace quintela {

struct TCombMaskBuilder {
    static constexpr size_t GroupSize = 8;
    // Bytes of a group: the low 40 of a 64-byte register.
    static constexpr __mmask64 GroupBytes = (__mmask64{1} << (GroupSize * sizeof(TCombRec))) - 1;
    // A 64-byte load reaches into this many entries.
    static constexpr size_t WholeLoadEntries = (64 + sizeof(TCombRec) - 1) / sizeof(TCombRec);

    __m512i Pick[NumsInDraw];  // byte 8k of Pick[i] picks number i of combination k
    __m512i One;
    __m512i Five;

    QUINTELA_VECTOR_TARGET TCombMaskBuilder() {
        alignas(64) uint8_t control[64];
        for (int i = 0; i < NumsInDraw; ++i) {
            for (unsigned b = 0; b < 64; ++b) control[b] = 0;
            for (unsigned k = 0; k < GroupSize; ++k) control[8 * k] = static_cast<uint8_t>(5 * k + i);
            Pick[i] = _mm512_load_si512(control);
        }
        One = _mm512_set1_epi64(1);
        Five = _mm512_set1_epi64(NumsInDraw);
    }

    // The group starting at `group` (eight entries; a plain load when `whole`, which reads 64
    // bytes, else a masked one).
    QUINTELA_VECTOR_TARGET static __m512i Load(const TCombRec* group, bool whole) {
        return whole ? _mm512_loadu_si512(group) : _mm512_maskz_loadu_epi8(GroupBytes, group);
    }

    // The masks of the eight combinations in the low 40 bytes; a number from 64 up adds no bit.
    QUINTELA_VECTOR_TARGET __m512i Masks(__m512i bytes) const {
        constexpr __mmask64 LowBytes = 0x0101010101010101ull;
        const __m512i b0 = _mm512_sllv_epi64(One, _mm512_maskz_permutexvar_epi8(LowBytes, Pick[0], bytes));
        const __m512i b1 = _mm512_sllv_epi64(One, _mm512_maskz_permutexvar_epi8(LowBytes, Pick[1], bytes));
        const __m512i b2 = _mm512_sllv_epi64(One, _mm512_maskz_permutexvar_epi8(LowBytes, Pick[2], bytes));
        const __m512i b3 = _mm512_sllv_epi64(One, _mm512_maskz_permutexvar_epi8(LowBytes, Pick[3], bytes));
        const __m512i b4 = _mm512_sllv_epi64(One, _mm512_maskz_permutexvar_epi8(LowBytes, Pick[4], bytes));
        constexpr int OrOfThree = 0xFE;
        return _mm512_ternarylogic_epi64(_mm512_ternarylogic_epi64(b0, b1, b2, OrOfThree), b3, b4, OrOfThree);
    }

    // Lanes whose combination has five different numbers below 64 (five bits in its mask).
    QUINTELA_VECTOR_TARGET __mmask8 Plain(__m512i masks) const {
        return _mm512_cmpeq_epi64_mask(_mm512_popcnt_epi64(masks), Five);
    }
};

}  // namespace quintela
