// The sum family (group 1): the sum of the five main numbers, the sum of the even or prime
// numbers only, whether the sum lies in a fixed band, how the sum changed after draws whose
// sum was (nearly) that of the window's last draw, and how often one number is the sum of two
// others. The order of the numbers never matters here.
#pragma once
#include <cstdint>
#include <string>

#include "stats/families/measured_stat.h"
#include "stats/families/number_family.h"
#include "stats/families/sum_kernels.h"

namespace quintela {

inline constexpr TNumberValues AllNumberValues = ValuesWhere(TByteSet::Where([](uint8_t) { return true; }));
inline constexpr TNumberValues EvenNumberValues = ValuesWhere(BytesWith<IsEvenNumber>);
inline constexpr TNumberValues PrimeNumberValues = ValuesWhere(BytesWith<IsPrimeNumber>);

using TNumbersSum = TTableSumMeasure<AllNumberValues>;
constexpr int NumbersSum(const uint8_t* nums) { return TableSum(AllNumberValues, nums); }

// ---- SUMS, SUME, SUMP: a sum of table values, as a 32-bit value in P1-P2 ---------------------
template <const TNumberValues& Values>
class TTableSumStat : public TMeasuredStat<TTableSumMeasure<Values>> {
  public:
    using TMeasuredStat<TTableSumMeasure<Values>>::TMeasuredStat;
    bool CanHaveValue(const TStatKey& key) const override {
        static constexpr std::array<bool, GameSumLimit> Sums = GameTableSums(Values);
        return key.Half2() == 0 && key.Half1() < GameSumLimit && Sums[key.Half1()];
    }

  protected:
    TStatKey KeyOf(int32_t value) const override { return TStatKey::OfHalves(static_cast<uint32_t>(value)); }
    bool Selected(const TStatSelection& selected, int32_t value) const override {
        return selected.PairIn(static_cast<uint16_t>(value), 0);
    }
};

// The sum; every sum 15..240 is listed.
class TstSumValues final : public TTableSumStat<AllNumberValues> {
  public:
    static const TStatClass Class;
    TstSumValues(const TStatList& list, int index) : TTableSumStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
};

// The sum of the even numbers (0 when none).
class TstSumEvenValues final : public TTableSumStat<EvenNumberValues> {
  public:
    static const TStatClass Class;
    TstSumEvenValues(const TStatList& list, int index) : TTableSumStat(list, Class, index) {}
};

// The sum of the numbers in the prime set (0 when none).
class TstSumPrimeValues final : public TTableSumStat<PrimeNumberValues> {
  public:
    static const TStatClass Class;
    TstSumPrimeValues(const TStatList& list, int index) : TTableSumStat(list, Class, index) {}
};

// ---- SUM1..SUM3: whether the sum lies in a fixed band -----------------------------------------
struct TSumBand {
    int Low = 1;  // an index without a band has an empty one
    int High = 0;
};
// The band of SUM index; empty outside 1..3.
TSumBand SumBandOf(int index);

// 1 when the band holds the sum, else 0 ("Остальные").
class TstSumRanges final : public TMeasuredStat<TNumbersSum> {
  public:
    static const TStatClass Class;
    TstSumRanges(const TStatList& list, int index)
        : TMeasuredStat(list, Class, index), FBand(SumBandOf(index)) {}
    std::string ValueText(const TStatDraw& row) const override;
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, 1); }

  protected:
    int32_t ValueOf(int sum) const override { return sum >= FBand.Low && sum <= FBand.High ? 1 : 0; }
    // With the band row selected the band matches, otherwise the sums outside it do.
    bool Selected(const TStatSelection& selected, int32_t value) const override {
        return value == (selected.KeyIn(1, 0, 0, 0) ? 1 : 0);
    }

  private:
    TSumBand FBand;
};

// ---- S2T3: triples in which one number is the sum of two others -------------------------------
class TstSum2To3 final : public TMeasuredStat<TPairSumTriples> {
  public:
    static const TStatClass Class;
    TstSum2To3(const TStatList& list, int index) : TMeasuredStat(list, Class, index) {}
    // Five different numbers give at most 4 (1, 2, 3, 4, 5).
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, 4); }
};

// ---- SUMC, SUMV, SUMT: the sum after draws with (nearly) the reference draw's sum -------------
// The sums a draw of the window is judged by: its predecessor's (archive index - 1, zeros
// before the first draw), the reference draw's (the window's last draw) and its own.
struct TDrawSums {
    int Prev = 0;
    int Ref = 0;
    int Sum = 0;
};

// The filter tests the combination's sum alone, against the reference draw that the filter
// pass loaded once.
template <typename TBase>
class TSumChangeStat : public TMeasureFilterStat<TBase, TNumbersSum> {
  public:
    using TMeasureFilterStat<TBase, TNumbersSum>::TMeasureFilterStat;

  protected:
    // After the per-draw template has loaded draw `index` and the reference draw.
    TDrawSums SumsOfDraw(int index) const {
        return {SumBefore(index), RefSum(), NumbersSum(this->FCurDraw.Nums)};
    }
    int RefSum() const { return NumbersSum(this->FRefDraw.Nums); }
    // The sum of archive draw index - 1 (0 before the first draw).
    int SumBefore(int index) const { return NumbersSum(this->GetDraw(index - 1, false).Nums); }
};

// The pair (previous sum, sum) after every draw whose sum equals the reference sum, in P1-P2
// and P3-P4; the filter takes the combinations whose sum is a selected next sum.
class TstSumChange final : public TSumChangeStat<TCustomGraphStat> {
  public:
    static const TStatClass Class;
    TstSumChange(const TStatList& list, int index) : TSumChangeStat(list, Class, index) {}
    std::string ValueText(const TStatDraw& row) const override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    // The combination's sum less the sum of archive draw index - 1.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  protected:
    bool MeasureSelected(const TStatSelection& selected, int sum) const override {
        return selected.HalfIn(2, static_cast<uint32_t>(sum));
    }
};

// The change sum - previous sum (signed, in P1-P2) after every draw whose predecessor's sum
// lies within SumBand of the reference sum; the filter takes the combinations whose sum
// differs from the reference sum by a selected change.
class TstSumChangeSome final : public TSumChangeStat<TCustomStat> {
  public:
    static const TStatClass Class;
    TstSumChangeSome(const TStatList& list, int index) : TSumChangeStat(list, Class, index) {}
    std::string ValueText(const TStatDraw& row) const override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;

  protected:
    bool MeasureSelected(const TStatSelection& selected, int sum) const override {
        return selected.HalfIn(1, static_cast<uint32_t>(sum - RefSum()));
    }
};

// The direction of the sum (0 same, 1 up, -1 down; signed, in P1-P2) after every draw whose
// sum equals the reference sum; the filter compares the combination's sum with the
// reference sum.
class TstSumTrend final : public TSumChangeStat<TCustomGraphStat> {
  public:
    static const TStatClass Class;
    TstSumTrend(const TStatList& list, int index) : TSumChangeStat(list, Class, index) {}
    std::string ValueText(const TStatDraw& row) const override;
    void AddAllValues(int last, TStatDrawArray& rows) override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    // The direction of the combination's sum against the sum of archive draw index - 1.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  protected:
    bool MeasureSelected(const TStatSelection& selected, int sum) const override {
        return selected.HalfIn(1, static_cast<uint32_t>(Direction(sum, RefSum())));
    }

  private:
    static int32_t Direction(int sum, int before) { return sum > before ? 1 : sum < before ? -1 : 0; }
};

}  // namespace quintela
