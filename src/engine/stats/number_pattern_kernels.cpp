#include "stats/number_pattern_kernels.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "core/vector_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include <immintrin.h>

#include "core/comb_masks_vector.h"
#endif

namespace quintela {

namespace {

// The patterns' bit 4 - i, for each position i and each number.
struct TPositionBits {
    std::array<std::array<uint8_t, 256>, NumsInDraw> Bits;

    explicit TPositionBits(const TByteSet& property) {
        for (int v = 0; v < 256; ++v) {
            const uint8_t has = property.Test(static_cast<uint8_t>(v)) ? 1 : 0;
            for (int i = 0; i < NumsInDraw; ++i)
                Bits[i][v] = static_cast<uint8_t>(has << (NumsInDraw - 1 - i));
        }
    }
    uint32_t PatternOf(const uint8_t* n) const {
        return Bits[0][n[0]] | Bits[1][n[1]] | Bits[2][n[2]] | Bits[3][n[3]] | Bits[4][n[4]];
    }
};

// Below this many combinations the tables cost more than they save.
constexpr size_t TablesFrom = 256;

void MatchPlain(const TNumberPatternTest& test, const TCombRec* combs, size_t count, uint8_t* flags) {
    if (count < TablesFrom) {
        for (size_t i = 0; i < count; ++i)
            flags[i] = (test.Matching >> NumberPattern(test.Property, combs[i].Nums)) & 1;
        return;
    }
    const TPositionBits bits(test.Property);
    for (size_t i = 0; i < count; ++i) flags[i] = (test.Matching >> bits.PatternOf(combs[i].Nums)) & 1;
}

void CountPatternsPlain(const TByteSet& property, std::span<const TCombRec> combs, TPatternCounts& counts) {
    if (combs.size() < TablesFrom) {
        for (const TCombRec& comb : combs) ++counts[NumberPattern(property, comb.Nums)];
        return;
    }
    const TPositionBits bits(property);
    // Two tables used in turn, so that neighbours with the same pattern do not wait on each other.
    std::array<std::array<int64_t, NumberPatternCount>, 2> lanes{};
    size_t i = 0;
    for (; i + 2 <= combs.size(); i += 2) {
        ++lanes[0][bits.PatternOf(combs[i].Nums)];
        ++lanes[1][bits.PatternOf(combs[i + 1].Nums)];
    }
    if (i < combs.size()) ++lanes[0][bits.PatternOf(combs[i].Nums)];
    for (int p = 0; p < NumberPatternCount; ++p) counts[p] += lanes[0][p] + lanes[1][p];
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Vector form: twelve combinations (60 bytes) at a time. One instruction looks up the
// property of all 60 numbers in the 64-bit set of numbers below 64, giving a bit mask with
// the numbers of combination k in bits 5k..5k+4 (first number lowest); a byte shift picks
// each combination's five bits, and a 32-byte table turns them into the answer. Groups with
// a number from 64 up take the plain way.

constexpr unsigned GroupSize = 12;
constexpr __mmask64 GroupBytes = (__mmask64{1} << (GroupSize * sizeof(TCombRec))) - 1;

// The pattern of the kernel (first number in bit 0) for the pattern p of the rules.
constexpr uint32_t Reversed(uint32_t p) {
    uint32_t r = 0;
    for (int i = 0; i < NumsInDraw; ++i) r |= ((p >> i) & 1) << (NumsInDraw - 1 - i);
    return r;
}

QUINTELA_VECTOR_TARGET inline __m256i GroupShiftControl() {
    alignas(32) uint8_t control[32] = {};
    for (unsigned k = 0; k < GroupSize; ++k) control[k] = static_cast<uint8_t>(5 * k);
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(control));
}

// A 64-byte load reaches into this many entries. It is quicker than a load masked to the
// group's 60 bytes, which is used only where the entries end sooner.
constexpr size_t WholeLoadEntries = (64 + sizeof(TCombRec) - 1) / sizeof(TCombRec);

QUINTELA_VECTOR_TARGET inline __m512i LoadGroup(const TCombRec* group, bool whole) {
    return whole ? _mm512_loadu_si512(group) : _mm512_maskz_loadu_epi8(GroupBytes, group);
}

// Byte k of the result (k < 12) holds the kernel pattern of combination k of the group in
// its low five bits; false when a number of the group is 64 or more.
QUINTELA_VECTOR_TARGET inline bool GroupPatterns(__m512i bytes, __m512i lowNumbers, __m256i control,
                                                 __m256i& patterns) {
    if (_mm512_mask_test_epi8_mask(GroupBytes, bytes, _mm512_set1_epi8(static_cast<char>(0xC0))) != 0)
        return false;
    const __mmask64 has = _mm512_bitshuffle_epi64_mask(lowNumbers, bytes);
    patterns = _mm256_multishift_epi64_epi8(control, _mm256_set1_epi64x(static_cast<long long>(has)));
    return true;
}

QUINTELA_VECTOR_TARGET void MatchVector(const TNumberPatternTest& test, const TCombRec* combs, size_t count,
                                        uint8_t* flags) {
    alignas(32) uint8_t answers[32];
    for (uint32_t r = 0; r < NumberPatternCount; ++r) answers[r] = (test.Matching >> Reversed(r)) & 1;
    const __m256i answerTable = _mm256_load_si256(reinterpret_cast<const __m256i*>(answers));
    const __m512i lowNumbers = _mm512_set1_epi64(static_cast<long long>(test.Property.Words[0]));
    const __m256i control = GroupShiftControl();
    size_t i = 0;
    // Each group writes 16 flag bytes, of which the last four the next group overwrites (and
    // so it can load 64 bytes).
    for (; i + 16 <= count; i += GroupSize) {
        __m256i patterns;
        if (!GroupPatterns(LoadGroup(combs + i, true), lowNumbers, control, patterns)) {
            MatchPlain(test, combs + i, GroupSize, flags + i);
            continue;
        }
        const __m256i answer = _mm256_permutexvar_epi8(patterns, answerTable);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(flags + i), _mm256_castsi256_si128(answer));
    }
    MatchPlain(test, combs + i, count - i, flags + i);
}

// Pattern counts of groups of twelve, four tables used in turn (see CountPatternsPlain).
struct TGroupPatternCounter {
    const TByteSet& Property;
    __m512i LowNumbers;
    __m256i Control;
    std::array<std::array<int64_t, NumberPatternCount>, 4> Lanes{};  // by kernel pattern

