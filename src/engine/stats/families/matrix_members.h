// The matrix members that read the layout itself: the pattern of used columns or rows, and
// the neighbours stacked in one column or side by side in one row.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/families/class_bases.h"
#include "stats/families/class_members.h"
#include "stats/families/prefix_runs.h"

namespace quintela {

// ---- COLM, ROWM: the pattern of the classes used, class 1 in the highest bit ------------
// The pattern is formed in 32 bits: with more than 32 classes the first ones shift out.
template <typename TBase, typename TAxis>
class TClassPatternStat : public TBase {
  public:
    TClassPatternStat(const TStatList& list, const TStatClass& statClass, int index)
        : TBase(list, statClass, index), FWidth(std::max(TAxis::Classes(*this).Range.Hi, 0)) {
        for (int n = 0; n < 256; ++n) {
            const int c = TAxis::Classes(*this).Of[n];
            if (c != 0 && FWidth - c < 32) FBits[n] = uint32_t{1} << (FWidth - c);
        }
    }
    // One "1" or "0" per class, class 1 first, and the pattern: "10100 (020)".
    std::string ValueText(const TStatDraw& row) const override {
        const uint32_t pattern = row.Key.Half1();
        std::string text(static_cast<size_t>(FWidth), '0');
        for (int c = 1; c <= FWidth; ++c)
            if (FWidth - c < 32 && ((pattern >> (FWidth - c)) & 1) != 0) text[static_cast<size_t>(c - 1)] = '1';
        char number[24];
        std::snprintf(number, sizeof number, " (%.3u)", static_cast<unsigned>(pattern));
        return text + number;
    }
    // The first characters, one per class: "1" is a set bit, the first character the highest.
    int32_t ParseValue(std::string_view text) const override {
        uint32_t pattern = 0;
        for (int i = 0; i < FWidth; ++i)
            pattern = pattern * 2 + (static_cast<size_t>(i) < text.size() && text[static_cast<size_t>(i)] == '1' ? 1 : 0);
        return static_cast<int32_t>(pattern);
    }
    bool CanHaveValue(const TStatKey& key) const override {
        return key.Half2() == 0 && (FWidth >= 32 || key.Half1() < (uint32_t{1} << FWidth));
    }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        this->MergeRow(rows, TStatKey::OfHalves(PatternOf(comb.Nums)), false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        this->MergeRow(rows, TStatKey::OfHalves(PatternOf(this->FCurDraw.Nums)), true);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return selected.HalfIn(1, PatternOf(comb.Nums));
    }
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        ForEachPattern(combs, count, [&](size_t i, uint32_t pattern) { flags[i] = selected.HalfIn(1, pattern) ? 1 : 0; });
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        if (FWidth > DenseWidth) {
            for (const TCombRec& comb : combs)
                this->MergeCombinationCount(rows, TStatKey::OfHalves(PatternOf(comb.Nums)), 1);
            return;
        }
        // Four tables in turn, so that neighbours with the same pattern do not wait on each other.
        const size_t patterns = size_t{1} << FWidth;
        std::vector<int64_t> counts(4 * patterns);
        ForEachPattern(combs.data(), combs.size(),
                       [&](size_t i, uint32_t pattern) { ++counts[(i & 3) * patterns + pattern]; });
        for (uint32_t p = 0; p < patterns; ++p)
            this->MergeCombinationCount(
                rows, TStatKey::OfHalves(p),
                static_cast<int32_t>(counts[p] + counts[patterns + p] + counts[2 * patterns + p] + counts[3 * patterns + p]));
    }

  private:
    static constexpr int DenseWidth = 16;  // patterns counted in a table up to this width
    uint32_t PatternOf(const uint8_t* nums) const { return PatternOfFirstFour(nums) | FBits[nums[4]]; }
    uint32_t PatternOfFirstFour(const uint8_t* nums) const {
        return FBits[nums[0]] | FBits[nums[1]] | FBits[nums[2]] | FBits[nums[3]];
    }
    // onPattern(i, pattern of combs[i]), the first four numbers' part taken once per run.
    template <typename TOnPattern>
    void ForEachPattern(const TCombRec* combs, size_t count, TOnPattern onPattern) const {
        uint32_t prefix = 0;
        ForEachPrefixRun(
            combs, count, [&](const TCombRec& comb) { prefix = PatternOfFirstFour(comb.Nums); },
            [&](size_t i, const TCombRec& comb) { onPattern(i, prefix | FBits[comb.Nums[NumsInDraw - 1]]); });
    }

    int FWidth;                         // classes in the pattern
    std::array<uint32_t, 256> FBits{};  // the pattern bit of each number
};

// ---- neighbours: two numbers of one class whose difference is the step ------------------
// Vertical: one column, rows next to each other (the numbers differ by the column count).
struct TVerticalNeighbours {
    using TAxis = TColumnAxis;
    template <typename TStat>
    static int Step(const TStat& stat) { return stat.MatrixCols(); }
};
// Horizontal: one row, columns next to each other (consecutive numbers).
struct THorizontalNeighbours {
    using TAxis = TRowAxis;
    template <typename TStat>
    static int Step(const TStat&) { return 1; }
};

