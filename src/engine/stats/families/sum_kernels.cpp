#include "stats/families/sum_kernels.h"

#include <bit>

#include "core/vector_kernels.h"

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

// Triples for combinations of five different numbers 1..63 (the others go the plain way):
// the ten sums of two numbers as bytes, looked up in the combination's number mask. A sum
// can then never be one of its own two numbers.
struct TPairSumTripleLanes {
    // Five different numbers give at most 4.
    static constexpr size_t SmallValues = 5;
    TCombMaskBuilder Masks;
    __m512i FirstOfPair[2], SecondOfPair[2];

    QUINTELA_VECTOR_TARGET TPairSumTripleLanes() {
        constexpr int Pairs[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                      {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
        for (int r = 0; r < 2; ++r) {
            alignas(64) uint8_t first[64] = {}, second[64] = {};
            for (unsigned k = 0; k < TCombMaskBuilder::GroupSize; ++k)
                for (int p = 0; p < 8 && 8 * r + p < 10; ++p) {
                    first[8 * k + p] = static_cast<uint8_t>(5 * k + Pairs[8 * r + p][0]);
                    second[8 * k + p] = static_cast<uint8_t>(5 * k + Pairs[8 * r + p][1]);
                }
            FirstOfPair[r] = _mm512_load_si512(first);
            SecondOfPair[r] = _mm512_load_si512(second);
        }
    }
    // Bit 8k + p: pair p of register r (r = 0: pairs 0..7, r = 1: pairs 8 and 9) of
    // combination k adds up to one of its numbers.
    QUINTELA_VECTOR_TARGET __mmask64 Hits(__m512i group, __m512i masks, int r) const {
        const __m512i sums = _mm512_add_epi8(_mm512_permutexvar_epi8(FirstOfPair[r], group),
                                             _mm512_permutexvar_epi8(SecondOfPair[r], group));
        const __mmask64 inPairs = r == 0 ? ~__mmask64{0} : 0x0303030303030303ull;
        return _mm512_bitshuffle_epi64_mask(masks, sums) &
               _mm512_cmplt_epu8_mask(sums, _mm512_set1_epi8(64)) & inPairs;
    }
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        const __m512i masks = Masks.Masks(group);
        exact = Masks.Plain(masks) & _mm512_testn_epi64_mask(masks, measure_vector::Lanes64(1));
        const __m512i one = _mm512_set1_epi8(1);
        const __m512i hits = _mm512_add_epi8(_mm512_maskz_mov_epi8(Hits(group, masks, 0), one),
                                             _mm512_maskz_mov_epi8(Hits(group, masks, 1), one));
        return _mm512_sad_epu8(hits, _mm512_setzero_si512());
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
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        CountMeasuresVector(combs, TPairSumTripleLanes(), PairSumTriplesOf, counts);
        return;
    }
#endif
    CountMeasuresPlain(combs, PairSumTriplesOf, counts);
}

void TPairSumTriples::Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                            uint8_t* flags) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchMeasuresVector(answers, TPairSumTripleLanes(), PairSumTriplesOf, combs, count, flags);
        return;
    }
#endif
    MatchMeasuresPlain(answers, PairSumTriplesOf, combs, count, flags);
}

}  // namespace quintela
