// The shredding family (group 12): SHR1..SHR3, whose value the user defines by a formula
// (stats/shredding/). The formula sees the numbers of the draw or combination being valued
// (n), of the draw before it (p) and of the one before that (t), and the value is the first
// few decimal places of its result read as an integer.
//
// The value is kept whole, up to 99,999 with five places, as a 32-bit value in P1-P2; the
// view, the filter, the norm files and the graph all read it from there.
#pragma once
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stats/shredding/shredder.h"
#include "stats/stat_bases.h"

namespace quintela {

class TstShreddingStat final : public TCustomGraphStat {
  public:
    static const TStatClass Class;
    // Takes formula `index` (1..3) of the registry's settings and its places; another index
    // has an empty formula and 0 places.
    TstShreddingStat(const TStatList& list, int index);

    const TShredder& Formula() const { return FFormula; }

    std::string ValueText(const TStatDraw& row) const override;
    // Values 0 .. 10^places - 1.
    bool CanHaveValue(const TStatKey& key) const override;
    // Also reads, once per reference draw, the draws the filter sees before the combination:
    // the combination stands for the draw after the window, so p is draw refIndex and t the
    // one before it.
    void LoadDraws(int index, int refIndex, bool sorted) override;
    // p and t all zeros: the full set is valued as if no draw came before.
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    // n = draw i, p = draw i - 1, t = draw i - 2.
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    // The answer for every value, for the selection of the pass.
    void PrepareFilter(const TStatSelection& selected) override;
    // n = the combination, p = draw last, t = draw last - 1; true when a selected row has the
    // value in P1-P2.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
    // n = the combination, p = draw index - 1, t = draw index - 2.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  private:
    // The draws before the filter's combination: those LoadDraws read when they are for
    // this `last` and order, else read now into `own`.
    struct TDrawsBefore {
        TDrawRec Before;
        TDrawRec TwoBefore;
    };
    const TDrawsBefore& FilterDraws(int last, bool sorted, TDrawsBefore& own) const;
    TDrawsBefore DrawsBefore(int evaluated, bool sorted) const;

    TShredder FFormula;
    TDrawsBefore FFilterDraws{};
    int FFilterLast = INT_MIN;  // the `last` FFilterDraws belong to; none yet
    bool FFilterSorted = false;
    // The filter's answer per value, for the selection FAnswersFor names (0 = none yet).
    std::vector<uint8_t> FAnswers;
    uint64_t FAnswersFor = 0;
    // Per value, the combinations of the block being counted; all zeros between blocks.
    std::vector<int32_t> FBlockCounts;
};

}  // namespace quintela
