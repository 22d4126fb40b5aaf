#include "stats/families/characteristic_kernels.h"

#include "core/vector_kernels.h"
#include "stats/families/measure_kernel_forms.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

namespace {

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// The differences of each spread combination level by level inside its lane. Level k holds
// 5 - k values in bytes 0..4 - k; the bytes above them are not cleared, since a level's
// values only read the bytes of the level before up to one place higher.
template <TVarnelMode Mode>
struct TCharacteristicLanes {
    static constexpr size_t SmallValues = 0;
    // Ascending numbers of the game give at most 45.
    static constexpr size_t GroupCountBound = 64;
    measure_vector::TSpread Spread;

    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        using measure_vector::AbsDiffBytes;
        using measure_vector::Lanes64;
        exact = 0xFF;
        __m512i level = measure_vector::NeighbourDiffBytes(Spread(group));
        level = AbsDiffBytes(level, _mm512_srli_epi64(level, 8));
        level = AbsDiffBytes(level, _mm512_srli_epi64(level, 8));  // x, y in bytes 0 and 1
        const __m512i d = _mm512_and_si512(AbsDiffBytes(level, _mm512_srli_epi64(level, 8)), Lanes64(0xFF));
        if constexpr (Mode == TVarnelMode::Difference) {
            return d;
        } else {
            static_assert(Mode == TVarnelMode::SumWhenClose);
            const __m512i sum =
                _mm512_sad_epu8(_mm512_and_si512(level, Lanes64(0xFFFF)), _mm512_setzero_si512());
            return _mm512_mask_blend_epi64(_mm512_cmplt_epu64_mask(d, Lanes64(2)), d, sum);
        }
    }
};

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

template <TVarnelMode Mode>
void TCharacteristicMeasure<Mode>::Count(std::span<const TCombRec> combs, TCharacteristicCounts& counts) {
    CountMeasuresWith<TCharacteristicLanes<Mode>>(
        combs, [](const uint8_t* nums) { return Of(nums); }, counts);
}

template <TVarnelMode Mode>
void TCharacteristicMeasure<Mode>::Match(const TCharacteristicAnswers& answers, const TCombRec* combs,
                                         size_t count, uint8_t* flags) {
    MatchMeasuresWith<TCharacteristicLanes<Mode>>(
        answers, [](const uint8_t* nums) { return Of(nums); }, combs, count, flags);
}

template struct TCharacteristicMeasure<TVarnelMode::Difference>;
template struct TCharacteristicMeasure<TVarnelMode::SumWhenClose>;

}  // namespace quintela
