#include "stats/families/difference_kernels.h"

#include <algorithm>

#include "core/vector_kernels.h"
#include "stats/families/measure_kernel_forms.h"
#include "stats/families/prefix_runs.h"
#include "stats/families/run_starts.h"

#if QUINTELA_VECTOR_KERNELS
#include "stats/families/measure_kernels_vector.h"
#endif

namespace quintela {

namespace {

// The first three neighbour differences, which the first four numbers fix for a whole run
// of neighbours (prefix_runs.h).
struct TPrefixDiffs {
    static constexpr int Count = NeighbourDiffCount - 1;
    uint8_t D[Count] = {};
    uint8_t Multiplicity[Count] = {};  // among the three
    bool FirstMet[Count] = {};         // not equal to an earlier one of the three

    TPrefixDiffs() = default;
    explicit TPrefixDiffs(const uint8_t* nums)
        : D{AbsDiff(nums[1], nums[0]), AbsDiff(nums[2], nums[1]), AbsDiff(nums[3], nums[2])} {
        const int e01 = D[0] == D[1], e02 = D[0] == D[2], e12 = D[1] == D[2];
        Multiplicity[0] = static_cast<uint8_t>(1 + e01 + e02);
        Multiplicity[1] = static_cast<uint8_t>(1 + e01 + e12);
        Multiplicity[2] = static_cast<uint8_t>(1 + e02 + e12);
        FirstMet[0] = true;
        FirstMet[1] = !e01;
        FirstMet[2] = !e02 && !e12;
    }
    // How many of the three equal the last difference: with it, that difference's
    // multiplicity becomes one more (a new difference has 1).
    int MultiplicityOf(uint8_t last) const { return (D[0] == last) + (D[1] == last) + (D[2] == last); }
};

uint8_t LastDiff(const uint8_t* nums) { return AbsDiff(nums[NumsInDraw - 1], nums[NumsInDraw - 2]); }

// The pair of the last difference l, (l, m + 1), where m of the first three equal it.
size_t LastPairIndex(uint8_t last, int m) { return DiffPairIndex(last, static_cast<uint8_t>(m + 1)); }

// The plain measures of the last difference and of its pair.
constexpr auto LastDiffOf = [](const uint8_t* nums) { return static_cast<int>(LastDiff(nums)); };
constexpr auto LastPairOf = [](const uint8_t* nums) {
    const TPrefixDiffs prefix(nums);
    const uint8_t last = LastDiff(nums);
    return static_cast<int>(LastPairIndex(last, prefix.MultiplicityOf(last)));
};

void MatchDiffPairsPlain(const TDiffPairAnswers& answers, const TCombRec* combs, size_t count,
                         uint8_t* flags) {
    // Per run the answers of the first three differences' pairs. A combination then has
    // those of the differences other than its last one, and the last one's pair.
    TPrefixDiffs prefix;
    uint8_t prefixAnswer[TPrefixDiffs::Count] = {};
    ForEachPrefixRun(
        combs, count,
        [&](const TCombRec& comb) {
            prefix = TPrefixDiffs(comb.Nums);
            for (int i = 0; i < TPrefixDiffs::Count; ++i)
                prefixAnswer[i] = answers[DiffPairIndex(prefix.D[i], prefix.Multiplicity[i])];
        },
        [&](size_t i, const TCombRec& comb) {
            const uint8_t last = LastDiff(comb.Nums);
            uint8_t answer = answers[LastPairIndex(last, prefix.MultiplicityOf(last))];
            for (int j = 0; j < TPrefixDiffs::Count; ++j) answer |= prefix.D[j] != last ? prefixAnswer[j] : 0;
            flags[i] = answer;
        });
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

using measure_vector::Lanes64;

// Byte 0 of each lane := the largest (Max) or smallest byte of bytes 0..7.
template <bool Max>
QUINTELA_VECTOR_TARGET __m512i ReduceLaneBytes(__m512i v) {
    for (int shift = 8; shift <= 32; shift *= 2) {
        const __m512i moved = _mm512_srli_epi64(v, shift);
        v = Max ? _mm512_max_epu8(v, moved) : _mm512_min_epu8(v, moved);
    }
    return v;
}

struct TLargestDiffLanes {
    static constexpr size_t SmallValues = 0;
    measure_vector::TSpread Spread;
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        const __m512i diffs = measure_vector::NeighbourDiffBytes(Spread(group));
        return _mm512_and_si512(ReduceLaneBytes<true>(diffs), Lanes64(0xFF));
    }
};

struct TSpreadLanes {
    static constexpr size_t SmallValues = 0;
    measure_vector::TSpread Spread;
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        const __m512i nums = Spread(group);
        // The bytes beyond the five numbers are 0: the largest is not changed by them; for
        // the smallest they are made 255.
        const __m512i high = ReduceLaneBytes<true>(nums);
        const __m512i low = ReduceLaneBytes<false>(_mm512_or_si512(nums, Lanes64(0xFFFFFF0000000000ull)));
        return _mm512_and_si512(_mm512_sub_epi8(high, low), Lanes64(0xFF));
    }
};

// The four neighbour differences of each combination (bytes 0..3 of its lane) and how many
// of the four equal each of them (bytes 0..3; the other bytes 0).
struct TDiffMultiplicityLanes {
    static constexpr __mmask64 DiffBytes = 0x0F0F0F0F0F0F0F0Full;
    measure_vector::TSpread Spread;
    __m512i Rotate[NeighbourDiffCount - 1];  // byte i of a lane := its byte (i + s) mod 4

