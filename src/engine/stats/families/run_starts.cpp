/*
 * Finds which of up to 64 neighbouring combinations begin a new run of equal first four numbers,
 * as one bit each. RunStarts uses the vector kernel when VectorKernelsEnabled allows it at run
 * time, else the plain loop. Both forms read each four-number prefix as one 32-bit word and
 * compare it with the one before.
 */
#include "stats/families/run_starts.h"

#include <cstring>

#include "core/vector_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

namespace {

// Copying four bytes into one word lets a single compare test all four numbers, and memcpy avoids
// an unaligned read.
uint32_t PrefixOf(const TCombRec& comb) {
    uint32_t prefix;
    std::memcpy(&prefix, comb.Nums, sizeof prefix);
    return prefix;
}

uint64_t RunStartsPlain(const TCombRec* combs, size_t count, bool hasPrevious) {
    uint64_t starts = 0;
    for (size_t i = 0; i < count; ++i) {
        // combs[-1] is read only when hasPrevious; otherwise the || stops first and bit 0 is set.
        const bool start = i == 0 ? !hasPrevious || PrefixOf(combs[0]) != PrefixOf(combs[-1])
                                  : PrefixOf(combs[i]) != PrefixOf(combs[i - 1]);
        starts |= uint64_t{start} << i;
    }
    return starts;
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Eight combinations a group, one a lane; each lane is compared with the lane before it
// (lane 0 with the last lane of the group before). Bit 0 of the whole is worked out apart.
QUINTELA_VECTOR_TARGET uint64_t RunStartsVector(const TCombRec* combs, size_t count, bool hasPrevious) {
    using measure_vector::Lanes64;
    using measure_vector::TGroup;
    const measure_vector::TSpread spread;
    const size_t groups = count / TGroup::GroupSize;
    uint64_t starts = 0;
    __m512i before = _mm512_setzero_si512();
    for (size_t g = 0; g < groups; ++g) {
        const size_t first = g * TGroup::GroupSize;
        const __m512i own = spread(TGroup::Load(combs + first, first + TGroup::WholeLoadEntries <= count));
        // Lane 0 takes lane 7 of the group before (zero for the first group), and lanes 1..7 take
        // own lanes 0..6.
        const __m512i previous = _mm512_alignr_epi64(own, before, 7);
        const __mmask8 differ =
            _mm512_test_epi64_mask(_mm512_xor_si512(own, previous), Lanes64(0xFFFFFFFFull));
        starts |= uint64_t{differ} << first;
        before = own;
    }
    const size_t done = groups * TGroup::GroupSize;
    // Leftovers go through the plain loop; for example, 4 of 20 after two groups of 8 fill bits
    // 16..19.
    if (done < count) starts |= RunStartsPlain(combs + done, count - done, done > 0 || hasPrevious) << done;
    // The first group compared lane 0 with zeros, so bit 0 is replaced by the plain answer.
    if (count > 0) starts = (starts & ~uint64_t{1}) | (RunStartsPlain(combs, 1, hasPrevious) & 1);
    return starts;
}

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

uint64_t RunStarts(const TCombRec* combs, size_t count, bool hasPrevious) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) return RunStartsVector(combs, count, hasPrevious);
#endif
    return RunStartsPlain(combs, count, hasPrevious);
}

}  // namespace quintela
