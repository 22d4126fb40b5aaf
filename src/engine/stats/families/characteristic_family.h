// The characteristic-number family (group 11): the characteristic number of a draw's five
// numbers (characteristic_kernels.h), taken in drawn or ascending order as SortedDraws says,
// combinations as stored. VRN1 and VRN2 are single values with a full-set distribution and a
// graph; VRN3 proposes the number of the window's last draw and its multiples as numbers of
// the next draw.
#pragma once
#include <cstdint>
#include <string>

#include "stats/families/characteristic_kernels.h"
#include "stats/families/measured_stat.h"

namespace quintela {

// The largest values five different numbers 1..50 give in some order (worked out by trying
// every order of every five numbers): a difference d of at most 48 (1, 50, 49, 48, 47), and
// a sum x + y with |x - y| < 2 of at most 93 (1, 48, 49, 50, 2). Ascending numbers give 45
// at most in both modes.
inline constexpr uint16_t MaxVarnelDifference = 48;
inline constexpr uint16_t MaxVarnelCloseSum = 93;

// ---- VRN1, VRN2: the characteristic number of the draw or combination ------------------------
template <TVarnelMode Mode>
class TCustomVarnelGraphStat : public TMeasuredStat<TCharacteristicMeasure<Mode>> {
  public:
    using TMeasuredStat<TCharacteristicMeasure<Mode>>::TMeasuredStat;
    bool CanHaveValue(const TStatKey& key) const override {
        return key.IsSingleIn(0, Mode == TVarnelMode::Difference ? MaxVarnelDifference : MaxVarnelCloseSum);
    }
};

class TstVarnel1 final : public TCustomVarnelGraphStat<TVarnelMode::Difference> {
  public:
    static const TStatClass Class;
    TstVarnel1(const TStatList& list, int index) : TCustomVarnelGraphStat(list, Class, index) {}
};

class TstVarnel2 final : public TCustomVarnelGraphStat<TVarnelMode::SumWhenClose> {
  public:
    static const TStatClass Class;
    TstVarnel2(const TStatList& list, int index) : TCustomVarnelGraphStat(list, Class, index) {}
};

// ---- VRN3: the number of the window's last draw and its multiples, for the next draw ----------
// Only the window's last draw gives rows: its characteristic number in the dynamic mode (key
// P1; the two values 1 and s as P1 = s, P2 = 1, P4 = 2), then every multiple of P1 within
// 1..50 from the largest down to twice P1. A row's count is 1 when its value is a number of
// the draw after the window, else 0. The filter takes the selected values as game numbers.
class TstVarnel3 final : public TCustomStat {
  public:
    static const TStatClass Class;
    TstVarnel3(const TStatList& list, int index) : TCustomStat(list, Class, index) {}
    // P1, and " (P2)" for the two values: "9 (1)".
    std::string ValueText(const TStatDraw& row) const override;
    bool CanHaveValue(const TStatKey& key) const override;
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override;
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last, bool sorted,
                            bool exclude) const override;
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override;

  private:
    // Row with the key and, as its count, whether the value is a main number of `next`.
    void MergeProposal(TStatDrawArray& rows, const TStatKey& key, const TDrawRec& next);
};

}  // namespace quintela