    QUINTELA_VECTOR_TARGET TDiffMultiplicityLanes() {
        for (int s = 1; s < NeighbourDiffCount; ++s) {
            alignas(64) uint8_t control[64];
            for (int b = 0; b < 64; ++b)
                control[b] = static_cast<uint8_t>(b / 8 * 8 + (b % 8 + s) % NeighbourDiffCount);
            Rotate[s - 1] = _mm512_load_si512(control);
        }
    }
    QUINTELA_VECTOR_TARGET void operator()(__m512i group, __m512i& diffs, __m512i& multiplicities) const {
        diffs = measure_vector::NeighbourDiffBytes(Spread(group));
        const __m512i one = _mm512_set1_epi8(1);
        multiplicities = _mm512_maskz_mov_epi8(DiffBytes, one);
        for (const __m512i& rotate : Rotate) {
            const __mmask64 equal =
                _mm512_mask_cmpeq_epi8_mask(DiffBytes, diffs, _mm512_permutexvar_epi8(rotate, diffs));
            multiplicities = _mm512_mask_add_epi8(multiplicities, equal, multiplicities, one);
        }
    }
};

// The equal pairs e among the four differences (0, 1, 2, 3 or 6) give the largest
// multiplicity 1, 2, 2, 3 or 4. Comparing each difference with the next one round the four
// meets the pairs 01, 12, 23, 30 once, with the one after next the pairs 02, 13 twice:
// 2e = 2 x the first equalities + the second ones.
struct TSameDiffLanes {
    static constexpr size_t SmallValues = NeighbourDiffCount + 1;
    TDiffMultiplicityLanes Rotations;
    __m512i MultiplicityOfPairs;
    QUINTELA_VECTOR_TARGET TSameDiffLanes() : MultiplicityOfPairs(_mm512_set_epi64(0, 4, 0, 0, 3, 2, 2, 1)) {}
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        constexpr __mmask64 DiffBytes = TDiffMultiplicityLanes::DiffBytes;
        const __m512i diffs = measure_vector::NeighbourDiffBytes(Rotations.Spread(group));
        const __mmask64 next = _mm512_mask_cmpeq_epi8_mask(
            DiffBytes, diffs, _mm512_permutexvar_epi8(Rotations.Rotate[0], diffs));
        const __mmask64 afterNext = _mm512_mask_cmpeq_epi8_mask(
            DiffBytes, diffs, _mm512_permutexvar_epi8(Rotations.Rotate[1], diffs));
        const __m512i twiceNext = _mm512_maskz_set1_epi8(next, 2);
        const __m512i weights = _mm512_mask_add_epi8(twiceNext, afterNext, twiceNext, _mm512_set1_epi8(1));
        const __m512i pairs = _mm512_srli_epi64(_mm512_sad_epu8(weights, _mm512_setzero_si512()), 1);
        return _mm512_permutexvar_epi64(pairs, MultiplicityOfPairs);
    }
};

// The last neighbour difference.
struct TLastDiffLanes {
    static constexpr size_t SmallValues = 0;
    measure_vector::TSpread Spread;
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        return _mm512_srli_epi64(measure_vector::NeighbourDiffBytes(Spread(group)), 24);
    }
};

