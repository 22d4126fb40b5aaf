// The members the channel, matrix and segment families share, each written once over an
// axis (class_bases.h): the class of each number, the count of every class, how many
// classes are used, and how many numbers one class holds. Every merge of a draw tracks
// periods, also for a key repeated inside the draw.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/text_forms.h"
#include "stats/families/class_bases.h"
#include "stats/families/class_counts.h"
#include "stats/families/prefix_runs.h"
#include "stats/number_pattern_kernels.h"

namespace quintela {

// ---- CHAN, COLS, ROWS, SGMS: the class of each number, five rows --------------------------
template <typename TBase, typename TAxis>
class TClassOfEachStat : public TBase {
  public:
    using TBase::TBase;
    std::string ValueText(const TStatDraw& row) const override { return TAxis::Text(*this, row.Key.P1); }
    // Every class the numbers 1..50 have, in the order of their first number.
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TCustomStat::AddAllValues(last, rows);
        for (uint8_t c : Classes().InFirstUse) this->ListValue(rows, TStatKey::Of(c));
    }
    bool CanHaveValue(const TStatKey& key) const override {
        return key.IsSingleIn(1, MaxNumberClass) && Classes().Has(key.P1);
    }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        MergeClasses(comb.Nums, rows, false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        MergeClasses(this->FCurDraw.Nums, rows, true);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        for (uint8_t n : comb.Nums)
            if (Selected(selected, Classes().Of[n])) return true;
        return false;
    }
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        const TByteSet withSelectedClass =
            TByteSet::Where([&](uint8_t n) { return Selected(selected, Classes().Of[n]); });
        MatchNumberPatterns({withSelectedClass, AnyNumberPattern}, combs, count, flags);
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        TNumberCounts counts{};
        CountNumbers(combs, counts);
        std::array<int64_t, MaxNumberClass + 1> perClass{};
        for (int n = 0; n < 256; ++n) perClass[Classes().Of[n]] += counts[n];
        for (int c = 1; c <= MaxNumberClass; ++c)
            this->MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(c)),
                                        static_cast<int32_t>(perClass[c]));
    }

  protected:
    const TNumberClasses& Classes() const { return TAxis::Classes(*this); }

  private:
    static bool Selected(const TStatSelection& selected, uint8_t c) {
        if (c == 0) return false;
        return TAxis::MatchesLowByte ? selected.BytePartIn(1, c) : selected.PartIn(1, c);
    }
    void MergeClasses(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
        for (int i = 0; i < NumsInDraw; ++i)
            if (const uint8_t c = Classes().Of[nums[i]]) this->MergeRow(rows, TStatKey::Of(c), trackPeriods);
    }
};

