#include "combs/draw_equality_matcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/draw_routines.h"
#include "core/game.h"
#include "core/vector_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include "core/comb_masks_vector.h"
#endif

namespace quintela {

static_assert(std::endian::native == std::endian::little, "entries are read as little-endian words");

namespace {

constexpr unsigned MaskRange = 64;
constexpr uint64_t HashFactor = 0x9E3779B97F4A7C15ull;
constexpr uint64_t SecondHashFactor = 0xC2B2AE3D27D4EB4Full;

// The filters' bit for a mask: the top eleven bits of a multiplicative hash.
constexpr unsigned FilterBitsShift = 64 - 11;
inline uint64_t FilterBit(uint64_t mask, uint64_t factor) { return (mask * factor) >> FilterBitsShift; }

// The number mask of five values below 64, or 0 when a value repeats or is out of range.
inline uint64_t PlainMask(const uint8_t* nums) {
    if ((nums[0] | nums[1] | nums[2] | nums[3] | nums[4]) >= MaskRange) return 0;
    uint64_t mask = 0;
    uint64_t sum = 0;
    for (int i = 0; i < NumsInDraw; ++i) {
        const uint64_t bit = uint64_t{1} << nums[i];
        mask |= bit;
        sum += bit;
    }
    // Adding equals or-ing only when no bit comes twice.
    return sum == mask ? mask : 0;
}

inline unsigned TripleIndex(unsigned a, unsigned b, unsigned c) { return (a << 12) | (b << 6) | c; }

}  // namespace

TDrawEqualityMatcher::TDrawEqualityMatcher(std::span<const TDrawRec> draws)
    : FTriples(MaskRange * MaskRange * MaskRange / 64, 0) {
    std::vector<uint64_t> masks;
    for (const TDrawRec& draw : draws) {
        const uint64_t mask = PlainMask(draw.Nums);
        if (mask == 0) {
            FOddDraws.push_back(draw);
            continue;
        }
        masks.push_back(mask);
        FPlainDraws.push_back(draw);
        for (uint8_t a : draw.Nums)
            for (uint8_t b : draw.Nums)
                for (uint8_t c : draw.Nums) {
                    const unsigned bit = TripleIndex(a, b, c);
                    FTriples[bit / 64] |= uint64_t{1} << (bit % 64);
                }
    }
    const size_t slots = std::bit_ceil(std::max<size_t>(64, masks.size() * 4));
    FSlots.assign(slots, 0);
    FSlotShift = 64 - std::countr_zero(slots);
    for (uint64_t mask : masks) {
        size_t i = (mask * HashFactor) >> FSlotShift;
        while (FSlots[i] != 0 && FSlots[i] != mask) i = (i + 1) & (slots - 1);
        FSlots[i] = mask;
    }
    for (uint64_t mask : masks) {
        const uint64_t a = FilterBit(mask, HashFactor);
        const uint64_t b = FilterBit(mask, SecondHashFactor);
        FFilterA[a / 64] |= uint64_t{1} << (a % 64);
        FFilterB[b / 64] |= uint64_t{1} << (b % 64);
    }
}

bool TDrawEqualityMatcher::MaskInTable(uint64_t mask) const {
    const size_t last = FSlots.size() - 1;
    for (size_t i = (mask * HashFactor) >> FSlotShift;; i = (i + 1) & last) {
        if (FSlots[i] == mask) return true;
        if (FSlots[i] == 0) return false;
    }
}

bool TDrawEqualityMatcher::TripleMayMatch(unsigned a, unsigned b, unsigned c) const {
    const unsigned bit = TripleIndex(a, b, c);
    return (FTriples[bit / 64] >> (bit % 64)) & 1;
}

bool TDrawEqualityMatcher::MatchesPlainDrawSlowly(const TCombRec& comb) const {
    for (const TDrawRec& draw : FPlainDraws)
        if (CountMatches(draw, comb) == NumsInDraw) return true;
    return false;
}

bool TDrawEqualityMatcher::MatchesOddDraw(const TCombRec& comb) const {
    for (const TDrawRec& draw : FOddDraws)
        if (CountMatches(draw, comb) == NumsInDraw) return true;
    return false;
}

bool TDrawEqualityMatcher::MatchesPlainDraw(const TCombRec& comb) const {
    const uint64_t mask = PlainMask(comb.Nums);
    return mask != 0 ? MaskInTable(mask) : MatchesPlainDrawSlowly(comb);
}

bool TDrawEqualityMatcher::Matches(const TCombRec& comb) const {
    const uint8_t* n = comb.Nums;
    // A combination with a number from 64 up shares at most four numbers with a plain draw.
    if ((n[0] | n[1] | n[2] | n[3] | n[4]) < MaskRange && TripleMayMatch(n[0], n[1], n[2]) &&
        MatchesPlainDraw(comb))
        return true;
    return !FOddDraws.empty() && MatchesOddDraw(comb);
}

void TDrawEqualityMatcher::MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const {
#if QUINTELA_VECTOR_KERNELS
    // Odd draws have to be compared with every combination anyway; with many plain draws the
    // filters let too many combinations through.
    if (FOddDraws.empty() && FPlainDraws.size() <= VectorFilterDraws && VectorKernelsEnabled()) {
        MatchBlockVector(combs, count, flags);
        return;
    }
#endif
    MatchBlockPlain(combs, count, flags);
}

#if QUINTELA_VECTOR_KERNELS

QUINTELA_VECTOR_CODE_BEGIN

namespace {

// Whether each lane's mask has its bit set in a filter of 2048 bits held in four registers.
QUINTELA_VECTOR_TARGET inline __mmask8 InFilter(__m512i mask, __m512i factor, const __m512i (&filter)[4],
                                                __m512i one) {
    const __m512i bit = _mm512_srli_epi64(_mm512_mullo_epi64(mask, factor), FilterBitsShift);
    const __m512i word = _mm512_srli_epi64(bit, 6);
    const __m512i low = _mm512_permutex2var_epi64(filter[0], word, filter[1]);
    const __m512i high = _mm512_permutex2var_epi64(filter[2], word, filter[3]);
    const __m512i bits =
        _mm512_mask_blend_epi64(_mm512_test_epi64_mask(word, _mm512_set1_epi64(16)), low, high);
    return _mm512_test_epi64_mask(_mm512_srlv_epi64(bits, _mm512_and_si512(bit, _mm512_set1_epi64(63))), one);
}

// The registers the vector form keeps for a block.
struct TGroupFilter {
    TCombMaskBuilder Masks;
    __m512i FactorA;
    __m512i FactorB;
    __m512i FilterA[4];
    __m512i FilterB[4];
};

// Of the eight combinations of a group: which are plain and pass both filters (then only
// their mask has to be looked up), and which are not plain (then they are compared one by
// one).
struct TGroupLook {
    unsigned Candidates = 0;
    unsigned Odd = 0;
    __m512i Masks;
};

QUINTELA_VECTOR_TARGET inline TGroupLook LookAtGroup(const TGroupFilter& g, __m512i bytes) {
    TGroupLook look;
    look.Masks = g.Masks.Masks(bytes);
    const __mmask8 plain = g.Masks.Plain(look.Masks);
    look.Candidates = plain & InFilter(look.Masks, g.FactorA, g.FilterA, g.Masks.One) &
                      InFilter(look.Masks, g.FactorB, g.FilterB, g.Masks.One);
    look.Odd = static_cast<__mmask8>(~plain);
    return look;
}

}  // namespace

QUINTELA_VECTOR_TARGET uint64_t TDrawEqualityMatcher::GroupFlags(const TCombRec* group, __m512i masks,
                                                                 unsigned candidates, unsigned odd) const {
    alignas(64) uint64_t laneMasks[TCombMaskBuilder::GroupSize];
    _mm512_store_si512(laneMasks, masks);
    uint64_t found = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const unsigned k = static_cast<unsigned>(std::countr_zero(candidates));
        if (MaskInTable(laneMasks[k])) found |= uint64_t{1} << (8 * k);
    }
    for (; odd != 0; odd &= odd - 1) {
        const unsigned k = static_cast<unsigned>(std::countr_zero(odd));
        if (Matches(group[k])) found |= uint64_t{1} << (8 * k);
    }
    return found;
}

