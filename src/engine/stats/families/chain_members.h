// The shapes of the chain members, each written once: chains of one element per number
// (numbers, channels, segments) read at equal positions, at one position or without
// position; chains of the count of numbers in one channel or segment; and the transitions of
// numbers inside their channel.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/draw_routines.h"
#include "core/game.h"
#include "stats/families/chain_bases.h"

namespace quintela {

// ---- chains of the element of each number ----------------------------------------------------
// The filter keeps a combination when the element of one of its numbers is the outcome (key
// part K) of a selected row; the situation and the positions are not looked at.
template <typename TBase, int K, TChainPartForm Form>
class TChainElementsOf : public TBase {
  public:
    static constexpr int Length = K;
    TChainElementsOf(const TStatList& list, const TStatClass& statClass, int index)
        : TBase(list, statClass, index, TChainShape{K, Form}) {}
    bool CanHaveValue(const TStatKey& key) const override {
        for (int part = 1; part <= 4; ++part) {
            const uint16_t v = key.Part(part);
            if (part <= K ? !this->IsElementOfANumber(v) : v != 0) return false;
        }
        return true;
    }

  protected:
    TNumberPatternTest FilterTest(const TStatSelection& selected, int) const override {
        return {TByteSet::Where([&](uint8_t n) { return selected.PartIn(K, this->Element(n)); }),
                AnyNumberPattern};
    }
    bool MatchesDirectly(const TCombRec& comb, const TStatSelection& selected, int) const override {
        for (uint8_t n : comb.Nums)
            if (selected.PartIn(K, this->Element(n))) return true;
        return false;
    }
};

using TCustomChainValues2Stat = TChainElementsOf<TCustomChainStat, 2, TChainPartForm::Decimal>;
using TCustomChainValues3Stat = TChainElementsOf<TCustomChainStat, 3, TChainPartForm::Decimal>;
using TCustomChainChannels2Stat = TChainElementsOf<TCustomChainChannelsStat, 2, TChainPartForm::TwoDigits>;
using TCustomChainChannels3Stat = TChainElementsOf<TCustomChainChannelsStat, 3, TChainPartForm::TwoDigits>;
using TCustomChainSegments2Stat = TChainElementsOf<TCustomChainSegmentsStat, 2, TChainPartForm::Decimal>;
using TCustomChainSegments3Stat = TChainElementsOf<TCustomChainSegmentsStat, 3, TChainPartForm::Decimal>;

// Which positions a positional member compares: all five, or only its index (1..5).
enum class TChainPositions { All, OfIndex };

// At each position j: the situation holds when the element at j of draw i - 1 (and of draw
// i - 2) equals the element at j of the last draw (and of the draw before it); the key is the
// elements at j of the chain, the outcome's last. Draws are read as SortedDraws says.
template <typename TElementsBase, TChainPositions Positions>
class TChainAtPositionsOf : public TElementsBase {
  public:
    using TElementsBase::TElementsBase;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TElementsBase::AddDrawValues(index, last, sorted, rows, work, lastValues);
        TChainDraws chain;
        if (!this->ReadChain(index, last, sorted, chain)) return;
        int from = 0, to = NumsInDraw;
        if constexpr (Positions == TChainPositions::OfIndex) {
            from = this->FIndex - 1;
            to = (this->FIndex >= 1 && this->FIndex <= NumsInDraw) ? this->FIndex : from;
        }
        for (int j = from; j < to; ++j) {
            const uint8_t before = this->Element(chain.Before.Nums[j]);
            const uint8_t outcome = this->Element(this->FCurDraw.Nums[j]);
            if (before != this->Element(this->FRefDraw.Nums[j])) continue;
            if constexpr (TElementsBase::Length == 2) {
                this->MergeRow(rows, TStatKey{before, outcome, 0, 0}, true);
            } else {
                const uint8_t twoBefore = this->Element(chain.TwoBefore.Nums[j]);
                if (twoBefore != this->Element(chain.RefBefore.Nums[j])) continue;
                this->MergeRow(rows, TStatKey{twoBefore, before, outcome, 0}, true);
            }
        }
    }
};

// Two-draw chains without position: each number x of draw i - 1, in its order, whose element
// is one of the last draw's gives a key (element of x, element of y) for every number y of
// the outcome. Two numbers of one draw with the same element give each key twice.
template <typename TElementsBase>
class TChainWithoutPositionOf : public TElementsBase {
    static_assert(TElementsBase::Length == 2);

  public:
    using TElementsBase::TElementsBase;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TElementsBase::AddDrawValues(index, last, sorted, rows, work, lastValues);
        TChainDraws chain;
        if (!this->ReadChain(index, last, sorted, chain)) return;
        for (uint8_t x : chain.Before.Nums) {
            const uint8_t before = this->Element(x);
            if (!InLastDraw(before)) continue;
            for (uint8_t y : this->FCurDraw.Nums)
                this->MergeRow(rows, TStatKey{before, this->Element(y), 0, 0}, true);
        }
    }

  private:
    bool InLastDraw(uint8_t element) const {
        for (uint8_t r : this->FRefDraw.Nums)
            if (this->Element(r) == element) return true;
        return false;
    }
};

