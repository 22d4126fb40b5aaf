// The difference family (group 2): the differences between neighbouring numbers of a draw
// (in drawn or ascending order, as SortedDraws says; combinations in stored order), their
// largest value and how many are equal, and the spread of the numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "stats/families/difference_kernels.h"
#include "stats/families/measured_stat.h"

namespace quintela {

// The largest difference five different numbers 1..50 can have.
inline constexpr uint16_t MaxNumberDiff = MaxNumber - 1;

// ---- DIFA: each of the four neighbour differences ---------------------------------------------
class TstDiffTotal final : public TCustomNumbersStat {
  public:
    static const TStatClass Class;
    TstDiffTotal(const TStatList& list, int index) : TCustomNumbersStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, MaxNumberDiff); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    // Only the first difference takes part in the period tracking.
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
    void PrepareFilter(const TStatSelection& selected) override;

  private:
    TPreparedAnswers<DiffLimit> FAnswers;
};

// ---- DIFM: the largest neighbour difference ---------------------------------------------------
class TstDiffMax final : public TMeasuredStat<TLargestNeighbourDiff> {
  public:
    static const TStatClass Class;
    TstDiffMax(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, MaxNumberDiff); }
};

// ---- DIFD: the largest number less the smallest -----------------------------------------------
class TstMinMaxDiffs final : public TMeasuredStat<TNumbersSpread> {
  public:
    static const TStatClass Class;
    TstMinMaxDiffs(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    // 1..49 are listed, though five different numbers lie at least 4 apart.
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override {
        return key.IsSingleIn(NumsInDraw - 1, MaxNumberDiff);
    }
};

// ---- DIFO: each distinct neighbour difference d with its multiplicity c, key (d, c) -----------
class TstDiffSame final : public TCustomStat {
  public:
    static const TStatClass Class;
    TstDiffSame(const TStatList& list, int index) : TCustomStat(list, Class, index) {}
    // "d x c".
    std::string ValueText(const TStatDraw& row) const override;
    bool CanHaveValue(const TStatKey& key) const override {
        return key.P1 >= 1 && key.P1 <= MaxNumberDiff && key.P2 >= 1 && key.P2 <= NeighbourDiffCount &&
               key.Half2() == 0;
    }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
    void PrepareFilter(const TStatSelection& selected) override;

  private:
    // One row per distinct difference, in the order the differences are first met.
    void MergePairs(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods);

    TPreparedAnswers<DiffPairLimit> FAnswers;
};

// ---- DIFK: the largest number of equal neighbour differences -----------------------------------
class TstDiffSameCnt final : public TMeasuredStat<TSameDiffCount> {
  public:
    static const TStatClass Class;
    TstDiffSameCnt(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, NeighbourDiffCount); }
};

}  // namespace quintela
