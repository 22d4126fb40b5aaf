#include "stats/families/sequence_kernels.h"

#include "core/vector_kernels.h"
#include "stats/families/measure_kernel_forms.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

namespace {

constexpr auto RisingStepPatternOf = [](const uint8_t* nums) { return TRisingStepPattern::Of(nums); };

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// The rising steps of each spread combination: byte j of a lane less byte j - 1 saturates
// at 0, so it is 1 exactly where the number is one more than the one before; the steps'
// bits are then added up lane by lane.
struct TRisingStepLanes {
    static constexpr size_t SmallValues = 0;
    static constexpr size_t GroupCountBound = StepPatternLimit;
    static constexpr __mmask64 StepBytes = 0x0F0F0F0F0F0F0F0Full;
    measure_vector::TSpread Spread;
    __m512i Bits;  // byte j - 1 of a lane: the bit of step j

    QUINTELA_VECTOR_TARGET TRisingStepLanes() : Bits(measure_vector::Lanes64(0x08040201ull)) {}
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        const __m512i nums = Spread(group);
        const __m512i rise = _mm512_subs_epu8(_mm512_srli_epi64(nums, 8), nums);
        const __mmask64 steps = _mm512_mask_cmpeq_epi8_mask(StepBytes, rise, _mm512_set1_epi8(1));
        return _mm512_sad_epu8(_mm512_maskz_mov_epi8(steps, Bits), _mm512_setzero_si512());
    }
};

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

void TRisingStepPattern::Count(std::span<const TCombRec> combs, TStepPatternCounts& counts) {
    CountMeasuresWith<TRisingStepLanes>(combs, RisingStepPatternOf, counts);
}

void TRisingStepPattern::Match(const TStepPatternAnswers& answers, const TCombRec* combs, size_t count,
                               uint8_t* flags) {
    MatchMeasuresWith<TRisingStepLanes>(answers, RisingStepPatternOf, combs, count, flags);
}

}  // namespace quintela