// The pair of the last difference with its multiplicity among all four (LastPairOf).
struct TLastPairLanes {
    static constexpr size_t SmallValues = 0;
    measure_vector::TSpread Spread;
    __m512i LastOfLane;  // every byte of a lane := its byte 3, the last difference
    QUINTELA_VECTOR_TARGET TLastPairLanes() {
        alignas(64) uint8_t control[64];
        for (int b = 0; b < 64; ++b) control[b] = static_cast<uint8_t>(b / 8 * 8 + NeighbourDiffCount - 1);
        LastOfLane = _mm512_load_si512(control);
    }
    QUINTELA_VECTOR_TARGET __m512i Measures(__m512i group, __mmask8& exact) const {
        exact = 0xFF;
        const __m512i diffs = measure_vector::NeighbourDiffBytes(Spread(group));
        // m: how many of the first three differences (bytes 0..2) equal the last.
        constexpr __mmask64 FirstThree = 0x0707070707070707ull;
        const __mmask64 equal =
            _mm512_mask_cmpeq_epi8_mask(FirstThree, diffs, _mm512_permutexvar_epi8(LastOfLane, diffs));
        const __m512i m = _mm512_sad_epu8(_mm512_maskz_set1_epi8(equal, 1), _mm512_setzero_si512());
        return _mm512_add_epi64(_mm512_srli_epi64(diffs, 24), _mm512_slli_epi64(m, 8));
    }
};

// The answers of the pairs of a difference d as bits, bit c - 1 for the multiplicity c.
std::array<uint8_t, DiffLimit> PairAnswerBits(const TDiffPairAnswers& answers) {
    std::array<uint8_t, DiffLimit> bits{};
    for (size_t pair = 0; pair < DiffPairLimit; ++pair)
        bits[DiffOfPair(pair)] |= static_cast<uint8_t>(answers[pair] << (MultiplicityOfPair(pair) - 1));
    return bits;
}

QUINTELA_VECTOR_TARGET void MatchDiffPairsVector(const TDiffPairAnswers& answers, const TCombRec* combs,
                                                 size_t count, uint8_t* flags) {
    using measure_vector::TGroup;
    const TDiffMultiplicityLanes multiplicitiesOf;
    const std::array<uint8_t, DiffLimit> answerBits = PairAnswerBits(answers);
    const measure_vector::TByteTable answerBitsOf(answerBits.data());
    // Multiplicity c (1..4) to its bit; 0 (the bytes beyond the differences) to none.
    const __m512i bitOf = _mm512_set_epi64(0, 0, 0, 0, 0, 0, 0, 0x0804020100ll);
    size_t i = 0;
    for (; i + TGroup::GroupSize <= count; i += TGroup::GroupSize) {
        __m512i diffs, multiplicities;
        multiplicitiesOf(TGroup::Load(combs + i, i + TGroup::WholeLoadEntries <= count), diffs,
                         multiplicities);
        const __m512i selectedBits = answerBitsOf(diffs);
        const __m512i ownBits = _mm512_permutexvar_epi8(multiplicities, bitOf);
        const __mmask8 yes = _mm512_test_epi64_mask(selectedBits, ownBits);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(flags + i), _mm_maskz_set1_epi8(yes, 1));
    }
    MatchDiffPairsPlain(answers, combs + i, count - i, flags + i);
}

QUINTELA_VECTOR_TARGET void MatchNeighbourDiffsVector(const TDiffAnswers& answers, const TCombRec* combs,
                                                      size_t count, uint8_t* flags) {
    using measure_vector::TGroup;
    const measure_vector::TSpread spread;
    const measure_vector::TByteTable answerOf(answers.data());
    size_t i = 0;
    for (; i + TGroup::GroupSize <= count; i += TGroup::GroupSize) {
        const __m512i d = measure_vector::NeighbourDiffBytes(
            spread(TGroup::Load(combs + i, i + TGroup::WholeLoadEntries <= count)));
        const __mmask8 yes = _mm512_test_epi64_mask(answerOf(d), Lanes64(0xFFFFFFFFull));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(flags + i), _mm_maskz_set1_epi8(yes, 1));
    }
    for (; i < count; ++i) {
        const TNeighbourDiffs d = NeighbourDiffs(combs[i].Nums);
        flags[i] = answers[d[0]] | answers[d[1]] | answers[d[2]] | answers[d[3]];
    }
}

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

// ---- one value per combination ----------------------------------------------------------------

int TLargestNeighbourDiff::Of(const uint8_t* nums) {
    const TNeighbourDiffs d = NeighbourDiffs(nums);
    return std::max(std::max(d[0], d[1]), std::max(d[2], d[3]));
}

