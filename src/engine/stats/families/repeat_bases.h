// Bases of the repeat family (group 7): numbers a draw shares with earlier draws.
//
// Every member judges an *evaluated* draw against draws before it. The window pass evaluates
// each draw i of the window; the filter pass evaluates the draw after the window, for which
// the combination stands, so its earlier draws are one nearer to the window's end: a member
// comparing with the draw d back reads draw i - d in the window and draw last - d + 1 in the
// filter. Draws before the archive read as zeros.
//
// Values members list the numbers of the window's last draw and count, per number, the draws
// in which it repeated; a combination matches through any of its numbers that is a selected
// value. Count members give k = how many numbers repeated, 0..5; a combination's k is the sum
// of a weight per number, read from the draws before the evaluated one.
#pragma once
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/records.h"
#include "stats/families/measured_stat.h"
#include "stats/families/sum_kernels.h"
#include "stats/stat_bases.h"

namespace quintela {

// The evaluated draw of the window pass: the window's draw itself.
constexpr int WindowEvaluatedDraw(int index) { return index; }
// The evaluated draw of the filter pass: the draw after the window's last.
constexpr int FilterEvaluatedDraw(int last) { return last + 1; }

using TDrawNumbers = std::array<uint8_t, NumsInDraw>;
// The five main numbers of a draw, in its order, each moved by `shift` with ShiftNumber:
// cyclic inside 1..50, so a zero byte (a draw outside the archive) becomes shift when it is
// positive and 50 + shift when it is negative; shift 0 keeps every byte.
TDrawNumbers MovedNumbers(const TDrawRec& draw, int shift);

// ---- values members --------------------------------------------------------------------
class TCustomRepeatValuesStat : public TCustomValuesStat {
  public:
    using TCustomValuesStat::TCustomValuesStat;
    // Rows are numbers of the last draw moved by the member's shift: 1..50 whatever the shift
    // (a moved zero byte is 1..50 as well; unmoved, a zero never repeats in an archive draw).
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, MaxNumber); }
    // True when P1 of a selected row is one of the combination's numbers; no draw is read.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  protected:
    // AddAllValues of the members: the numbers of draw `last` in drawn order (not sorted),
    // each moved by `shift`, Count 0.
    void ListLastDraw(int last, int shift, TStatDrawArray& rows);
};

// Compares the evaluated draw with the draw Distance() before it, that draw's numbers moved by
// Shift(): a number of the evaluated draw repeated when it is such a moved number and also one
// of the window's last draw's numbers moved alike.
class TCustomRepValues2Stat : public TCustomRepeatValuesStat {
  public:
    using TCustomRepeatValuesStat::TCustomRepeatValuesStat;
    virtual int Shift() const = 0;
    virtual int Distance() const = 0;  // 1 or more
    void AddAllValues(int last, TStatDrawArray& rows) override;
    // Each moved number q of draw i - d, in order, counts for q when q is one of the last
    // draw's moved numbers and one of draw i's numbers (equal q's each count).
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
};

// ---- count members ---------------------------------------------------------------------
class TCustomRepeatCountStat : public TCustomNumbersStat {
  public:
    using TCustomNumbersStat::TCustomNumbersStat;
    // 1..5 with Count 0; 0 is not listed in advance.
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, NumsInDraw); }
    // Also takes the weights of the filter's evaluated draw (the one after refIndex), once per
    // reference draw, for the filter pass that follows.
    void LoadDraws(int index, int refIndex, bool sorted) override;
    // k = the weight sum of draw i's numbers, with the weights of draw i.
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    void PrepareFilter(const TStatSelection& selected) override;
    // k = the weight sum of the combination's numbers, with the weights of draw last + 1; true
    // when a selected row has P1 = k.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  protected:
    // The weight of every byte value for the draw at archive index `evaluated` (it may lie
    // after the archive): the value of five numbers is the sum of their weights. Read from
    // the draws before `evaluated` only.
    virtual TNumberValues WeightsFor(int evaluated) const = 0;

  private:
    // The weights of the filter's evaluated draw after `last`: those LoadDraws took when they
    // are for this `last`, else `own` filled now.
    const TNumberValues& FilterWeights(int last, TNumberValues& own) const;
    static auto Answer(const TStatSelection& selected) {
        return [&selected](size_t k) { return selected.PartIn(1, static_cast<uint16_t>(k)); };
    }

    int FWeightsLast = INT_MIN;  // the `last` FFilterWeights belong to; none yet
    TNumberValues FFilterWeights{};
    TPreparedAnswers<TableSumLimit> FAnswers;
};

// The weight of a number is how many moved numbers of the draw Distance() before the evaluated
// one equal it (each entry counts, so equal moved numbers each count).
class TCustomRepCount2Stat : public TCustomRepeatCountStat {
  public:
    using TCustomRepeatCountStat::TCustomRepeatCountStat;
    virtual int Shift() const = 0;
    virtual int Distance() const = 0;  // 1 or more

  protected:
    TNumberValues WeightsFor(int evaluated) const override;
};

}  // namespace quintela
