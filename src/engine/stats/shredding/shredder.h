// A shredding formula as the methods use it: the text compiled once, with the number of
// decimal places it is shredded to. The value of numbers n with the draws p and t before
// them is Trunc(Frac(|x|) * 10^places) of the formula's value x, and 0 wherever x is
// undefined and for a formula that does not parse.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "stats/shredding/formula_lanes.h"
#include "stats/shredding/formula_run.h"

namespace quintela {

class TShredder {
  public:
    // The dialog offers 1..5 places; more read from a settings file count as 5, since the
    // values of 5 places already need more than 16 bits.
    static constexpr int MaxPlaces = 5;

    TShredder(std::string_view text, int places);

    bool Parsed() const { return FProgram.has_value(); }
    int Places() const { return FPlaces; }
    // Values are 0 up to this less one (1 for 0 places).
    uint32_t ValueLimit() const { return FLimit; }
    // The value of one set of numbers (five each; zeros for a draw outside the archive).
    uint32_t Value(const uint8_t* n, const uint8_t* p, const uint8_t* t) const;

  private:
    friend class TShredderRun;
    std::optional<TFormulaProgram> FProgram;
    int FPlaces;
    uint32_t FLimit;
};

// The values of many sets of numbers n with the same p and t, in any order. One at a time, what
// a set shares in front with the set before is not worked out again, the quick fractions of
// formula_narrow.h do the work and a set they cannot value exactly is valued with the wide
// numbers; blocks go through the lanes of formula_lanes.h where the formula has them. One
// object per thread; nothing is allocated.
class TShredderRun {
  public:
    TShredderRun(const TShredder& shredder, const uint8_t* p, const uint8_t* t);
    TShredderRun(const TShredderRun&) = delete;
    TShredderRun& operator=(const TShredderRun&) = delete;

    uint32_t Value(const uint8_t* n) {
        if (!FNarrow) return 0;
        const int from = FNarrow->Update(n);
        if (from > FRootStage && FHaveValue) return FValue;
        FHaveValue = true;
        switch (FNarrow->State()) {
            case TStepResult::Done:
                return FValue = NarrowFractionDigits(FNarrow->Value(), FPlaces);
            case TStepResult::Undefined:
                return FValue = 0;
            case TStepResult::Inexact:
                break;
        }
        return FValue = WideValue(n);
    }

    // values[i] := Value(combs[i].Nums) for i < count, through the lanes of formula_lanes.h
    // where the formula has them.
    void Values(const TCombRec* combs, size_t count, uint32_t* values);

  private:
    uint32_t WideValue(const uint8_t* n);

    std::optional<TFormulaRun<TNarrowArithmetic>> FNarrow;  // none: every value is 0
    std::optional<TFormulaRun<TWideArithmetic>> FWide;
    int FPlaces;
    int FRootStage = 0;
    const TFormulaLanePlan* FLanePlan = nullptr;  // for formulas that have lanes
    std::optional<TFormulaLanes> FLanes;
    uint8_t FBefore[NumsInDraw] = {};
    uint8_t FTwoBefore[NumsInDraw] = {};
    uint32_t FValue = 0;
    bool FHaveValue = false;
};

// Whether the text parses; the parser's message ("Позиция N: <reason>") when it does not.
std::optional<std::string> FormulaSyntaxError(std::string_view text);

}  // namespace quintela
