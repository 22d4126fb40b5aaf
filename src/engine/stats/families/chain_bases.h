// Bases of the chain family (group 10): what followed, in the next draw, a situation like the
// one at the end of the window.
//
// A chain is two or three consecutive archive draws: the first one or two are the situation,
// the last is the outcome. The window pass takes every draw i of the window as an outcome and
// reads the draws before it (i - 1, and i - 2 for three-draw chains) from the archive, also
// before the window's first draw; a chain that starts before the archive adds nothing. Its
// situation is compared with the end of the window: the last draw (RefDraw) and, for
// three-draw chains, the draw before it. A key holds the situation's elements, then the
// outcome's element.
//
// The filter pass reads none of that: it keeps the combinations having a number whose
// element is the outcome of a selected row (the inside-channel members also read the window's
// last draw). Every member's filter is a test of each number of a combination and a set of
// matching patterns (TNumberPatternTest), made once per pass for the selection and window
// end; a match for another selection or window end follows the member's rule directly.
#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/records.h"
#include "stats/custom_stat.h"
#include "stats/families/element_kinds.h"
#include "stats/number_pattern_kernels.h"

namespace quintela {

// How a part of a key is written: "7" or "07".
enum class TChainPartForm : uint8_t { Decimal, TwoDigits };

struct TChainShape {
    int Length = 2;  // draws in a chain, 2 or 3; the outcome is key part Length
    TChainPartForm PartForm = TChainPartForm::Decimal;
};

// The archive draws before the outcome draw i that a chain reads.
struct TChainDraws {
    TDrawRec Before{};     // draw i - 1
    TDrawRec TwoBefore{};  // draw i - 2 (three-draw chains)
    TDrawRec RefBefore{};  // draw last - 1, before the window's last (three-draw chains)
};

class TCustomChainStat : public TCustomStat {
  public:
    int ChainLength() const { return FShape.Length; }
    // "14 -> 23" or "7-19 -> 23", each part as the member writes it.
    std::string ValueText(const TStatDraw& row) const override;
    // Also notes the window end the filter pass that follows is for.
    void LoadDraws(int index, int refIndex, bool sorted) override;
    // Combinations give no values: no member has a full-set distribution.
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
    void PrepareFilter(const TStatSelection& selected) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  protected:
    // Chains of numbers.
    TCustomChainStat(const TStatList& list, const TStatClass& statClass, int index, TChainShape shape);
    // Chains of the elements of `kind`: the number itself, its channel or its segment.
    TCustomChainStat(const TStatList& list, const TStatClass& statClass, int index, TChainShape shape,
                     const TElementKind& kind);

    // The element of a number; 0 for a number outside the game or without a class.
    uint8_t Element(uint8_t number) const { return FKind.Of[number]; }
    const TElementKind& Kind() const { return FKind; }
    // Whether some number 1..50 has this element (the values a member can give).
    bool IsElementOfANumber(uint16_t element) const;

    // ---- window path ----
    // The draws before outcome draw `index` at window end `last`, main numbers ascending when
    // sorted; false when the chain starts before the archive (a draw number of 0 or less).
    bool ReadChain(int index, int last, bool sorted, TChainDraws& chain) const;

    // ---- filter path ----
    // The filter as a test of each number, for a selection at window end `last`.
    virtual TNumberPatternTest FilterTest(const TStatSelection& selected, int last) const = 0;
    // The member's filter rule itself, for a selection or window end not prepared.
    virtual bool MatchesDirectly(const TCombRec& comb, const TStatSelection& selected, int last) const = 0;

  private:
    // The prepared test when it is for this selection and window end, else `own` made now.
    const TNumberPatternTest& TestFor(const TStatSelection& selected, int last,
                                      TNumberPatternTest& own) const;

    TChainShape FShape;
    TElementKind FKind;
    int FLoadedLast = INT_MIN;  // refIndex of the last LoadDraws
    uint64_t FPreparedFor = 0;  // selection Id of FPrepared; ids start from 1
    int FPreparedLast = INT_MIN;
    TNumberPatternTest FPrepared;
};

// channel(n) = ceil(n / channel size), with the size copied from the registry's settings.
class TCustomChainChannelsStat : public TCustomChainStat {
  public:
    int ChannelSize() const { return FChannelSize; }
    // The most numbers one channel can hold.
    int ClassCapacity() const { return std::max(FChannelSize, 0); }

  protected:
    TCustomChainChannelsStat(const TStatList& list, const TStatClass& statClass, int index,
                             TChainShape shape);

  private:
    int32_t FChannelSize;
};

// segment(n) = the entry of n in the segment map copied from the registry's settings.
class TCustomChainSegmentsStat : public TCustomChainStat {
  public:
    // A segment's capacity is not fixed.
    int ClassCapacity() const { return 0; }

  protected:
    TCustomChainSegmentsStat(const TStatList& list, const TStatClass& statClass, int index,
                             TChainShape shape);
};

}  // namespace quintela
