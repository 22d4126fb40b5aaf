// Bases of the members whose value, or whose filter test, is read from one measure of the
// five numbers (a sum, a largest difference, a count of equal differences). A measure type
// TMeasure gives
//   static constexpr size_t Limit;                    measures are 0..Limit-1 for any bytes
//   static int Of(const uint8_t* nums);               the measure of five numbers
//   static void Count(std::span<const TCombRec>, TMeasureCounts<Limit>&);
//   static void Match(const TMeasureAnswers<Limit>&, const TCombRec*, size_t, uint8_t*);
// with the block kernels of measure_kernels.h or quicker ones of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "stats/families/measure_kernels.h"
#include "stats/stat_bases.h"

namespace quintela {

// A filter's answer for each measure 0..Limit-1, made once per filter pass for the
// selection the pass prepared (PrepareFilter); a block asked with another selection makes
// its own.
template <size_t Limit>
class TPreparedAnswers {
  public:
    // answer(m): whether a combination with the measure m matches.
    template <typename TAnswer>
    void Prepare(const TStatSelection& selected, const TAnswer& answer) {
        Fill(FAnswers, answer);
        FFor = selected.Id();
    }
    // The prepared answers when they are the selection's, else `own` filled now.
    template <typename TAnswer>
    const TMeasureAnswers<Limit>& For(const TStatSelection& selected, const TAnswer& answer,
                                      TMeasureAnswers<Limit>& own) const {
        if (FFor == selected.Id()) return FAnswers;
        Fill(own, answer);
        return own;
    }

  private:
    template <typename TAnswer>
    static void Fill(TMeasureAnswers<Limit>& answers, const TAnswer& answer) {
        for (size_t m = 0; m < Limit; ++m) answers[m] = answer(m) ? 1 : 0;
    }

    uint64_t FFor = 0;  // Id of the selection; selections start from 1
    TMeasureAnswers<Limit> FAnswers{};
};

// The filter of a member that tests the measure of a combination: the member is asked once
// per measure for a pass, the blocks then only look the combinations' measures up.
template <typename TBase, typename TMeasure>
class TMeasureFilterStat : public TBase {
  public:
    using TBase::TBase;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return MeasureSelected(selected, TMeasure::Of(comb.Nums));
    }
    void PrepareFilter(const TStatSelection& selected) override {
        FAnswers.Prepare(selected, Answer(selected));
    }
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        TMeasureAnswers<TMeasure::Limit> own;
        TMeasure::Match(FAnswers.For(selected, Answer(selected), own), combs, count, flags);
    }

  protected:
    // Whether a combination with this measure has a selected value. Reads only the selection
    // and what LoadDraws left (safe on several threads).
    virtual bool MeasureSelected(const TStatSelection& selected, int measure) const = 0;

  private:
    auto Answer(const TStatSelection& selected) const {
        return [this, &selected](size_t m) { return MeasureSelected(selected, static_cast<int>(m)); };
    }

    TPreparedAnswers<TMeasure::Limit> FAnswers;
};

// A graph member with one value per draw or combination, read from its measure: merged as one
// row (with period tracking for a draw), counted per measure in the full-set pass, and given
// as the graph value. By default the value is the measure, its key the value in P1 and the
// filter asks PartInRows(selected, 1, value).
template <typename TMeasure>
class TMeasuredStat : public TMeasureFilterStat<TCustomGraphStat, TMeasure> {
    using TFilterBase = TMeasureFilterStat<TCustomGraphStat, TMeasure>;

  public:
    using TFilterBase::TFilterBase;
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        this->MergeRow(rows, KeyOf(ValueOf(TMeasure::Of(comb.Nums))), false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        this->MergeRow(rows, KeyOf(ValueOf(TMeasure::Of(this->FCurDraw.Nums))), true);
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        TMeasureCounts<TMeasure::Limit> counts{};
        TMeasure::Count(combs, counts);
        for (size_t m = 0; m < TMeasure::Limit; ++m)
            this->MergeCombinationCount(rows, KeyOf(ValueOf(static_cast<int>(m))),
                                        static_cast<int32_t>(counts[m]));
    }
    int32_t CombinationValue(const TCombRec& comb, int, int, bool) override {
        return ValueOf(TMeasure::Of(comb.Nums));
    }

  protected:
    virtual int32_t ValueOf(int measure) const { return measure; }
    virtual TStatKey KeyOf(int32_t value) const { return TStatKey::Of(static_cast<uint16_t>(value)); }
    virtual bool Selected(const TStatSelection& selected, int32_t value) const {
        return selected.PartIn(1, static_cast<uint16_t>(value));
    }
    bool MeasureSelected(const TStatSelection& selected, int measure) const final {
        return Selected(selected, ValueOf(measure));
    }
};

}  // namespace quintela