// The classes holding neighbour pairs, in the order first met over the position pairs
// (1,2), (1,3) .. (4,5), with their numbers of pairs.
struct TNeighbourClasses {
    int Count = 0;
    std::array<uint8_t, 10> Class{};
    std::array<uint8_t, 10> Pairs{};
};

// Over the first `count` numbers.
template <typename TNeighbours, typename TStat>
TNeighbourClasses NeighbourClassesOf(const TStat& stat, const uint8_t* nums, int count = NumsInDraw) {
    const auto& of = TNeighbours::TAxis::Classes(stat).Of;
    const int step = TNeighbours::Step(stat);
    TNeighbourClasses found;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const uint8_t c = of[nums[i]];
            if (c == 0 || c != of[nums[j]] || std::abs(int(nums[i]) - int(nums[j])) != step) continue;
            int at = 0;
            while (at < found.Count && found.Class[at] != c) ++at;
            if (at == found.Count) found.Class[found.Count++] = c;
            ++found.Pairs[at];
        }
    return found;
}

// The neighbours of a run of combinations with equal first four numbers: those among the
// four, and how many of the four pair with a fifth number.
template <typename TNeighbours, typename TStat>
class TNeighbourRun {
  public:
    explicit TNeighbourRun(const TStat& stat)
        : FOf(TNeighbours::TAxis::Classes(stat).Of), FStep(TNeighbours::Step(stat)), FStat(stat) {}
    void Start(const uint8_t* nums) {
        std::memcpy(FFirst, nums, sizeof FFirst);
        Prefix = NeighbourClassesOf<TNeighbours>(FStat, nums, NumsInDraw - 1);
        FPairing = 0;
        for (uint8_t n : FFirst)
            for (const int q : {int(n) - FStep, int(n) + FStep})
                if (FOf[n] != 0 && q >= 1 && q < 64 && FOf[q] == FOf[n]) FPairing |= uint64_t{1} << q;
    }
    // Pairs the fifth number makes with the first four.
    int PairsWith(uint8_t fifth) const {
        if (fifth >= 64 || ((FPairing >> fifth) & 1) == 0) return 0;
        const uint8_t c = FOf[fifth];
        int pairs = 0;
        for (uint8_t n : FFirst) pairs += (FOf[n] == c) & (std::abs(int(n) - int(fifth)) == FStep);
        return c != 0 ? pairs : 0;
    }
    // Where the class stands among the prefix's, or Prefix.Count.
    int PlaceOf(uint8_t c) const {
        int at = 0;
        while (at < Prefix.Count && Prefix.Class[at] != c) ++at;
        return at;
    }
    uint8_t ClassOf(uint8_t n) const { return FOf[n]; }

    TNeighbourClasses Prefix;

  private:
    const std::array<uint8_t, 256>& FOf;
    int FStep;
    const TStat& FStat;
    uint8_t FFirst[NumsInDraw - 1] = {};
    uint64_t FPairing = 0;  // bit q: the number q pairs with one of the first four
};

// ---- COLA, ROWA: (class, pairs + 1) for each class holding neighbours --------------------
template <typename TBase, typename TNeighbours>
class TNeighbourValuesStat : public TBase {
  public:
    using TBase::TBase;
    std::string ValueText(const TStatDraw& row) const override {
        return std::to_string(row.Key.P1) + " x " + std::to_string(row.Key.P2);
    }
    bool CanHaveValue(const TStatKey& key) const override {
        return TNeighbours::TAxis::Classes(*this).Has(key.P1) && key.P2 >= 2 && key.P2 <= NumsInDraw &&
               key.P3 == 0 && key.P4 == 0;
    }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        MergeValues(comb.Nums, rows, false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        MergeValues(this->FCurDraw.Nums, rows, true);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        const TNeighbourClasses found = NeighbourClassesOf<TNeighbours>(*this, comb.Nums);
        for (int i = 0; i < found.Count; ++i)
            if (selected.KeyIn(found.Class[i], static_cast<uint16_t>(found.Pairs[i] + 1), 0, 0)) return true;
        return false;
    }

