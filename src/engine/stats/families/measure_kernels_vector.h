// Vector forms (core/vector_kernels.h) of the measure kernels: eight combinations at a time,
// one per 64-bit lane. A lane measure works the eight measures out of the group's 40 bytes,
//   __m512i Measures(__m512i group, __mmask8& exact) const;
// giving the measures in the lanes and setting in `exact` the lanes it could work out; the
// others (numbers it does not take, such as repeats) are worked out one by one by the plain
// measure. Only for the kernels' own vector code: include it where QUINTELA_VECTOR_KERNELS
// is set.
#pragma once
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/comb_masks_vector.h"
#include "core/vector_kernels.h"
#include "stats/families/measure_kernels.h"

namespace quintela {

QUINTELA_VECTOR_CODE_BEGIN

namespace measure_vector {

using TGroup = TCombMaskBuilder;
// The five bytes of each combination in a lane.
inline constexpr __mmask64 LaneNumberBytes = 0x1F1F1F1F1F1F1F1Full;

inline QUINTELA_VECTOR_TARGET __m512i Lanes64(uint64_t v) {
    return _mm512_set1_epi64(static_cast<long long>(v));
}

// Spreads a group: combination k's numbers into bytes 0..4 of lane k, the other bytes zero.
struct TSpread {
    __m512i Control;
    QUINTELA_VECTOR_TARGET TSpread() {
        alignas(64) uint8_t control[64] = {};
        for (unsigned k = 0; k < TGroup::GroupSize; ++k)
            for (unsigned j = 0; j < NumsInDraw; ++j) control[8 * k + j] = static_cast<uint8_t>(5 * k + j);
        Control = _mm512_load_si512(control);
    }
    QUINTELA_VECTOR_TARGET __m512i operator()(__m512i group) const {
        return _mm512_maskz_permutexvar_epi8(LaneNumberBytes, Control, group);
    }
};

// A table of 256 bytes looked up for every byte of a register.
struct TByteTable {
    __m512i Quarters[4];
    QUINTELA_VECTOR_TARGET explicit TByteTable(const uint8_t* table) {
        for (int q = 0; q < 4; ++q) Quarters[q] = _mm512_loadu_si512(table + 64 * q);
    }
    QUINTELA_VECTOR_TARGET __m512i operator()(__m512i bytes) const {
        const __m512i low = _mm512_permutex2var_epi8(Quarters[0], bytes, Quarters[1]);
        const __m512i high = _mm512_permutex2var_epi8(Quarters[2], bytes, Quarters[3]);
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), low, high);
    }
};

// |a - b| for every byte.
inline QUINTELA_VECTOR_TARGET __m512i AbsDiffBytes(__m512i a, __m512i b) {
    return _mm512_or_si512(_mm512_subs_epu8(a, b), _mm512_subs_epu8(b, a));
}

// The four neighbour differences of each spread combination in bytes 0..3 of its lane, the
// other bytes zero.
inline QUINTELA_VECTOR_TARGET __m512i NeighbourDiffBytes(__m512i spread) {
    return _mm512_and_si512(AbsDiffBytes(spread, _mm512_srli_epi64(spread, 8)), Lanes64(0xFFFFFFFFull));
}

// The measures below this are answered from one register of bits.
inline constexpr size_t AnswerBitCount = 512;

// Answers for eight measures: the bits of the measures below AnswerBitCount, one register.
struct TAnswerBits {
    __m512i Bits;
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET explicit TAnswerBits(const TMeasureAnswers<Limit>& answers) {
        alignas(64) uint64_t bits[8] = {};
        for (size_t m = 0; m < std::min(Limit, AnswerBitCount); ++m)
            bits[m / 64] |= uint64_t{answers[m]} << (m % 64);
        Bits = _mm512_load_si512(bits);
    }
    // Lanes whose measure has the answer 1; `answered` gets the lanes this could answer.
    QUINTELA_VECTOR_TARGET __mmask8 operator()(__m512i measures, __mmask8& answered) const {
        answered = _mm512_cmplt_epu64_mask(measures, Lanes64(AnswerBitCount));
        const __m512i word = _mm512_permutexvar_epi64(_mm512_srli_epi64(measures, 6), Bits);
        const __m512i bit = _mm512_srlv_epi64(word, _mm512_and_si512(measures, Lanes64(63)));
        return _mm512_test_epi64_mask(bit, Lanes64(1));
    }
};

