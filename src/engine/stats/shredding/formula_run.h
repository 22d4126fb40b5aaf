// Evaluation of a compiled formula (formula_program.h) for many draws or combinations that
// share the draws before (p, t): those and the numbers are put in once, and each new set of
// numbers n re-runs only the stages from the first of n1..n5 that changed. Nothing is
// allocated: the cells live in the object, so one object serves one thread.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "stats/shredding/formula_narrow.h"
#include "stats/shredding/formula_program.h"

namespace quintela {

// TArithmetic is TNarrowArithmetic or TWideArithmetic (formula_narrow.h).
template <typename TArithmetic>
class TFormulaRun {
  public:
    using TCell = typename TArithmetic::TCell;

    // before, twoBefore: the five numbers each of p1..p5 and t1..t5. Runs stage 0.
    TFormulaRun(const TFormulaProgram& program, const uint8_t* before, const uint8_t* twoBefore)
        : FProgram(program) {
        for (int i = 0; i < 5; ++i) {
            FCells[FormulaBeforeCell + i] = TArithmetic::Whole(before[i]);
            FCells[FormulaTwoBeforeCell + i] = TArithmetic::Whole(twoBefore[i]);
        }
        for (const TFormulaConstant& constant : program.Constants)
            if (!TArithmetic::FromConstant(constant.Value, FCells[constant.Cell]))
                Stop(0, TStepResult::Inexact);
        if (FStoppedStage != 0) RunStages(0, 0);
    }
    TFormulaRun(const TFormulaRun&) = delete;
    TFormulaRun& operator=(const TFormulaRun&) = delete;

    // Puts the five numbers n1..n5 in and works out what depends on the changed ones; gives
    // the first stage worked out again (FormulaStageCount when none was).
    int Update(const uint8_t* numbers) {
        // n1 in the lowest byte; read as 4 + 1 bytes, since a 5-byte copy into an 8-byte
        // word read back at once stalls the load.
        uint32_t firstFour;
        std::memcpy(&firstFour, numbers, 4);
        const uint64_t packed = firstFour | (uint64_t{numbers[4]} << 32);
        int from = 1;
        if (FStarted) {
            const uint64_t changed = packed ^ FNumbers;
            if (changed == 0) return FormulaStageCount;
            from = std::countr_zero(changed) / 8 + 1;
        }
        FStarted = true;
        FNumbers = packed;
        for (int k = from; k <= 5; ++k) FCells[k - 1] = TArithmetic::Whole(numbers[k - 1]);
        // What stopped a stage before `from` still stands; the stages from `from` on are new.
        if (FStoppedStage < from) return from;
        FStoppedStage = FormulaStageCount;
        FState = TStepResult::Done;
        if (from <= FProgram.RootStage) RunStages(from, FProgram.RootStage);
        return from;
    }
    // Done, or why there is no value.
    TStepResult State() const { return FState; }
    // The formula's value when State() is Done.
    const TCell& Value() const { return FCells[FProgram.Root]; }
    uint8_t RootStage() const { return FProgram.RootStage; }

  private:
    // The stages lie one after the other, so stages from..to are one run of steps.
    void RunStages(int from, int to) {
        const TFormulaStep* const begin =
            FProgram.Steps.data() + FProgram.StageStart[static_cast<size_t>(from)];
        const TFormulaStep* const end =
            FProgram.Steps.data() + FProgram.StageStart[static_cast<size_t>(to) + 1];
        for (const TFormulaStep* step = begin; step != end; ++step)
            if (const TStepResult result = TArithmetic::Run(*step, FCells); result != TStepResult::Done)
                return Stop(StageOf(step), result);
    }
    int StageOf(const TFormulaStep* step) const {
        const auto at = static_cast<uint16_t>(step - FProgram.Steps.data());
        int stage = 0;
        while (FProgram.StageStart[static_cast<size_t>(stage) + 1] <= at) ++stage;
        return stage;
    }
    void Stop(int stage, TStepResult why) {
        FStoppedStage = stage;
        FState = why;
    }

    const TFormulaProgram& FProgram;
    uint64_t FNumbers = 0;  // the last n1..n5
    bool FStarted = false;
    int FStoppedStage = FormulaStageCount;  // the stage a step stopped; FormulaStageCount = none
    TStepResult FState = TStepResult::Done;
    TCell FCells[FormulaMaxCells];  // left uninitialised until a step or Update writes one
};

}  // namespace quintela