void TLargestNeighbourDiff::Count(std::span<const TCombRec> combs, TDiffCounts& counts) {
    CountMeasuresWith<TLargestDiffLanes>(
        combs, [](const uint8_t* nums) { return Of(nums); }, counts);
}

void TLargestNeighbourDiff::Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count,
                                  uint8_t* flags) {
    MatchMeasuresWith<TLargestDiffLanes>(
        answers, [](const uint8_t* nums) { return Of(nums); }, combs, count, flags);
}

int TNumbersSpread::Of(const uint8_t* nums) {
    const auto [low, high] = std::minmax({nums[0], nums[1], nums[2], nums[3], nums[4]});
    return high - low;
}

void TNumbersSpread::Count(std::span<const TCombRec> combs, TDiffCounts& counts) {
    CountMeasuresWith<TSpreadLanes>(
        combs, [](const uint8_t* nums) { return Of(nums); }, counts);
}

void TNumbersSpread::Match(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
    MatchMeasuresWith<TSpreadLanes>(
        answers, [](const uint8_t* nums) { return Of(nums); }, combs, count, flags);
}

int TSameDiffCount::Of(const uint8_t* nums) {
    const auto c = DiffMultiplicities(NeighbourDiffs(nums));
    return std::max(std::max(c[0], c[1]), std::max(c[2], c[3]));
}

void TSameDiffCount::Count(std::span<const TCombRec> combs, TMeasureCounts<Limit>& counts) {
    CountMeasuresWith<TSameDiffLanes>(
        combs, [](const uint8_t* nums) { return Of(nums); }, counts);
}

void TSameDiffCount::Match(const TMeasureAnswers<Limit>& answers, const TCombRec* combs, size_t count,
                           uint8_t* flags) {
    MatchMeasuresWith<TSameDiffLanes>(
        answers, [](const uint8_t* nums) { return Of(nums); }, combs, count, flags);
}

// ---- several values per combination -----------------------------------------------------------

void CountNeighbourDiffs(std::span<const TCombRec> combs, TDiffCounts& counts) {
    // The first three differences once per run, the last one per combination.
    ForEachRun(combs, [&counts](const TCombRec& first, size_t length) {
        const TNeighbourDiffs d = NeighbourDiffs(first.Nums);
        for (int i = 0; i < NeighbourDiffCount - 1; ++i) counts[d[i]] += static_cast<int64_t>(length);
    });
    CountMeasuresWith<TLastDiffLanes>(combs, LastDiffOf, counts);
}

void MatchNeighbourDiffs(const TDiffAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchNeighbourDiffsVector(answers, combs, count, flags);
        return;
    }
#endif
    uint8_t prefixAnswer = 0;
    ForEachPrefixRun(
        combs, count,
        [&](const TCombRec& comb) {
            const TNeighbourDiffs d = NeighbourDiffs(comb.Nums);
            prefixAnswer = answers[d[0]] | answers[d[1]] | answers[d[2]];
        },
        [&](size_t i, const TCombRec& comb) { flags[i] = prefixAnswer | answers[LastDiff(comb.Nums)]; });
}

void CountDiffPairs(std::span<const TCombRec> combs, TDiffPairCounts& counts) {
    // The pairs of the first three differences once per run. The last difference l with m
    // equal ones among them (m = 0..3) adds the pair (l, m + 1) and, for m > 0, takes the
    // pair (l, m) away: per combination only the pair (l, m + 1) is counted.
    ForEachRun(combs, [&counts](const TCombRec& first, size_t length) {
        const TPrefixDiffs prefix(first.Nums);
        for (int i = 0; i < TPrefixDiffs::Count; ++i)
            if (prefix.FirstMet[i])
                counts[DiffPairIndex(prefix.D[i], prefix.Multiplicity[i])] += static_cast<int64_t>(length);
    });
    TDiffPairCounts lastPairs{};
    CountMeasuresWith<TLastPairLanes>(combs, LastPairOf, lastPairs);
    for (size_t pair = 0; pair < DiffPairLimit; ++pair) {
        counts[pair] += lastPairs[pair];
        if (pair >= DiffLimit) counts[pair - DiffLimit] -= lastPairs[pair];  // the pair (l, m)
    }
}

void MatchDiffPairs(const TDiffPairAnswers& answers, const TCombRec* combs, size_t count, uint8_t* flags) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchDiffPairsVector(answers, combs, count, flags);
        return;
    }
#endif
    MatchDiffPairsPlain(answers, combs, count, flags);
}

}  // namespace quintela
