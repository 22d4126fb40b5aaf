// The formula language of the shredding methods and its compiled form.
//
// A formula is an arithmetic expression over the variables n1..n5 (the numbers of the draw
// being valued), p1..p5 (the draw before) and t1..t5 (the draw before that). Blanks are
// ignored and letters may be of either case. Numbers are decimal with "." and an optional
// exponent ("1.5E-3"). + and - bind more weakly than *, / and ^ (power), which bind equally
// and are applied from left to right, so 2*3^2 is 36. A sign may lead a term ("-n1/n2" is
// -(n1/n2)) or follow *, / or ^, where it belongs to the operand after it ("2*-3"). The
// functions ARCTAN COS SIN TAN ABS EXP LN LOG SQRT SQR INT FRAC TRUNC ROUND ARCSIN ARCCOS
// SIGN NOT take one argument in parentheses right after the name.
//
// The compiled form is a register program: every variable, number and operation has a
// cell, and the operations are ordered by stage, the highest nk they depend on (stage 0:
// none, only numbers and p, t). Valuing combinations in list order then re-runs only the
// stages from the first number that changed (formula_run.h). A formula whose terms always fit
// 64-bit fractions also gets a plan for valuing sixteen sets at once (formula_lanes.h).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "stats/shredding/formula_number.h"

namespace quintela {

inline constexpr int FormulaStageCount = 6;  // stage 0 and the stages of n1..n5
inline constexpr int FormulaVariableCount = 15;
// Cells 0..4 are n1..n5, 5..9 p1..p5, 10..14 t1..t5.
inline constexpr int FormulaBeforeCell = 5;
inline constexpr int FormulaTwoBeforeCell = 10;
// At most this many cells (variables, numbers and operations) per formula, so that an
// evaluation keeps its cells on the stack.
inline constexpr int FormulaMaxCells = 256;

enum class TFormulaOp : uint8_t { Negate, Add, Subtract, Multiply, Divide, Power, Function };

struct TFormulaStep {
    TFormulaOp Op;
    TFormulaFunction Function;  // for Function
    uint16_t Result;
    uint16_t Left;
    uint16_t Right;  // binary operations
};

struct TFormulaConstant {
    uint16_t Cell;
    TFormulaNumber Value;
};

// The whole formula over several sets of numbers at once (formula_lanes.h), for a formula
// whose every term fits the quick fractions whatever the numbers (each 0..255) are. Each cell
// the formula uses has a slot with one value per lane.
inline constexpr int FormulaLaneCount = 16;
inline constexpr int FormulaMaxLaneSlots = 64;
inline constexpr uint8_t FormulaNoLaneSlot = 0xFF;

// The lane operations; the Whole ones take and give whole numbers (denominator 1).
enum class TFormulaLaneOp : uint8_t {
    Negate,
    WholeAdd,
    WholeSubtract,
    WholeMultiply,
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Abs,
    Sign,
    Not,
    Trunc,
    Frac,
};

struct TFormulaLaneStep {
    TFormulaLaneOp Op;
    uint8_t Result;
    uint8_t Left;
    uint8_t Right;
    int8_t Exponent;  // Power: the whole number the exponent is
};

struct TFormulaLaneConstant {
    uint8_t Slot;
    int64_t Num;
    int64_t Den;
};

struct TFormulaLaneNumber {
    uint8_t Position;  // 0..4: n1..n5
    uint8_t Slot;
};

struct TFormulaLanePlan {
    std::array<uint8_t, FormulaVariableCount> VariableSlots{};  // FormulaNoLaneSlot: not used
    std::vector<TFormulaLaneNumber> Numbers;                    // the n the formula uses
    std::vector<TFormulaLaneConstant> Constants;
    std::vector<TFormulaLaneStep> Steps;
    uint8_t RootSlot = 0;
    // Largest |numerator| and denominator the formula's value can have.
    uint64_t RootNumBound = 0;
    uint64_t RootDenBound = 0;
};

struct TFormulaProgram {
    std::vector<TFormulaConstant> Constants;
    std::vector<TFormulaStep> Steps;
    // The steps of stage s are Steps[StageStart[s]] up to Steps[StageStart[s + 1]].
    std::array<uint16_t, FormulaStageCount + 1> StageStart{};
    uint16_t Root = 0;      // the cell of the formula's value
    uint8_t RootStage = 0;  // the highest stage of all
    bool HasLanes = false;  // Lanes is usable
    TFormulaLanePlan Lanes;
};

// A formula that does not parse. Position counts characters from 1 (one past the end for a
// formula that stops too early).
class EFormulaError : public EQuintelaError {
  public:
    EFormulaError(int position, const std::string& reason);
    int Position() const { return FPosition; }
    const std::string& Reason() const { return FReason; }

  private:
    int FPosition;
    std::string FReason;
};

// Throws EFormulaError; what() is "Позиция N: <reason>".
TFormulaProgram CompileFormula(std::string_view text);

}  // namespace quintela