// Counting two lanes at a time, for lane measures whose measures are mostly below P (32 or
// 64): the measures of lanes 2i and 2i + 1 make one index of a table of P x P pairs, so a
// group of eight takes four increments instead of eight.
template <size_t P>
struct TPairTables {
    static_assert(P == 32 || P == 64);
    static constexpr unsigned Shift = std::countr_zero(P);
    static constexpr size_t LaneCount = 4;
    // Groups the tables count without overflow: each takes one per group.
    static constexpr size_t Capacity = 65535;
    // Tables 8 KB apart would put the same pair of each at the same address bits below 4 KB,
    // and the processor would then take an increment of one for a dependence on another.
    static constexpr size_t Padding = 32;

    alignas(64) std::array<std::array<uint16_t, P * P + Padding>, LaneCount> Tables{};
    __m512i Gather;  // words 0, 8, 16, 24 (the pairs in lanes 0, 2, 4, 6) to words 0..3

    QUINTELA_VECTOR_TARGET TPairTables()
        : Gather(_mm512_set_epi64(0, 0, 0, 0, 0, 0, 0, 0x0018001000080000ll)) {}

    // Measures all below P.
    QUINTELA_VECTOR_TARGET void Count(__m512i measures) {
        const __m512i odd = _mm512_bsrli_epi128(measures, 8);
        const __m512i index = _mm512_or_si512(measures, _mm512_slli_epi64(odd, Shift));
        const uint64_t four = static_cast<uint64_t>(
            _mm_cvtsi128_si64(_mm512_castsi512_si128(_mm512_permutexvar_epi16(Gather, index))));
        ++Tables[0][four & 0xFFFF];
        ++Tables[1][(four >> 16) & 0xFFFF];
        ++Tables[2][(four >> 32) & 0xFFFF];
        ++Tables[3][four >> 48];
    }
    // After Capacity groups at most.
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET void Flush(TMeasureCounts<Limit>& counts) {
        MoveTo(counts);
    }

    // counts gains both measures of every pair counted; the tables are cleared.
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET void MoveTo(TMeasureCounts<Limit>& counts) {
        static_assert(P <= Limit);
        constexpr size_t RowVectors = P / 16;  // a row's P counters as 32-bit values
        __m512i columns[RowVectors];
        for (__m512i& c : columns) c = _mm512_setzero_si512();
        for (size_t row = 0; row < P; ++row) {
            int64_t rowTotal = 0;
            for (size_t v = 0; v < RowVectors; ++v) {
                __m512i sum = _mm512_setzero_si512();
                for (const auto& table : Tables)
                    sum = _mm512_add_epi32(
                        sum, _mm512_cvtepu16_epi32(_mm256_load_si256(
                                 reinterpret_cast<const __m256i*>(table.data() + row * P + 16 * v))));
                columns[v] = _mm512_add_epi32(columns[v], sum);
                rowTotal += _mm512_reduce_add_epi32(sum);
            }
            counts[row] += rowTotal;  // the odd lanes' measure
        }
        for (size_t v = 0; v < RowVectors; ++v) {
            alignas(64) uint32_t column[16];
            _mm512_store_si512(column, columns[v]);
            for (size_t c = 0; c < 16; ++c) counts[16 * v + c] += column[c];  // the even lanes'
        }
        for (auto& table : Tables) table.fill(0);
    }
};

// Counting in registers, for lane measures whose measures are mostly below 16: every lane
// keeps a 4-bit counter for each of the 16 measures. After 15 groups the 4-bit counters go
// to 8-bit ones, and those after 255 groups to the counts, so no group waits on memory.
struct TNibbleCounters {
    static constexpr size_t Capacity = 15;
    static constexpr unsigned ByteCapacity = 255 / Capacity;  // flushes the 8-bit counters take

    __m512i Nibbles, EvenBytes, OddBytes;  // byte b of a lane: the measure 2b (2b + 1)
    unsigned Flushes = 0;