    // A fifth number without neighbours among the first four leaves the run's values.
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override {
        TNeighbourRun<TNeighbours, TNeighbourValuesStat> run(*this);
        bool prefixMatches = false;
        ForEachPrefixRun(
            combs, count,
            [&](const TCombRec& comb) {
                run.Start(comb.Nums);
                prefixMatches = false;
                for (int i = 0; i < run.Prefix.Count; ++i)
                    prefixMatches = prefixMatches ||
                                    selected.KeyIn(run.Prefix.Class[i], static_cast<uint16_t>(run.Prefix.Pairs[i] + 1), 0, 0);
            },
            [&](size_t i, const TCombRec& comb) {
                flags[i] = run.PairsWith(comb.Nums[NumsInDraw - 1]) == 0
                               ? prefixMatches
                               : TNeighbourValuesStat::MatchesCombination(comb, selected, last, sorted, exclude);
            });
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        // counts[c][pairs + 1]; ten pairs at most, with repeated numbers.
        std::array<std::array<int64_t, 12>, MaxNumberClass + 1> counts{};
        TNeighbourRun<TNeighbours, TNeighbourValuesStat> run(*this);
        int64_t unchanged = 0;  // combinations of the run whose fifth number pairs with none
        auto endRun = [&] {
            for (int i = 0; i < run.Prefix.Count; ++i) counts[run.Prefix.Class[i]][run.Prefix.Pairs[i] + 1] += unchanged;
        };
        ForEachPrefixRun(
            combs.data(), combs.size(),
            [&](const TCombRec& comb) {
                endRun();
                run.Start(comb.Nums);
                unchanged = 0;
            },
            [&](size_t, const TCombRec& comb) {
                const uint8_t fifth = comb.Nums[NumsInDraw - 1];
                const int added = run.PairsWith(fifth);
                if (added == 0) {
                    ++unchanged;
                    return;
                }
                const uint8_t c = run.ClassOf(fifth);
                const int at = run.PlaceOf(c);
                for (int i = 0; i < run.Prefix.Count; ++i)
                    if (i != at) ++counts[run.Prefix.Class[i]][run.Prefix.Pairs[i] + 1];
                ++counts[c][(at < run.Prefix.Count ? run.Prefix.Pairs[at] : 0) + added + 1];
            });
        endRun();
        for (int c = 1; c <= MaxNumberClass; ++c)
            for (int p = 2; p < 12; ++p)
                this->MergeCombinationCount(rows, {static_cast<uint16_t>(c), static_cast<uint16_t>(p), 0, 0},
                                            static_cast<int32_t>(counts[c][p]));
    }

  private:
    void MergeValues(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
        const TNeighbourClasses found = NeighbourClassesOf<TNeighbours>(*this, nums);
        for (int i = 0; i < found.Count; ++i)
            this->MergeRow(rows, {found.Class[i], static_cast<uint16_t>(found.Pairs[i] + 1), 0, 0}, trackPeriods);
    }
};

// ---- COLC, ROWC: how many classes hold neighbours --------------------------------------
template <typename TBase, typename TNeighbours>
class TNeighbourCountStat : public TCountValueStat<TBase, TNeighbourCountStat<TBase, TNeighbours>> {
  public:
    using TCountValueStat<TBase, TNeighbourCountStat>::TCountValueStat;
    uint16_t ValueOf(const uint8_t* nums) const {
        return static_cast<uint16_t>(NeighbourClassesOf<TNeighbours>(*this, nums).Count);
    }
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        uint16_t matching = 0;  // bit m: the value m is selected
        for (int m = 0; m <= 10; ++m)
            if (selected.PartIn(1, static_cast<uint16_t>(m))) matching |= uint16_t(1u << m);
        const TNeighbourMasks masks(*this);
        for (size_t i = 0; i < count; ++i) flags[i] = (matching >> ValueOf(masks, combs[i].Nums)) & 1;
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        // Four tables in turn, so that neighbours with the same value do not wait on each other.
        std::array<std::array<int64_t, 11>, 4> counts{};
        const TNeighbourMasks masks(*this);
        for (size_t i = 0; i < combs.size(); ++i) ++counts[i & 3][ValueOf(masks, combs[i].Nums)];
        for (int m = 0; m <= 10; ++m)
            this->MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(m)),
                                        static_cast<int32_t>(counts[0][m] + counts[1][m] + counts[2][m] + counts[3][m]));
    }

  private:
    // Whether a class holds a pair does not depend on repeated numbers, so the numbers can be
    // a set: n pairs with n + step when both are there and share the class.
    struct TNeighbourMasks {
        explicit TNeighbourMasks(const TNeighbourCountStat& stat) {
            const auto& of = TNeighbours::TAxis::Classes(stat).Of;
            const int step = TNeighbours::Step(stat);
            Step = step >= 1 && step < 64 ? step : 0;
            for (int n = 1; n < 64; ++n) {
                if (of[n] == 0) continue;
                Number[n] = uint64_t{1} << n;
                Class[n] = TNumberClasses::ClassBit(of[n]);
                if (Step != 0 && n + Step < 64 && of[n + Step] == of[n]) PairsUp |= uint64_t{1} << n;
            }
        }
        int Step = 0;             // 0: no pairs at all
        uint64_t PairsUp = 0;     // bit n: n and n + step share a class
        std::array<uint64_t, 256> Number{};  // bit of a number with a class, below 64
        std::array<uint64_t, 64> Class{};
    };
    static uint16_t ValueOf(const TNeighbourMasks& masks, const uint8_t* nums) {
        if (masks.Step == 0) return 0;
        const uint64_t set = masks.Number[nums[0]] | masks.Number[nums[1]] | masks.Number[nums[2]] |
                             masks.Number[nums[3]] | masks.Number[nums[4]];
        uint64_t lower = set & (set >> masks.Step) & masks.PairsUp;  // the lower number of each pair
        uint64_t classes = 0;
        for (; lower != 0; lower &= lower - 1) classes |= masks.Class[std::countr_zero(lower)];
        return static_cast<uint16_t>(std::popcount(classes));
    }
};

}  // namespace quintela
