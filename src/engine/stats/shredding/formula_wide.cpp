// One step of a formula program in the numbers of formula_number.h.
#include "stats/shredding/formula_narrow.h"

namespace quintela {

TStepResult TWideArithmetic::Run(const TFormulaStep& step, TCell* cells) {
    const TFormulaNumber& a = cells[step.Left];
    const TFormulaNumber& b = cells[step.Right];
    TFormulaNumber& out = cells[step.Result];
    bool done = false;
    switch (step.Op) {
        case TFormulaOp::Negate:
            done = NegateNumber(a, out);
            break;
        case TFormulaOp::Add:
            done = AddNumbers(a, b, out);
            break;
        case TFormulaOp::Subtract:
            done = SubtractNumbers(a, b, out);
            break;
        case TFormulaOp::Multiply:
            done = MultiplyNumbers(a, b, out);
            break;
        case TFormulaOp::Divide:
            done = DivideNumbers(a, b, out);
            break;
        case TFormulaOp::Power:
            done = PowerNumbers(a, b, out);
            break;
        case TFormulaOp::Function:
            done = ApplyFunction(step.Function, a, out);
            break;
    }
    return done ? TStepResult::Done : TStepResult::Undefined;
}

}  // namespace quintela