    QUINTELA_VECTOR_TARGET TNibbleCounters()
        : Nibbles(_mm512_setzero_si512()),
          EvenBytes(_mm512_setzero_si512()),
          OddBytes(_mm512_setzero_si512()) {}

    // Measures all below 16.
    QUINTELA_VECTOR_TARGET void Count(__m512i measures) {
        Nibbles = _mm512_add_epi64(Nibbles, _mm512_sllv_epi64(Lanes64(1), _mm512_slli_epi64(measures, 2)));
    }
    // After Capacity groups at most.
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET void Flush(TMeasureCounts<Limit>& counts) {
        const __m512i low = _mm512_set1_epi8(0x0F);
        EvenBytes = _mm512_add_epi8(EvenBytes, _mm512_and_si512(Nibbles, low));
        OddBytes = _mm512_add_epi8(OddBytes, _mm512_and_si512(_mm512_srli_epi64(Nibbles, 4), low));
        Nibbles = _mm512_setzero_si512();
        if (++Flushes == ByteCapacity) MoveBytes(counts);
    }
    // counts gains everything counted; the counters are cleared.
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET void MoveTo(TMeasureCounts<Limit>& counts) {
        Flush(counts);
        MoveBytes(counts);
    }

  private:
    template <size_t Limit>
    QUINTELA_VECTOR_TARGET void MoveBytes(TMeasureCounts<Limit>& counts) {
        static_assert(Limit >= 16, "the counters cover the measures 0..15");
        alignas(64) uint8_t even[64], odd[64];
        _mm512_store_si512(even, EvenBytes);
        _mm512_store_si512(odd, OddBytes);
        for (size_t b = 0; b < 64; ++b) {
            counts[2 * (b % 8)] += even[b];
            counts[2 * (b % 8) + 1] += odd[b];
        }
        EvenBytes = OddBytes = _mm512_setzero_si512();
        Flushes = 0;
    }
};

// How a lane measure's groups are counted when all their measures are below Bound: in
// Counters, one of the two kinds above (no bound: 0).
struct TNoGroupCounters {};
template <typename TLaneMeasure>
struct TGroupCounting {
    static constexpr size_t Bound = 0;
    using Counters = TNoGroupCounters;
};
template <typename TLaneMeasure>
requires(TLaneMeasure::GroupCountBound > 0) struct TGroupCounting<TLaneMeasure> {
    static constexpr size_t Bound = TLaneMeasure::GroupCountBound;
    using Counters = std::conditional_t<(Bound <= 16), TNibbleCounters, TPairTables<Bound>>;
};

}  // namespace measure_vector

// flags[i] := answers[measure of combs[i]], as MatchMeasuresPlain with `measureOf`.
template <size_t Limit, typename TLaneMeasure, typename TMeasureOf>
QUINTELA_VECTOR_TARGET void MatchMeasuresVector(const TMeasureAnswers<Limit>& answers,
                                                const TLaneMeasure& lanes, const TMeasureOf& measureOf,
                                                const TCombRec* combs, size_t count, uint8_t* flags) {
    using namespace measure_vector;
    const TAnswerBits answerBits(answers);
    size_t i = 0;
    for (; i + TGroup::GroupSize <= count; i += TGroup::GroupSize) {
        __mmask8 exact, answered;
        const __m512i measures =
            lanes.Measures(TGroup::Load(combs + i, i + TGroup::WholeLoadEntries <= count), exact);
        const __mmask8 yes = answerBits(measures, answered);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(flags + i), _mm_maskz_set1_epi8(yes, 1));
        const unsigned rest = static_cast<uint8_t>(~(exact & answered));
        if (rest == 0) continue;
        alignas(64) uint64_t own[TGroup::GroupSize];
        _mm512_store_si512(own, measures);
        for (unsigned k = 0; k < TGroup::GroupSize; ++k)
            if ((rest >> k) & 1)
                flags[i + k] = answers[(exact >> k) & 1 ? own[k] : measureOf(combs[i + k].Nums)];
    }
    MatchMeasuresPlain(answers, measureOf, combs + i, count - i, flags + i);
}

