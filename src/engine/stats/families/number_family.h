// The number family (group 0): the five main numbers themselves, their digits, how many are
// even, small or prime and the patterns of these properties, the number at a position and
// the extra numbers.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "stats/number_pattern_kernels.h"
#include "stats/stat_bases.h"

namespace quintela {

// Properties of a main number (any byte value may be asked).
constexpr bool IsEvenNumber(uint8_t n) { return (n & 1) == 0; }
constexpr bool IsOddNumber(uint8_t n) { return (n & 1) != 0; }
constexpr bool IsSmallNumber(uint8_t n) { return n >= 1 && n <= MaxNumber / 2; }  // 1..25
constexpr bool IsLargeNumber(uint8_t n) { return n > MaxNumber / 2; }             // above 25
// The primes below 256 together with 1, which counts as prime here: a table, since the
// filter asks it five times per combination.
inline constexpr auto PrimeTable = [] {
    std::array<bool, 256> table{};
    for (int n = 1; n < 256; ++n) {
        table[n] = true;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0) table[n] = false;
    }
    return table;
}();
constexpr bool IsPrimeNumber(uint8_t n) { return PrimeTable[n]; }

// How many of five numbers have a property: the value k of the count statistics.
template <bool (*Property)(uint8_t)>
constexpr int CountWith(const uint8_t* nums) {
    int k = 0;
    for (int i = 0; i < NumsInDraw; ++i) k += Property(nums[i]) ? 1 : 0;
    return k;
}
// The 5-bit pattern of a property, the first number in bit 4.
template <bool (*Property)(uint8_t)>
constexpr uint32_t PatternOf(const uint8_t* nums) {
    uint32_t pattern = 0;
    for (int i = 0; i < NumsInDraw; ++i) pattern = pattern * 2 + (Property(nums[i]) ? 1 : 0);
    return pattern;
}
// The byte values having a property, for the block kernels.
template <bool (*Property)(uint8_t)>
inline constexpr TByteSet BytesWith = TByteSet::Where(Property);


// ---- NUMS: each of the five numbers ------------------------------------------------------
class TstValues final : public TCustomValuesStat {
  public:
    static const TStatClass Class;
    TstValues(const TStatList& list, int index) : TCustomValuesStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, MaxNumber); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
};

// ---- DIGS: each decimal digit of each number ----------------------------------------------
class TstDigits final : public TCustomNumbersStat {
  public:
    static const TStatClass Class;
    TstDigits(const TStatList& list, int index) : TCustomNumbersStat(list, Class, index) {}
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, 9); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;

  private:
    void MergeDigits(const uint8_t* nums, TStatDrawArray& rows, bool trackPeriods);
};

// ---- EVEN, SMAL, PRIM and EVNV, SMLV, PRMV: values read from the property's pattern ---------
// The count statistics take the number of set bits (key k), the pattern statistics the
// pattern itself (key in the first half).
struct TPatternBitCount {
    static uint32_t Value(uint32_t pattern) { return static_cast<uint32_t>(std::popcount(pattern)); }
    static TStatKey Key(uint32_t value) { return TStatKey::Of(static_cast<uint16_t>(value)); }
    static bool Selected(const TStatSelection& selected, uint32_t value) {
        return selected.PartIn(1, static_cast<uint16_t>(value));
    }
};
struct TWholePattern {
    static uint32_t Value(uint32_t pattern) { return pattern; }
    static TStatKey Key(uint32_t value) { return TStatKey::OfHalves(value); }
    static bool Selected(const TStatSelection& selected, uint32_t value) { return selected.HalfIn(1, value); }
};

template <typename TBase, bool (*Property)(uint8_t), typename TReading>
class TNumberPatternStat : public TBase {
  public:
    using TBase::TBase;
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override {
        TCustomStat::AddCombinationValues(comb, rows);
        this->MergeRow(rows, TReading::Key(ValueOf(comb.Nums)), false);
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        this->MergeRow(rows, TReading::Key(ValueOf(this->FCurDraw.Nums)), true);
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        return TReading::Selected(selected, ValueOf(comb.Nums));
    }
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int, bool, bool) const override {
        const uint32_t matching =
            PatternsWhere([&](uint32_t p) { return TReading::Selected(selected, TReading::Value(p)); });
        MatchNumberPatterns({BytesWith<Property>, matching}, combs, count, flags);
    }
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override {
        TPatternCounts counts{};
        CountNumberPatterns(BytesWith<Property>, combs, counts);
        for (uint32_t p = 0; p < NumberPatternCount; ++p)
            this->MergeCombinationCount(rows, TReading::Key(TReading::Value(p)), static_cast<int32_t>(counts[p]));
    }

  protected:
    static uint32_t ValueOf(const uint8_t* nums) { return TReading::Value(PatternOf<Property>(nums)); }
};

