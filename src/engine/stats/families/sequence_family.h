// The sequence family (group 6): runs of consecutive numbers inside one draw (17, 18, 19),
// the numbers taken in drawn or ascending order as SortedDraws says, combinations as stored.
// All three members read the runs from the pattern of rising steps (sequence_kernels.h); the
// graph values of SEQS and LENS join neighbours that differ by one either way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "stats/families/measured_stat.h"
#include "stats/families/sequence_kernels.h"

namespace quintela {

// ---- SEQL: the length of every run, one value per run -------------------------------------
class TstSequenceLen final : public TMeasureFilterStat<TCustomNumbersStat, TRisingStepPattern> {
  public:
    static const TStatClass Class;
    TstSequenceLen(const TStatList& list, int index) : TMeasureFilterStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, NumsInDraw); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    // Two runs of one length in a draw merge twice, the second with a period of 0.
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;

  protected:
    bool MeasureSelected(const TStatSelection& selected, int pattern) const override;

  private:
    void MergeRuns(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods);
};

// ---- SEQS: how many runs have two numbers or more (0, 1, 2) -----------------------------------
class TstSequenceCnt final : public TMeasuredStat<TRisingStepPattern> {
  public:
    static const TStatClass Class;
    TstSequenceCnt(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, MaxLongRunCount); }
    // The same count over neighbours that differ by one either way.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  protected:
    int32_t ValueOf(int pattern) const override { return LongRunCount(static_cast<uint32_t>(pattern)); }
};

// ---- LENS: the length of the longest run (1..5) -----------------------------------------------
class TstSequenceLenMax final : public TMeasuredStat<TRisingStepPattern> {
  public:
    static const TStatClass Class;
    TstSequenceLenMax(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, NumsInDraw); }
    // The longest run over neighbours that differ by one either way; 0 when no two
    // neighbours do, where the statistic gives 1.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  protected:
    int32_t ValueOf(int pattern) const override { return LongestRun(static_cast<uint32_t>(pattern)); }
};

}  // namespace quintela