// ---- chains of the count of numbers in one class -----------------------------------------
// n(D) = how many numbers of D lie in the class Index (channel or segment). The situation
// holds when n of draw i - 1 (and of draw i - 2) equals n of the last draw (and of the draw
// before it); the key is the counts, the outcome's last. Order does not matter, so draws are
// read in drawn order. The filter keeps a combination whose n is the outcome of a selected
// row.
template <typename TClassesBase, int K>
class TChainClassCountOf : public TClassesBase {
  public:
    TChainClassCountOf(const TStatList& list, const TStatClass& statClass, int index)
        : TClassesBase(list, statClass, index, TChainShape{K, TChainPartForm::Decimal}) {}
    // The situation of the window's end with every outcome 0..capacity of the class, Count
    // 0: a channel lists all counts up to its size; a segment has no fixed capacity and
    // lists the outcome 0 only.
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TClassesBase::AddAllValues(last, rows);
        const auto n = static_cast<uint16_t>(CountIn(this->GetDraw(last, false)));
        const auto nBefore = static_cast<uint16_t>(K == 3 ? CountIn(this->GetDraw(last - 1, false)) : 0);
        for (int v = 0; v <= this->ClassCapacity(); ++v)
            this->ListValue(rows, K == 2 ? TStatKey{n, static_cast<uint16_t>(v), 0, 0}
                                         : TStatKey{nBefore, n, static_cast<uint16_t>(v), 0});
    }
    // Counts 0..5; listed outcomes go up to the class's capacity.
    bool CanHaveValue(const TStatKey& key) const override {
        const int outcomeMost = std::max(NumsInDraw, this->ClassCapacity());
        for (int part = 1; part <= 4; ++part) {
            const int most = part < K ? NumsInDraw : part == K ? outcomeMost : 0;
            if (key.Part(part) > most) return false;
        }
        return true;
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TClassesBase::AddDrawValues(index, last, sorted, rows, work, lastValues);
        TChainDraws chain;
        if (!this->ReadChain(index, last, false, chain)) return;
        const auto before = static_cast<uint16_t>(CountIn(chain.Before));
        const auto outcome = static_cast<uint16_t>(CountIn(this->FCurDraw));
        if (before != CountIn(this->FRefDraw)) return;
        if constexpr (K == 2) {
            this->MergeRow(rows, TStatKey{before, outcome, 0, 0}, true);
        } else {
            const auto twoBefore = static_cast<uint16_t>(CountIn(chain.TwoBefore));
            if (twoBefore != CountIn(chain.RefBefore)) return;
            this->MergeRow(rows, TStatKey{twoBefore, before, outcome, 0}, true);
        }
    }

  protected:
    // A number has the property when it lies in the class; the count is the pattern's bits.
    TNumberPatternTest FilterTest(const TStatSelection& selected, int) const override {
        return {TByteSet::Where([this](uint8_t n) { return InClass(n); }), PatternsWhere([&](uint32_t p) {
                    return selected.PartIn(K, static_cast<uint16_t>(std::popcount(p)));
                })};
    }
    bool MatchesDirectly(const TCombRec& comb, const TStatSelection& selected, int) const override {
        int n = 0;
        for (uint8_t x : comb.Nums) n += InClass(x) ? 1 : 0;
        return selected.PartIn(K, static_cast<uint16_t>(n));
    }

  private:
    bool InClass(uint8_t number) const { return this->Element(number) == this->FIndex; }
    int CountIn(const TDrawRec& draw) const {
        int n = 0;
        for (uint8_t x : draw.Nums) n += InClass(x) ? 1 : 0;
        return n;
    }
};

// ---- transitions of numbers inside their channel ------------------------------------------
enum TInsideMode : uint8_t {
    imAll = 0,           // successes x -> y and failures x -> 0
    imSuccessful = 1,    // x -> y only
    imUnsuccessful = 2,  // x -> 0 only
    imCount = 3,         // x -> how many outcome numbers share x's channel
};

// For each number x of draw i - 1 (drawn order) that is a number of the last draw: the
// numbers y of the outcome in x's channel are successes (x itself included), x -> 0 says
// there was none. Numbers outside 1..50 have no channel and share it with nothing.
class TCustomChainChannels2Inside : public TCustomChainChannelsStat {
  public:
    virtual uint8_t InsideMode() const = 0;
    bool CanHaveValue(const TStatKey& key) const override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;

  protected:
    TCustomChainChannels2Inside(const TStatList& list, const TStatClass& statClass, int index,
                                TChainPartForm form)
        : TCustomChainChannelsStat(list, statClass, index, TChainShape{2, form}) {}
    // Numbers q such that, for a number p of the last draw and a selected row R with P1 = p,
    // q shares p's channel where R is a count or a failure, or q is R's successful outcome.
    TNumberPatternTest FilterTest(const TStatSelection& selected, int last) const override;
    bool MatchesDirectly(const TCombRec& comb, const TStatSelection& selected, int last) const override;

  private:
    bool SameChannel(uint8_t a, uint8_t b) const { return Element(a) != 0 && Element(a) == Element(b); }
};

template <uint8_t Mode>
class TChainInsideOf : public TCustomChainChannels2Inside {
  public:
    TChainInsideOf(const TStatList& list, const TStatClass& statClass, int index)
        : TCustomChainChannels2Inside(list, statClass, index,
                                      Mode == imCount ? TChainPartForm::Decimal : TChainPartForm::TwoDigits) {
    }
    uint8_t InsideMode() const final { return Mode; }
};

}  // namespace quintela
