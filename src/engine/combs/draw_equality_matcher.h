// Which combinations equal one of a set of draws, in the sense of CountMatches = 5 (common
// numbers counted over all 5 x 5 pairs, so the order of the numbers does not matter).
//
// Draws with five different numbers below 64 are kept as 64-bit number masks in a hash
// table, with a bit table of the ordered number triples they contain in front of it; a
// combination of five different numbers below 64 then costs a table look-up. Anything
// else (repeated numbers, numbers from 64 up, in combinations or in draws) is compared
// pair by pair, so the answer is always the one CountMatches gives. The vector form builds
// the masks of eight combinations at once and lets only those through to the hash table
// whose bits are set in two small filters of mask hashes (core/vector_kernels.h).
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "combs/comb_matcher.h"
#include "core/records.h"
#include "core/vector_kernels.h"

#if QUINTELA_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace quintela {

class TDrawEqualityMatcher final : public ICombMatcher {
  public:
    explicit TDrawEqualityMatcher(std::span<const TDrawRec> draws);

    bool Matches(const TCombRec& comb) const;
    void MatchBlock(const TCombRec* combs, size_t count, uint8_t* flags) const override;

  private:
    void MatchBlockPlain(const TCombRec* combs, size_t count, uint8_t* flags) const;
#if QUINTELA_VECTOR_KERNELS
    QUINTELA_VECTOR_TARGET void MatchBlockVector(const TCombRec* combs, size_t count, uint8_t* flags) const;
    // The flags of a group of eight with some combinations to look at one by one; the
    // candidates are plain, so their masks (one per 64-bit lane) are looked up directly.
    QUINTELA_VECTOR_TARGET uint64_t GroupFlags(const TCombRec* group, __m512i masks, unsigned candidates,
                                               unsigned odd) const;
#endif
    bool MaskInTable(uint64_t mask) const;
    bool TripleMayMatch(unsigned a, unsigned b, unsigned c) const;
    // For a combination that passed the triple table.
    bool MatchesPlainDraw(const TCombRec& comb) const;
    bool MatchesPlainDrawSlowly(const TCombRec& comb) const;
    bool MatchesOddDraw(const TCombRec& comb) const;

    std::vector<uint64_t> FSlots;  // masks of the plain draws; 0 = empty slot
    unsigned FSlotShift = 64;
    std::vector<uint64_t> FTriples;  // bit (a << 12 | b << 6 | c) for numbers of one plain draw
    std::vector<TDrawRec> FPlainDraws;
    std::vector<TDrawRec> FOddDraws;  // repeated numbers or numbers from 64 up
    // Two bit tables of 2048 bits, each with one bit, by its own hash, for the mask of each
    // plain draw: a combination whose bit is clear in either is none of them. Up to this many
    // plain draws about one combination in seventy or fewer passes them.
    static constexpr size_t VectorFilterDraws = 256;
    std::array<uint64_t, 32> FFilterA{};
    std::array<uint64_t, 32> FFilterB{};
};

}  // namespace quintela