// ---- CHNV, COLV, ROWV, SGMV: (class, how many numbers it holds) for every class -----------
template <typename TBase, typename TAxis>
class TClassValuesStat : public TBase {
  public:
    TClassValuesStat(const TStatList& list, const TStatClass& statClass, int index)
        : TBase(list, statClass, index), FTables(TAxis::Classes(*this)) {}
    std::string ValueText(const TStatDraw& row) const override {
        return TAxis::Text(*this, row.Key.P1) + " x " + std::to_string(row.Key.P2);
    }
    // Every (class, k) with k = 0..min(capacity, 5); none when a class's capacity is not fixed.
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TCustomStat::AddAllValues(last, rows);
        const int most = std::min(Classes().Capacity, NumsInDraw);
        if (most <= 0) return;
        for (uint8_t c : Classes().InFirstUse)
            for (int k = 0; k <= most; ++k) this->ListValue(rows, Key(c, k));
    }
    bool CanHaveValue(const TStatKey& key) const override {
        return Classes().Has(key.P1) && key.P2 <= NumsInDraw && key.P3 == 0 && key.P4 == 0;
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
        const auto counts = FTables.CountsOf(comb.Nums);
        for (uint8_t c : Classes().InFirstUse)
            if (selected.KeyIn(c, static_cast<uint16_t>(counts.Of(c)), 0, 0)) return true;
        return false;
    }
    // Per run of equal first four numbers: the classes whose count there is selected; the
    // fifth number then changes only its own class's count.
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        std::array<uint8_t, MaxNumberClass + 1> selectedCounts{};  // bit k: (c, k) selected
        uint64_t selectedEmpty = 0;
        for (uint8_t c : Classes().InFirstUse) {
            for (int k = 0; k <= NumsInDraw; ++k)
                if (selected.KeyIn(c, static_cast<uint16_t>(k), 0, 0)) selectedCounts[c] |= uint8_t(1u << k);
            if (selectedCounts[c] & 1) selectedEmpty |= TNumberClasses::ClassBit(c);
        }
        TClassCountTables::TCounts prefix;
        uint64_t prefixSelected = 0;  // classes whose count in the first four is selected
        ForEachPrefixRun(
            combs, count,
            [&](const TCombRec& comb) {
                prefix = FTables.CountsOf(comb.Nums, NumsInDraw - 1);
                prefixSelected = selectedEmpty & ~prefix.Present;
                for (uint64_t present = prefix.Present; present != 0; present &= present - 1) {
                    const int c = std::countr_zero(present) + 1;
                    if ((selectedCounts[c] >> prefix.Of(c)) & 1) prefixSelected |= TNumberClasses::ClassBit(c);
                }
            },
            [&](size_t i, const TCombRec& comb) {
                const uint8_t c = Classes().Of[comb.Nums[NumsInDraw - 1]];
                if (c == 0) {
                    flags[i] = prefixSelected != 0 ? 1 : 0;
                    return;
                }
                const bool others = (prefixSelected & ~TNumberClasses::ClassBit(c)) != 0;
                flags[i] = others || ((selectedCounts[c] >> (prefix.Of(c) + 1)) & 1) != 0 ? 1 : 0;
            });
    }
    // Counts k >= 1: per run, the classes of the first four numbers get their count, or one
    // more where the fifth number joins them; a fifth number in another class makes k = 1
    // there. k = 0 is what is left of the block.
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        std::array<std::array<int64_t, NumsInDraw + 1>, MaxNumberClass + 1> counts{};
        std::array<int64_t, MaxNumberClass + 1> joined{};  // fifth numbers in a prefix class
        TClassCountTables::TCounts prefix;
        int64_t runLength = 0;
        auto endRun = [&] {
            for (uint64_t present = prefix.Present; present != 0; present &= present - 1) {
                const int c = std::countr_zero(present) + 1;
                counts[c][prefix.Of(c)] += runLength - joined[c];
                counts[c][prefix.Of(c) + 1] += joined[c];
                joined[c] = 0;
            }
        };
        ForEachPrefixRun(
            combs.data(), combs.size(),
            [&](const TCombRec& comb) {
                endRun();
                prefix = FTables.CountsOf(comb.Nums, NumsInDraw - 1);
                runLength = 0;
            },
            [&](size_t, const TCombRec& comb) {
                ++runLength;
                const uint64_t bit = FTables.BitOf(comb.Nums[NumsInDraw - 1]);
                const int c = Classes().Of[comb.Nums[NumsInDraw - 1]];
                if (bit & prefix.Present)
                    ++joined[c];
                else
                    ++counts[c][1];  // class 0 (none) is never read
            });
        endRun();
        for (uint8_t c : Classes().InFirstUse) {
            int64_t withNumbers = 0;
            for (int k = 1; k <= NumsInDraw; ++k) withNumbers += counts[c][k];
            counts[c][0] = static_cast<int64_t>(combs.size()) - withNumbers;
            for (int k = 0; k <= NumsInDraw; ++k)
                this->MergeCombinationCount(rows, Key(c, k), static_cast<int32_t>(counts[c][k]));
        }
    }

  protected:
    const TNumberClasses& Classes() const { return TAxis::Classes(*this); }

  private:
    static TStatKey Key(int c, int k) { return {static_cast<uint16_t>(c), static_cast<uint16_t>(k), 0, 0}; }
    void MergeValues(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods) {
        const auto counts = FTables.CountsOf(nums);
        for (uint8_t c : Classes().InFirstUse) this->MergeRow(rows, Key(c, counts.Of(c)), trackPeriods);
    }

    TClassCountTables FTables;
};

// ---- a count 0..5 per combination, the graph value too -----------------------------------
// TOwn::ValueOf(nums) gives the count of five numbers.
template <typename TBase, typename TOwn>
class TCountValueStat : public TBase {
  public:
    using TBase::TBase;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, NumsInDraw); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        this->MergeRow(rows, TStatKey::Of(Own().ValueOf(comb.Nums)), false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        this->MergeRow(rows, TStatKey::Of(Own().ValueOf(this->FCurDraw.Nums)), true);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return selected.PartIn(1, Own().ValueOf(comb.Nums));
    }
    int32_t CombinationValue(const TCombRec& comb, int, int, bool) override { return Own().ValueOf(comb.Nums); }

  private:
    const TOwn& Own() const { return static_cast<const TOwn&>(*this); }
};

