#include "stats/families/sum_kernels.h"

#include <bit>

#include "core/vector_kernels.h"
#include "stats/families/measure_kernel_forms.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

namespace {

// The plain measure as a type of its own, so that the loops inline it.
constexpr auto PairSumTriplesOf = [](const uint8_t* nums) { return PairSumTriples(nums); };

struct TTableSumOf {
    const TNumberValues& Values;
    int operator()(const uint8_t* nums) const { return TableSum(Values, nums); }
};

bool IsIdentity(const TNumberValues& values) {
    for (int n = 0; n < 256; ++n)
        if (values[n] != n) return false;
    return true;
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Table sums: the values looked up for all bytes of the group, spread one combination a
// lane and added up lane by lane.
struct TTableSumLanes {
    static constexpr size_t SmallValues = 0;
    measure_vector::TByteTable Values;
    bool Identity;
    measure_vector::TSpread Spread;

    QUINTELA_VECTOR_TARGET explicit TTableSumLanes(const TNumberValues& values)
        : Values(values.data()), Identity(IsIdentity(values)) {}
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        return _mm512_sad_epu8(Spread(Identity ? group : Values(group)), _mm512_setzero_si512());
    }
};

// Triples for ascending combinations of numbers from 1 (the others go the plain way): the
// sum of two numbers can then only equal a later number, so each of the ten places (two
// numbers, a later one) is one comparison. With the numbers spread one combination a lane,
// the sums of the numbers s apart and the numbers after them are shifts of the lane. A sum
// above 255 wraps below the second number and so equals no later one.
struct TPairSumTripleLanes {
    // Five different numbers give at most 4.
    static constexpr size_t SmallValues = 5;
    measure_vector::TSpread Spread;

    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        const __m512i nums = Spread(group);
        // Each number above the one before it (the first above 0).
        const __mmask64 rising =
            _mm512_mask_cmpgt_epu8_mask(measure_vector::LaneNumberBytes, nums, _mm512_slli_epi64(nums, 8));
        const __m512i falls = _mm512_movm_epi8(~rising & measure_vector::LaneNumberBytes);
        exact = _mm512_testn_epi64_mask(falls, falls);
        // aheadS: byte b of a lane holds number b + S; sumsS: number b + number b + S.
        const __m512i ahead1 = _mm512_srli_epi64(nums, 8), ahead2 = _mm512_srli_epi64(nums, 16);
        const __m512i ahead3 = _mm512_srli_epi64(nums, 24), ahead4 = _mm512_srli_epi64(nums, 32);
        const __m512i sums1 = _mm512_add_epi8(nums, ahead1), sums2 = _mm512_add_epi8(nums, ahead2);
        const __m512i sums3 = _mm512_add_epi8(nums, ahead3);
        constexpr __mmask64 Bytes1 = 0x0101010101010101ull, Bytes2 = Bytes1 * 3, Bytes3 = Bytes1 * 7;
        const __m512i one = _mm512_set1_epi8(1);
        __m512i counted = _mm512_maskz_mov_epi8(_mm512_mask_cmpeq_epi8_mask(Bytes3, sums1, ahead2), one);
        counted =
            _mm512_mask_add_epi8(counted, _mm512_mask_cmpeq_epi8_mask(Bytes2, sums1, ahead3), counted, one);
        counted =
            _mm512_mask_add_epi8(counted, _mm512_mask_cmpeq_epi8_mask(Bytes1, sums1, ahead4), counted, one);
        counted =
            _mm512_mask_add_epi8(counted, _mm512_mask_cmpeq_epi8_mask(Bytes2, sums2, ahead3), counted, one);
        counted =
            _mm512_mask_add_epi8(counted, _mm512_mask_cmpeq_epi8_mask(Bytes1, sums2, ahead4), counted, one);
        counted =
            _mm512_mask_add_epi8(counted, _mm512_mask_cmpeq_epi8_mask(Bytes1, sums3, ahead4), counted, one);
        return _mm512_sad_epu8(counted, _mm512_setzero_si512());
    }
};

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

void CountTableSums(const TNumberValues& values, std::span<const TCombRec> combs, TSumCounts& counts) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        CountMeasuresVector(combs, TTableSumLanes(values), TTableSumOf{values}, counts);
        return;
    }
#endif
    CountMeasuresPlain(combs, TTableSumOf{values}, counts);
}

void MatchTableSums(const TNumberValues& values, const TSumAnswers& answers, const TCombRec* combs,
                    size_t count, uint8_t* flags) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchMeasuresVector(answers, TTableSumLanes(values), TTableSumOf{values}, combs, count, flags);
        return;
    }
#endif
    MatchMeasuresPlain(answers, TTableSumOf{values}, combs, count, flags);
}

int PairSumTriples(const uint8_t* nums) {
    // Five different numbers 1..63, the usual case: a sum of two is never one of the two, so
    // each pair counts when its sum is in the combination's number mask.
    uint64_t mask = 0;
    for (int i = 0; i < NumsInDraw; ++i) mask |= nums[i] < 64 ? uint64_t{1} << nums[i] : 0;
    const bool distinctFromOne = std::popcount(mask) == NumsInDraw && (mask & 1) == 0;
    int triples = 0;
    for (int j = 0; j < NumsInDraw; ++j)
        for (int k = j + 1; k < NumsInDraw; ++k) {
            const int sum = nums[j] + nums[k];
            if (distinctFromOne) {
                triples += sum < 64 ? static_cast<int>((mask >> sum) & 1) : 0;
                continue;
            }
            for (int i = 0; i < NumsInDraw; ++i) triples += (i != j && i != k && nums[i] == sum) ? 1 : 0;
        }
    return triples;
}

void TPairSumTriples::Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts) {
    CountMeasuresWith<TPairSumTripleLanes>(combs, PairSumTriplesOf, counts);
}

void TPairSumTriples::Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                            uint8_t* flags) {
    MatchMeasuresWith<TPairSumTripleLanes>(answers, PairSumTriplesOf, combs, count, flags);
}

}  // namespace quintela