// How many numbers have the property, k:(5-k).
template <bool (*Property)(uint8_t)>
class TNumberCountStat : public TNumberPatternStat<TCustomRatioStat, Property, TPatternBitCount> {
  public:
    using TNumberPatternStat<TCustomRatioStat, Property, TPatternBitCount>::TNumberPatternStat;
    // k = 1..5; 0 is not listed in advance.
    void AddAllValues(int last, TStatDrawArray& rows) override {
        TCustomStat::AddAllValues(last, rows);
        for (uint16_t k = 1; k <= NumsInDraw; ++k) this->ListValue(rows, TStatKey::Of(k));
    }
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(0, NumsInDraw); }
    int32_t CombinationValue(const TCombRec& comb, int, int, bool) override {
        return CountWith<Property>(comb.Nums);
    }
};

class TstEvenCount final : public TNumberCountStat<IsEvenNumber> {
  public:
    static const TStatClass Class;
    TstEvenCount(const TStatList& list, int index) : TNumberCountStat(list, Class, index) {}
};

class TstSmallCount final : public TNumberCountStat<IsSmallNumber> {
  public:
    static const TStatClass Class;
    TstSmallCount(const TStatList& list, int index) : TNumberCountStat(list, Class, index) {}
};

class TstPrimeCount final : public TNumberCountStat<IsPrimeNumber> {
  public:
    static const TStatClass Class;
    TstPrimeCount(const TStatList& list, int index) : TNumberCountStat(list, Class, index) {}
};

// The pattern of the property, the first number in bit 4.
template <bool (*SetBit)(uint8_t)>
using TNumberMaskStat = TNumberPatternStat<TCustomMaskStat, SetBit, TWholePattern>;

// Bit 1 for an odd number: "Ч" even, "н" odd.
class TstEvenValues final : public TNumberMaskStat<IsOddNumber> {
  public:
    static const TStatClass Class;
    TstEvenValues(const TStatList& list, int index) : TNumberPatternStat(list, Class, index) {}
    std::string_view ClearBitLetter() const override { return "Ч"; }
    std::string_view SetBitLetter() const override { return "н"; }
};

// Bit 1 for a number above 25: "1" for 1..25, "2" for 26..50. Only patterns that occurred
// are listed.
class TstSmallValues final : public TNumberMaskStat<IsLargeNumber> {
  public:
    static const TStatClass Class;
    TstSmallValues(const TStatList& list, int index) : TNumberPatternStat(list, Class, index) {}
    std::string_view ClearBitLetter() const override { return "1"; }
    std::string_view SetBitLetter() const override { return "2"; }
    void AddAllValues(int last, TStatDrawArray& rows) override { TCustomStat::AddAllValues(last, rows); }
};

// Bit 1 for a prime: "С" composite, "П" prime.
class TstPrimeValues final : public TNumberMaskStat<IsPrimeNumber> {
  public:
    static const TStatClass Class;
    TstPrimeValues(const TStatList& list, int index) : TNumberPatternStat(list, Class, index) {}
    std::string_view ClearBitLetter() const override { return "С"; }
    std::string_view SetBitLetter() const override { return "П"; }
};

// ---- POS1..POS5: the number at a position of the draw ----------------------------------------
class TstPosVal final : public TCustomGraphStat {
  public:
    static const TStatClass Class;
    TstPosVal(const TStatList& list, int index) : TCustomGraphStat(list, Class, index) {}
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override { return key.IsSingleIn(1, MaxNumber); }
    void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows) override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) override;
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  private:
    bool HasPosition() const { return FIndex >= 1 && FIndex <= NumsInDraw; }
    // The number at this object's position; 0 for an index outside 1..5.
    uint8_t AtPosition(const uint8_t* nums) const { return HasPosition() ? nums[FIndex - 1] : 0; }
};

// ---- POE1..POE2: an extra number of the draw; combinations have none ---------------------------
class TstPosExt final : public TCustomGraphStat {
  public:
    static const TStatClass Class;
    TstPosExt(const TStatList& list, int index) : TCustomGraphStat(list, Class, index) {}
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    // Never matches: extra numbers are not part of a combination.
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;
    // The extra number of archive draw `index`; the combination is not used.
    int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) override;

  private:
    uint8_t ExtraOf(const TDrawRec& draw) const {
        return FIndex >= 1 && FIndex <= ExtrasInDraw ? draw.Extras[FIndex - 1] : 0;
    }
};

}  // namespace quintela