    QUINTELA_VECTOR_TARGET void Add(std::span<const TCombRec> group, __m512i bytes, TPatternCounts& counts) {
        __m256i patterns;
        if (!GroupPatterns(bytes, LowNumbers, Control, patterns)) {
            CountPatternsPlain(Property, group, counts);
            return;
        }
        // Taken out through registers: reading bytes of a register just stored waits long.
        const __m128i low =
            _mm256_castsi256_si128(_mm256_and_si256(patterns, _mm256_set1_epi8(NumberPatternCount - 1)));
        const uint64_t first = static_cast<uint64_t>(_mm_cvtsi128_si64(low));
        const uint64_t rest = static_cast<uint32_t>(_mm_extract_epi32(low, 2));
        ++Lanes[0][first & 0xFF];
        ++Lanes[1][(first >> 8) & 0xFF];
        ++Lanes[2][(first >> 16) & 0xFF];
        ++Lanes[3][(first >> 24) & 0xFF];
        ++Lanes[0][(first >> 32) & 0xFF];
        ++Lanes[1][(first >> 40) & 0xFF];
        ++Lanes[2][(first >> 48) & 0xFF];
        ++Lanes[3][first >> 56];
        ++Lanes[0][rest & 0xFF];
        ++Lanes[1][(rest >> 8) & 0xFF];
        ++Lanes[2][(rest >> 16) & 0xFF];
        ++Lanes[3][rest >> 24];
    }
};

QUINTELA_VECTOR_TARGET void CountPatternsVector(const TByteSet& property, std::span<const TCombRec> combs,
                                                TPatternCounts& counts) {
    TGroupPatternCounter counter{property, _mm512_set1_epi64(static_cast<long long>(property.Words[0])),
                                 GroupShiftControl()};
    size_t i = 0;
    for (; i + WholeLoadEntries <= combs.size(); i += GroupSize)
        counter.Add(combs.subspan(i, GroupSize), LoadGroup(combs.data() + i, true), counts);
    for (; i + GroupSize <= combs.size(); i += GroupSize)
        counter.Add(combs.subspan(i, GroupSize), LoadGroup(combs.data() + i, false), counts);
    for (uint32_t r = 0; r < NumberPatternCount; ++r)
        counts[Reversed(r)] +=
            counter.Lanes[0][r] + counter.Lanes[1][r] + counter.Lanes[2][r] + counter.Lanes[3][r];
    CountPatternsPlain(property, combs.subspan(i), counts);
}

QUINTELA_VECTOR_CODE_END

#endif

// Counting tables of 32-bit counters, four sets used in turn by neighbouring combinations
// (the first numbers of a sorted list stay the same for long runs, and increments of one
// counter one after the other would wait on each other).
constexpr size_t CountLanes = 4;
// Counters of one piece cannot overflow.
constexpr size_t CountPiece = size_t{1} << 30;

struct TLaneCounts {
    std::array<std::array<uint32_t, 256>, CountLanes> Lanes{};
    void AddTo(TNumberCounts& counts) const {
        for (int v = 0; v < 256; ++v)
            counts[v] += int64_t{Lanes[0][v]} + Lanes[1][v] + Lanes[2][v] + Lanes[3][v];
    }
};

void CountPieceAt(const TCombRec* combs, size_t count, int position, TLaneCounts& table) {
    size_t i = 0;
    for (; i + CountLanes <= count; i += CountLanes)
        for (size_t lane = 0; lane < CountLanes; ++lane) ++table.Lanes[lane][combs[i + lane].Nums[position]];
    for (; i < count; ++i) ++table.Lanes[0][combs[i].Nums[position]];
}

void CountNumbersPlain(std::span<const TCombRec> combs, TNumberCounts& counts) {
    for (size_t begin = 0; begin < combs.size(); begin += CountPiece) {
        const TCombRec* piece = combs.data() + begin;
        const size_t n = std::min(CountPiece, combs.size() - begin);
        // A table set per position too: the numbers at one position of neighbours are alike.
        std::vector<TLaneCounts> tables(NumsInDraw);
        size_t i = 0;
        for (; i + CountLanes <= n; i += CountLanes)
            for (size_t lane = 0; lane < CountLanes; ++lane)
                for (int p = 0; p < NumsInDraw; ++p) ++tables[p].Lanes[lane][piece[i + lane].Nums[p]];
        for (; i < n; ++i)
            for (int p = 0; p < NumsInDraw; ++p) ++tables[p].Lanes[0][piece[i].Nums[p]];
        for (const TLaneCounts& table : tables) table.AddTo(counts);
    }
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

// Vector form of CountNumbers: the number masks of the combinations (bit n for number n,
// eight combinations a register) are added up bit by bit in carry-save counters (a tree of
// full adders over sixteen registers, whose carries out go to a ripple counter), and the
// counters are read out every so often. Combinations that are not five different numbers
// below 64 are counted one by one.
class TMaskBitCounter {
  public:
    static constexpr size_t TreeInputs = 16;
    // Ripple counter planes; emptied before they can overflow.
    static constexpr int RipplePlanes = 13;
    static constexpr size_t TreesPerReadOut = size_t{1} << (RipplePlanes - 1);

    QUINTELA_VECTOR_TARGET TMaskBitCounter() { Clear(); }

    // Adds the sixteen registers of masks.
    QUINTELA_VECTOR_TARGET void AddTree(const __m512i (&d)[TreeInputs]) {
        __m512i twosA, twosB, foursA, foursB, eightsA, eightsB, sixteens;
        Adder(twosA, FOnes, FOnes, d[0], d[1]);
        Adder(twosB, FOnes, FOnes, d[2], d[3]);
        Adder(foursA, FTwos, FTwos, twosA, twosB);
        Adder(twosA, FOnes, FOnes, d[4], d[5]);
        Adder(twosB, FOnes, FOnes, d[6], d[7]);
        Adder(foursB, FTwos, FTwos, twosA, twosB);
        Adder(eightsA, FFours, FFours, foursA, foursB);
        Adder(twosA, FOnes, FOnes, d[8], d[9]);
        Adder(twosB, FOnes, FOnes, d[10], d[11]);
        Adder(foursA, FTwos, FTwos, twosA, twosB);
        Adder(twosA, FOnes, FOnes, d[12], d[13]);
        Adder(twosB, FOnes, FOnes, d[14], d[15]);
        Adder(foursB, FTwos, FTwos, twosA, twosB);
        Adder(eightsB, FFours, FFours, foursA, foursB);
        Adder(sixteens, FEights, FEights, eightsA, eightsB);
        __m512i carry = sixteens;
        for (int k = 0; k < RipplePlanes; ++k) {
            const __m512i next = _mm512_and_si512(FRipple[k], carry);
            FRipple[k] = _mm512_xor_si512(FRipple[k], carry);
            carry = next;
        }
        if (++FTrees == TreesPerReadOut) ReadOut();
    }

    // Adds what the counters hold to counts and empties them.
    QUINTELA_VECTOR_TARGET void ReadOut() {
        AddPlane(FOnes, 1);
        AddPlane(FTwos, 2);
        AddPlane(FFours, 4);
        AddPlane(FEights, 8);
        for (int k = 0; k < RipplePlanes; ++k) AddPlane(FRipple[k], int64_t{16} << k);
        Clear();
    }

    TNumberCounts Counts{};

  private:
    // (high, low) := the two-bit sum of a, b and c, bit by bit.
    QUINTELA_VECTOR_TARGET static void Adder(__m512i& high, __m512i& low, __m512i a, __m512i b, __m512i c) {
        constexpr int Majority = 0xE8;
        constexpr int Parity = 0x96;
        high = _mm512_ternarylogic_epi64(a, b, c, Majority);
        low = _mm512_ternarylogic_epi64(a, b, c, Parity);
    }
    QUINTELA_VECTOR_TARGET void AddPlane(__m512i plane, int64_t weight) {
        alignas(64) uint64_t words[8];
        _mm512_store_si512(words, plane);
        for (uint64_t word : words)
            for (; word != 0; word &= word - 1) Counts[std::countr_zero(word)] += weight;
    }
    QUINTELA_VECTOR_TARGET void Clear() {
        FOnes = FTwos = FFours = FEights = _mm512_setzero_si512();
        for (__m512i& plane : FRipple) plane = _mm512_setzero_si512();
        FTrees = 0;
    }

    __m512i FOnes, FTwos, FFours, FEights;
    __m512i FRipple[RipplePlanes];
    size_t FTrees = 0;
};

QUINTELA_VECTOR_TARGET void CountNumbersVector(std::span<const TCombRec> combs, TNumberCounts& counts) {
    using TBuilder = TCombMaskBuilder;
    constexpr size_t TreeEntries = TMaskBitCounter::TreeInputs * TBuilder::GroupSize;
    const TBuilder builder;
    TMaskBitCounter counter;
    const size_t n = combs.size();
    size_t i = 0;
    for (; i + TreeEntries <= n; i += TreeEntries) {
        __m512i d[TMaskBitCounter::TreeInputs];
        for (size_t g = 0; g < TMaskBitCounter::TreeInputs; ++g) {
            const size_t first = i + g * TBuilder::GroupSize;
            const __m512i masks =
                builder.Masks(TBuilder::Load(combs.data() + first, first + TBuilder::WholeLoadEntries <= n));
            const __mmask8 plain = builder.Plain(masks);
            if (plain != 0xFF) {
                for (unsigned k = 0; k < TBuilder::GroupSize; ++k)
                    if (((plain >> k) & 1) == 0)
                        for (uint8_t v : combs[first + k].Nums) ++counter.Counts[v];
            }
            d[g] = _mm512_maskz_mov_epi64(plain, masks);
        }
        counter.AddTree(d);
    }
    counter.ReadOut();
    for (int v = 0; v < 256; ++v) counts[v] += counter.Counts[v];
    CountNumbersPlain(combs.subspan(i), counts);
}

QUINTELA_VECTOR_CODE_END

#endif

}  // namespace

void MatchNumberPatterns(const TNumberPatternTest& test, const TCombRec* combs, size_t count,
                         uint8_t* flags) {
    // Some tests answer the same for every pattern.
    if (test.Matching == 0 || test.Matching == ~uint32_t{0}) {
        std::memset(flags, test.Matching == 0 ? 0 : 1, count);
        return;
    }
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        MatchVector(test, combs, count, flags);
        return;
    }
#endif
    MatchPlain(test, combs, count, flags);
}

void CountNumberPatterns(const TByteSet& property, std::span<const TCombRec> combs, TPatternCounts& counts) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        CountPatternsVector(property, combs, counts);
        return;
    }
#endif
    CountPatternsPlain(property, combs, counts);
}

void CountNumbers(std::span<const TCombRec> combs, TNumberCounts& counts) {
#if QUINTELA_VECTOR_KERNELS
    if (VectorKernelsEnabled()) {
        CountNumbersVector(combs, counts);
        return;
    }
#endif
    CountNumbersPlain(combs, counts);
}

void CountNumbersAt(std::span<const TCombRec> combs, int position, TNumberCounts& counts) {
    for (size_t begin = 0; begin < combs.size(); begin += CountPiece) {
        const size_t n = std::min(CountPiece, combs.size() - begin);
        TLaneCounts table;
        CountPieceAt(combs.data() + begin, n, position, table);
        table.AddTo(counts);
    }
}

}  // namespace quintela