// ---- CHNC, COLN, ROWN, SGMC: how many different classes the numbers use --------------------
template <typename TBase, typename TAxis>
class TClassCountStat : public TCountValueStat<TBase, TClassCountStat<TBase, TAxis>> {
  public:
    TClassCountStat(const TStatList& list, const TStatClass& statClass, int index)
        : TCountValueStat<TBase, TClassCountStat>(list, statClass, index), FTables(TAxis::Classes(*this)) {}
    uint16_t ValueOf(const uint8_t* nums) const {
        return static_cast<uint16_t>(std::popcount(FTables.PresentOf(nums)));
    }
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TCustomStat::AddAllValues(last, rows);
        const int most = std::min(TAxis::CountListing(*this), NumsInDraw);
        for (int m = 1; m <= most; ++m) this->ListValue(rows, TStatKey::Of(static_cast<uint16_t>(m)));
    }
    // Per run of equal first four numbers their classes are counted once; the fifth number
    // adds one when its class is new.
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        uint8_t matching = 0;  // bit m: the value m is selected
        for (int m = 0; m <= NumsInDraw; ++m)
            if (selected.PartIn(1, static_cast<uint16_t>(m))) matching |= uint8_t(1u << m);
        uint64_t prefix = 0;
        uint8_t prefixMatching = 0;  // bit 0: the prefix's count, bit 1: one more
        ForEachPrefixRun(
            combs, count,
            [&](const TCombRec& comb) {
                prefix = FTables.PresentOfFirstFour(comb.Nums);
                prefixMatching = static_cast<uint8_t>((matching >> std::popcount(prefix)) & 3);
            },
            [&](size_t i, const TCombRec& comb) {
                const bool added = (FTables.BitOf(comb.Nums[NumsInDraw - 1]) & ~prefix) != 0;
                flags[i] = (prefixMatching >> (added ? 1 : 0)) & 1;
            });
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        std::array<int64_t, NumsInDraw + 2> counts{};
        uint64_t prefix = 0;
        int64_t runLength = 0, added = 0;
        auto endRun = [&] {
            const int m = std::popcount(prefix);
            counts[m] += runLength - added;
            counts[m + 1] += added;
        };
        ForEachPrefixRun(
            combs.data(), combs.size(),
            [&](const TCombRec& comb) {
                endRun();
                prefix = FTables.PresentOfFirstFour(comb.Nums);
                runLength = added = 0;
            },
            [&](size_t, const TCombRec& comb) {
                ++runLength;
                added += (FTables.BitOf(comb.Nums[NumsInDraw - 1]) & ~prefix) != 0 ? 1 : 0;
            });
        endRun();
        for (int m = 0; m <= NumsInDraw; ++m)
            this->MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(m)), static_cast<int32_t>(counts[m]));
    }

  private:
    TClassCountTables FTables;
};

// ---- CHN i, COL i, ROW i, SGM i: how many numbers lie in the class of the index ------------
template <typename TBase, typename TAxis>
class TClassMemberCountStat : public TCountValueStat<TBase, TClassMemberCountStat<TBase, TAxis>> {
  public:
    TClassMemberCountStat(const TStatList& list, const TStatClass& statClass, int index)
        : TCountValueStat<TBase, TClassMemberCountStat>(list, statClass, index),
          FMembers(TByteSet::Where([this](uint8_t n) { return TAxis::Classes(*this).Of[n] == this->FIndex; })) {}
    // k = 1..capacity; 0 is not listed in advance, nor anything when the capacity is not fixed.
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TCustomStat::AddAllValues(last, rows);
        for (int k = 1; k <= TAxis::Classes(*this).Capacity; ++k)
            this->ListValue(rows, TStatKey::Of(static_cast<uint16_t>(k)));
    }
    // The class's numbers make a 5-bit pattern; the value is its number of set bits.
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        const uint32_t matching = PatternsWhere(
            [&](uint32_t p) { return selected.PartIn(1, static_cast<uint16_t>(std::popcount(p))); });
        MatchNumberPatterns({FMembers, matching}, combs, count, flags);
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        TPatternCounts counts{};
        CountNumberPatterns(FMembers, combs, counts);
        std::array<int64_t, NumsInDraw + 1> perValue{};
        for (uint32_t p = 0; p < NumberPatternCount; ++p) perValue[std::popcount(p)] += counts[p];
        for (int k = 0; k <= NumsInDraw; ++k)
            this->MergeCombinationCount(rows, TStatKey::Of(static_cast<uint16_t>(k)), static_cast<int32_t>(perValue[k]));
    }
    uint16_t ValueOf(const uint8_t* nums) const {
        int k = 0;
        for (int i = 0; i < NumsInDraw; ++i) k += FMembers.Test(nums[i]) ? 1 : 0;
        return static_cast<uint16_t>(k);
    }

  private:
    TByteSet FMembers;  // the numbers of the class
};

}  // namespace quintela

namespace quintela {

// A registered member made of one of the shared member templates; each instance's
// descriptor is defined by its family.
template <template <typename, typename> class TMember, typename TBase, typename TPolicy>
class TRegisteredMember final : public TMember<TBase, TPolicy> {
  public:
    static const TStatClass Class;
    TRegisteredMember(const TStatList& list, int index) : TMember<TBase, TPolicy>(list, Class, index) {}
};

}  // namespace quintela