// counts[measure of c] += 1 for every combination c, as CountMeasuresPlain with `measureOf`.
// Lane measures whose exact measures are all below TLaneMeasure::SmallValues (0: no such
// bound) are counted by comparing all lanes with each of those values; groups whose
// measures are all below TLaneMeasure::GroupCountBound (where it is given: 16, 32 or 64) in
// registers (TNibbleCounters) or in pairs (TPairTables); the others by incrementing a counter
// per lane.
template <size_t Limit, typename TLaneMeasure, typename TMeasureOf>
QUINTELA_VECTOR_TARGET void CountMeasuresVector(std::span<const TCombRec> combs, const TLaneMeasure& lanes,
                                                const TMeasureOf& measureOf, TMeasureCounts<Limit>& counts) {
    using namespace measure_vector;
    using TLanes = TMeasureLanes<Limit>;
    constexpr size_t SmallValues = std::min(TLaneMeasure::SmallValues, Limit);
    using TCounting = TGroupCounting<TLaneMeasure>;
    std::array<int64_t, SmallValues> small{};
    typename TCounting::Counters grouped;
    size_t groupedSinceFlush = 0;    // kept here, in a register
    const TLaneMeasure own = lanes;  // a copy the increments below cannot touch
    for (size_t begin = 0; begin < combs.size(); begin += TLanes::Capacity) {
        const TCombRec* piece = combs.data() + begin;
        const size_t n = std::min(TLanes::Capacity, combs.size() - begin);
        TLanes table;
        size_t i = 0;
        for (; i + TGroup::GroupSize <= n; i += TGroup::GroupSize) {
            __mmask8 exact;
            const __m512i measures =
                own.Measures(TGroup::Load(piece + i, i + TGroup::WholeLoadEntries <= n), exact);
            unsigned rest = 0xFF;  // lanes still to count
            if constexpr (TCounting::Bound > 0) {
                if (_mm512_mask_cmplt_epu64_mask(exact, measures, Lanes64(TCounting::Bound)) == 0xFF) {
                    grouped.Count(measures);
                    if (++groupedSinceFlush == TCounting::Counters::Capacity) {
                        grouped.Flush(counts);
                        groupedSinceFlush = 0;
                    }
                    continue;
                }
            }
            if constexpr (SmallValues > 0) {
                for (size_t v = 0; v < SmallValues; ++v)
                    small[v] += std::popcount(
                        static_cast<unsigned>(_mm512_mask_cmpeq_epi64_mask(exact, measures, Lanes64(v))));
                rest = static_cast<uint8_t>(
                    ~_mm512_mask_cmplt_epu64_mask(exact, measures, Lanes64(SmallValues)));
                if (rest == 0) continue;
            } else if (exact == 0xFF) {
                // Taken out through registers: reading bytes of a register just stored waits long.
                const __m128i m16 = _mm512_cvtepi64_epi16(measures);
                const uint64_t first = static_cast<uint64_t>(_mm_cvtsi128_si64(m16));
                const uint64_t second = static_cast<uint64_t>(_mm_extract_epi64(m16, 1));
                ++table.Lanes[0][first & 0xFFFF];
                ++table.Lanes[1][(first >> 16) & 0xFFFF];
                ++table.Lanes[2][(first >> 32) & 0xFFFF];
                ++table.Lanes[3][first >> 48];
                ++table.Lanes[0][second & 0xFFFF];
                ++table.Lanes[1][(second >> 16) & 0xFFFF];
                ++table.Lanes[2][(second >> 32) & 0xFFFF];
                ++table.Lanes[3][second >> 48];
                continue;
            }
            alignas(64) uint64_t own[TGroup::GroupSize];
            _mm512_store_si512(own, measures);
            for (unsigned k = 0; k < TGroup::GroupSize; ++k)
                if ((rest >> k) & 1)
                    ++table.Lanes[k % TLanes::LaneCount]
                                 [(exact >> k) & 1 ? own[k] : measureOf(piece[i + k].Nums)];
        }
        for (; i < n; ++i) ++table.Lanes[0][measureOf(piece[i].Nums)];
        table.AddTo(counts);
    }
    for (size_t v = 0; v < SmallValues; ++v) counts[v] += small[v];
    if constexpr (TCounting::Bound > 0) grouped.MoveTo(counts);
}

QUINTELA_VECTOR_CODE_END

}  // namespace quintela
