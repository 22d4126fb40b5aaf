#include "combs/draw_equality_matcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/draw_routines.h"
#include "core/game.h"

namespace quintela {

static_assert(std::endian::native == std::endian::little, "entries are read as little-endian words");

namespace {

constexpr unsigned MaskRange = 64;
constexpr uint64_t HashFactor = 0x9E3779B97F4A7C15ull;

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