QUINTELA_VECTOR_TARGET void TDrawEqualityMatcher::MatchBlockVector(const TCombRec* combs, size_t count,
                                                                   uint8_t* flags) const {
    using TBuilder = TCombMaskBuilder;
    TGroupFilter g;
    g.FactorA = _mm512_set1_epi64(static_cast<long long>(HashFactor));
    g.FactorB = _mm512_set1_epi64(static_cast<long long>(SecondHashFactor));
    for (int r = 0; r < 4; ++r) {
        g.FilterA[r] = _mm512_loadu_si512(FFilterA.data() + 8 * r);
        g.FilterB[r] = _mm512_loadu_si512(FFilterB.data() + 8 * r);
    }
    size_t i = 0;
    // (Two loops: the load differs.)
    for (; i + TBuilder::WholeLoadEntries <= count; i += TBuilder::GroupSize) {
        const TGroupLook look = LookAtGroup(g, TBuilder::Load(combs + i, true));
        uint64_t found = 0;
        if ((look.Candidates | look.Odd) != 0) [[unlikely]]
            found = GroupFlags(combs + i, look.Masks, look.Candidates, look.Odd);
        std::memcpy(flags + i, &found, TBuilder::GroupSize);
    }
    for (; i + TBuilder::GroupSize <= count; i += TBuilder::GroupSize) {
        const TGroupLook look = LookAtGroup(g, TBuilder::Load(combs + i, false));
        const uint64_t found = GroupFlags(combs + i, look.Masks, look.Candidates, look.Odd);
        std::memcpy(flags + i, &found, TBuilder::GroupSize);
    }
    for (; i < count; ++i) flags[i] = Matches(combs[i]) ? 1 : 0;
}

QUINTELA_VECTOR_CODE_END

#endif

void TDrawEqualityMatcher::MatchBlockPlain(const TCombRec* combs, size_t count, uint8_t* flags) const {
    if (count == 0) return;
    const bool oddDraws = !FOddDraws.empty();
    const auto* bytes = reinterpret_cast<const uint8_t*>(combs);
    // Neighbouring entries of a generated list mostly share their first three numbers, so
    // the triple table's answer is kept until those change.
    uint64_t lastTriple = ~uint64_t{0};
    bool tripleMayMatch = false;
    // All but the last entry are read as one 8-byte word (the last would read past the block).
    for (size_t i = 0; i + 1 < count; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * sizeof(TCombRec), sizeof word);
        bool match = false;
        if ((word & 0xC0C0C0C0C0ull) == 0) {  // five numbers below 64
            const uint64_t triple = word & 0xFFFFFF;
            if (triple != lastTriple) {
                lastTriple = triple;
                tripleMayMatch = TripleMayMatch(word & 63, (word >> 8) & 63, (word >> 16) & 63);
            }
            match = tripleMayMatch && MatchesPlainDraw(combs[i]);
        }
        if (!match && oddDraws) match = MatchesOddDraw(combs[i]);
        flags[i] = match ? 1 : 0;
    }
    flags[count - 1] = Matches(combs[count - 1]) ? 1 : 0;
}

}  // namespace quintela
