// The formula language of the shredding methods: what a formula means, when its value is
// undefined, how a formula that does not parse is reported, and the digits taken from a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "kernel_test_lists.h"
#include "stats/shredding/formula_run.h"
#include "stats/shredding/shredder.h"

namespace quintela::test {
namespace {

using TNumbers = std::array<uint8_t, 5>;
constexpr TNumbers NoNumbers{};

// The value of a formula, worked out with the wide numbers and, where they can, the narrow
// ones; both must agree.
struct TOutcome {
    TStepResult State = TStepResult::Undefined;
    TFormulaNumber Value{};
};

TOutcome Evaluate(const std::string& text, const TNumbers& n = NoNumbers, const TNumbers& p = NoNumbers,
                  const TNumbers& t = NoNumbers) {
    const TFormulaProgram program = CompileFormula(text);
    TFormulaRun<TWideArithmetic> wide(program, p.data(), t.data());
    wide.Update(n.data());
    TFormulaRun<TNarrowArithmetic> narrow(program, p.data(), t.data());
    narrow.Update(n.data());
    if (narrow.State() != TStepResult::Inexact) {
        EXPECT_EQ(narrow.State(), wide.State()) << text;
        if (narrow.State() == TStepResult::Done) {
            EXPECT_TRUE(wide.Value().Exact()) << text;
            // Equal fractions: a/b = c/d when a*d = c*b.
            EXPECT_TRUE(wide.Value().Num * narrow.Value().Den ==
                        static_cast<TFormulaInt>(narrow.Value().Num) * wide.Value().Den)
                << text;
        }
    }
    return {wide.State(), wide.Value()};
}

struct TValueCase {
    const char* Text;
    long double Expected;
    bool Exact;  // the value must come out as an exact fraction
    TNumbers N = NoNumbers;
    TNumbers P = NoNumbers;
    TNumbers T = NoNumbers;
};

void ExpectValues(const std::vector<TValueCase>& cases) {
    for (const TValueCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TOutcome outcome = Evaluate(c.Text, c.N, c.P, c.T);
        ASSERT_EQ(outcome.State, TStepResult::Done);
        const long double got = outcome.Value.ToReal();
        EXPECT_LE(std::fabs(got - c.Expected), 1e-12L * std::max(1.0L, std::fabs(c.Expected))) << got;
        if (c.Exact) {
            EXPECT_TRUE(outcome.Value.Exact());
        }
    }
}

TEST(FormulaLanguage, OperatorsBindAndAssociateAsDescribed) {
    ExpectValues({
        {"2*3^2", 36, true},  // *, / and ^ bind equally, from left to right
        {"2^3^2", 64, true},
        {"8/4/2", 1, true},
        {"2^3*2", 16, true},
        {"2+3*4", 14, true},  // + and - bind more weakly
        {"10-4-3", 3, true},
        {"2*3+4*5", 26, true},
        {"(2+3)*4", 20, true},
        {"2^(1+2)", 8, true},
        {"-2^2", -4, true},  // a leading sign belongs to the term
        {"-n1/n2", -0.75, true, {3, 4}},
        {"+3", 3, true},
        {"--3", 3, true},
        {"2+-3", -1, true},
        {"2--3", 5, true},
        {"2*-3", -6, true},  // after * / ^ a sign belongs to the operand after it
        {"2*-3^2", 36, true},
        {"2^-1", 0.5, true},
        {"-(2+3)", -5, true},
        {"((n1))", 7, true, {7}},
    });
}

TEST(FormulaLanguage, NumbersVariablesAndNamesReadInAnyCaseWithBlanks) {
    ExpectValues({
        {"1.5", 1.5, true},
        {".5", 0.5, true},
        {"5.", 5, true},
        {"1E3", 1000, true},
        {"1e+2", 100, true},
        {"2.5e-1", 0.25, true},
        {"0.1+0.2", 0.3, true},
        {"12345678901234567890123456789012345678901234567890", 1.2345678901234567890e49L, false},
        {"1E-5000", 0, false},  // too small for a long double
        {" N1 + n2 ", 7, true, {3, 4}},
        {"n1+n2+n3+n4+n5", 15, true, {1, 2, 3, 4, 5}},
        {"P1*10+p5", 95, true, {}, {9, 0, 0, 0, 5}},
        {"t1 - T5", -4, true, {}, {}, {1, 2, 3, 4, 5}},
        {"S q R t ( 1 6 )", 4, true},
        {"sqr(n1)\t+\r\nabs(-1)", 10, true, {3}},
    });
}

TEST(FormulaLanguage, FunctionsFollowTheUsualDefinitions) {
    constexpr long double Pi = std::numbers::pi_v<long double>;
    ExpectValues({
        {"ARCTAN(1)", Pi / 4, false}, {"COS(0)", 1, false},
        {"SIN(0)", 0, false},         {"TAN(ARCTAN(2))", 2, false},
        {"ABS(-2.5)", 2.5, true},     {"EXP(1)", std::numbers::e_v<long double>, false},
        {"LN(EXP(2))", 2, false},     {"LOG(1000)", 3, false},  // base 10
        {"SQRT(2.25)", 1.5, true},    {"SQRT(2)", std::numbers::sqrt2_v<long double>, false},
        {"SQR(-3)", 9, true},         {"INT(-2.7)", -2, true},       // toward zero
        {"TRUNC(2.7)", 2, true},      {"FRAC(-2.75)", -0.75, true},  // the sign stays
        {"ROUND(2.5)", 2, true},                                     // halves to the even neighbour
        {"ROUND(3.5)", 4, true},      {"ROUND(-2.5)", -2, true},
        {"ROUND(2.51)", 3, true},     {"ROUND(SQRT(2))", 1, false},
        {"ARCSIN(1)", Pi / 2, false}, {"ARCCOS(1)", 0, false},
        {"SIGN(-7)", -1, true},       {"SIGN(0)", 0, true},
        {"NOT(0)", 1, true},          {"NOT(0.5)", 0, true},
        {"(-8)^3", -512, true},       {"(-2)^-3", -0.125, true},
        {"4^0.5", 2, false},          {"0^0", 1, true},
    });
}

TEST(FormulaLanguage, UndefinedValuesAreReportedNotRaised) {
    const std::vector<std::pair<const char*, TNumbers>> cases = {
        {"1/0", NoNumbers},
        {"n1/(n2-n3)", {5, 4, 4}},
        {"LN(0)", NoNumbers},
        {"LN(-1)", NoNumbers},
        {"LOG(0)", NoNumbers},
        {"SQRT(-1)", NoNumbers},
        {"ARCSIN(2)", NoNumbers},
        {"ARCCOS(-1.5)", NoNumbers},
        {"0^-1", NoNumbers},
        {"(-8)^(1/3)", NoNumbers},
        {"EXP(100000)", NoNumbers},
        {"EXP(100000)-EXP(100000)", NoNumbers},
        {"n1/p1", {3}},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(Evaluate(text, n).State, TStepResult::Undefined) << text;
}

TEST(FormulaLanguage, SyntaxErrorsNameThePositionAndTheReason) {
    struct TCase {
        std::string Text;
        int Position;
        std::string Reason;
    };
    const std::vector<TCase> cases = {
        {"", 1, "пустая формула"},
        {"   ", 1, "пустая формула"},
        {"n1+", 4, "формула обрывается: ожидается число, переменная, функция или «(»"},
        {"(n1+n2", 7, "не хватает «)»"},
        {"n1+n2)", 6, "лишняя «)»"},
        {"n1 n2", 1, "неизвестное имя «n1n2»"},  // blanks are ignored, so the names run together
        {"n6+1", 1, "неизвестное имя «n6»"},
        {"2+ x1", 4, "неизвестное имя «x1»"},
        {"2**3", 3, "ожидается число, переменная, функция или «(»"},
        {"sin n1", 1, "неизвестное имя «sinn1»"},
        {"sqrt+2", 5, "после «sqrt» ожидается «(»"},
        {"cos(1", 6, "не хватает «)»"},
        {"cos(1 2 3", 10, "не хватает «)»"},
        {"n1 $ 2", 4, "недопустимый символ «$»"},
        {"n1+ф", 4, "недопустимый символ «ф»"},  // positions count characters, not bytes
        {"ф+n1", 1, "недопустимый символ «ф»"},
        {"1E", 1, "неверная запись числа"},
        {"1e+x", 1, "неверная запись числа"},
        {"1..2", 3, "ожидается знак операции"},
        {"2(3)", 2, "ожидается знак операции"},
        {"1E5000", 1, "число слишком велико"},
        {std::string(150, '(') + "1" + std::string(150, ')'), 102, "слишком много вложенных скобок"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            CompileFormula(c.Text);
            ADD_FAILURE() << "parsed";
        } catch (const EFormulaError& e) {
            EXPECT_EQ(e.Position(), c.Position);
            EXPECT_EQ(e.Reason(), c.Reason);
            EXPECT_EQ(std::string(e.what()), "Позиция " + std::to_string(c.Position) + ": " + c.Reason);
        }
        EXPECT_EQ(FormulaSyntaxError(c.Text), "Позиция " + std::to_string(c.Position) + ": " + c.Reason);
    }
}

TEST(FormulaLanguage, AFormulaHasAtMostTheCellsAnEvaluationKeepsOnItsStack) {
    std::string text = "n1";
    while (text.size() < 2000) text += "+n1";
    try {
        CompileFormula(text);
        ADD_FAILURE() << "parsed";
    } catch (const EFormulaError& e) {
        EXPECT_EQ(e.Reason(), "формула слишком длинная");
    }
    EXPECT_FALSE(FormulaSyntaxError("n1+n1*n1-n1/n1^n1"));
}

// ---- the digits ------------------------------------------------------------------------

// The value of numbers n through each way the program can take: one set at a time with the
// narrow numbers, one at a time with the wide ones (ROUND has no narrow form), and sixteen
// sets at once in the lanes (which need a formula that reads n5), with the vector forms and
// without.
std::vector<uint32_t> ValuesEveryWay(const std::string& text, int places, const TNumbers& n) {
    std::vector<uint32_t> values;
    values.push_back(TShredder(text, places).Value(n.data(), NoNumbers.data(), NoNumbers.data()));
    values.push_back(
        TShredder("(" + text + ")+ROUND(0)", places).Value(n.data(), NoNumbers.data(), NoNumbers.data()));
    ForEachKernelForm([&](const std::string&) {
        const TShredder shredder("(" + text + ")+0*n5", places);
        TShredderRun run(shredder, NoNumbers.data(), NoNumbers.data());
        std::vector<TCombRec> combs(FormulaLaneCount, TCombRec{{n[0], n[1], n[2], n[3], n[4]}});
        std::vector<uint32_t> block(combs.size());
        run.Values(combs.data(), combs.size(), block.data());
        values.push_back(block.back());
    });
    return values;
}

TEST(ShreddingDigits, ExactValuesNeverCrossATruncationBoundary) {
    struct TCase {
        const char* Text;
        int Places;
        TNumbers N;
        uint32_t Expected;
    };
    const std::vector<TCase> cases = {
        // In binary floating point each of these lies a hair below the value written.
        {"(n4+n5)/(n1+n2+n3)", 2, {1, 2, 7, 8, 10}, 80},  // 18/10 = 1.8
        {"n1/n2", 2, {29, 100}, 29},                      // 0.29
        {"n1/n2", 2, {57, 100}, 57},                      // 0.57
        {"(n1+n2)/n3", 2, {115, 0, 100}, 15},             // 1.15
        {"n1/n2+n3", 2, {7, 20, 4}, 35},                  // 4.35
        {"n1+n2/1000", 3, {1, 1}, 1},                     // 1.001
        {"n1/n2", 1, {7, 10}, 7},                         // 0.7
        {"n1/n2", 5, {1, 8}, 12500},                      // 0.125
        {"-n1/n2", 2, {29, 100}, 29},                     // the fraction of |x|
        {"1.15", 2, {}, 15},
        {"0.29*n1", 2, {1}, 29},
        {"n1/n2-n3/n4", 2, {3, 10, 1, 100}, 29},  // 0.29 again, as a difference
        // Just below a whole number the digits are all nines, not zeros.
        {"1-n1/100000", 5, {1}, 99999},
        {"n1/n2", 2, {3, 1}, 0},
        {"(n1+n2+n3)/(n4+n5)", 2, {3, 14, 22, 35, 41}, 51},  // 39/76 = 0.5131...
        {"(n4+n5)/(n1+n2+n3)", 2, {3, 14, 22, 35, 41}, 94},  // 76/39 = 1.9487...
        {"(n1+n2)/(n3+n4+n5)", 2, {3, 14, 22, 35, 41}, 17},  // 17/98 = 0.1734...
        {"(n4+n5)/(n1+n2+n3)", 3, {3, 14, 22, 35, 41}, 948},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " places " + std::to_string(c.Places));
        for (uint32_t value : ValuesEveryWay(c.Text, c.Places, c.N)) EXPECT_EQ(value, c.Expected);
    }
}

TEST(ShreddingDigits, WholeAndUndefinedValuesGiveZeroAndPlacesAreBounded) {
    const TNumbers n = {3, 14, 22, 35, 41};
    EXPECT_EQ(TShredder("n1+n2", 2).Value(n.data(), NoNumbers.data(), NoNumbers.data()), 0u);
    EXPECT_EQ(TShredder("n1/0", 2).Value(n.data(), NoNumbers.data(), NoNumbers.data()), 0u);
    EXPECT_EQ(TShredder("(n1+n2", 2).Value(n.data(), NoNumbers.data(), NoNumbers.data()), 0u);
    // 0 places: every value 0; more than 5 count as 5.
    const TShredder none("n1/n5", 0), many("n1/n5", 9);
    EXPECT_EQ(none.ValueLimit(), 1u);
    EXPECT_EQ(none.Value(n.data(), NoNumbers.data(), NoNumbers.data()), 0u);
    EXPECT_EQ(many.Places(), 5);
    EXPECT_EQ(many.ValueLimit(), 100000u);
    EXPECT_EQ(many.Value(n.data(), NoNumbers.data(), NoNumbers.data()), 7317u);  // 3/41 = 0.0731707...
}

// Sets valued one after another reuse what they share with the set before; the answers
// must be those of each set valued afresh, whichever numbers change and whatever fails.
TEST(ShreddingDigits, ValuesInAnyOrderAreThoseOfEachSetAlone) {
    const std::vector<std::pair<const char*, int>> formulas = {
        {"(n1+n2+n3)/(n4+n5)", 2},
        {"n1/(n2-n3)+n4/(n5-n4)", 3},        // divisions by zero in several stages
        {"n1/n2+n3/n4+n5/n1", 5},            // fractions all the way
        {"(n1*n2*n3*n4*n5)^4/(n5+1)^3", 4},  // overflows the narrow numbers
        {"SQRT(n1*n5)+ROUND(n2/n3)/7", 2},   // no exact or narrow value
        {"p1/100+t1/10000+n5/(n4-p2)", 4},   // draws before
        {"n2^-2+FRAC(n1/7)-INT(n3/n4)", 5},
        {"n1/7", 5},  // the value depends on n1 only
        // Lanes that divided by zero go on with the denominator 1: their terms must still fit
        // (a sanitizer build catches the overflow that made no difference to the values).
        {"(n5/0+n1^6)*(n2^5)", 2},
    };
    const std::vector<TCombRec> combs = MixedCombs(3000, 17);
    const TNumbers p = {12, 30, 7, 44, 2}, t = {5, 6, 7, 8, 9};
    for (const auto& [text, places] : formulas) {
        SCOPED_TRACE(text);
        const TShredder shredder(text, places);
        std::vector<uint32_t> alone(combs.size());
        for (size_t i = 0; i < combs.size(); ++i)
            alone[i] = shredder.Value(combs[i].Nums, p.data(), t.data());
        TShredderRun oneByOne(shredder, p.data(), t.data());
        for (size_t i = 0; i < combs.size(); ++i) ASSERT_EQ(oneByOne.Value(combs[i].Nums), alone[i]) << i;
        ForEachKernelForm([&](const std::string& form) {
            TShredderRun blocks(shredder, p.data(), t.data());
            std::vector<uint32_t> values(combs.size());
            // Uneven blocks, with single values between them.
            for (size_t begin = 0, n = 1; begin < combs.size(); begin += n, n = n * 2 + 3) {
                n = std::min(n, combs.size() - begin);
                blocks.Values(combs.data() + begin, n, values.data() + begin);
                if (begin + n < combs.size()) {
                    ASSERT_EQ(blocks.Value(combs[begin + n].Nums), alone[begin + n]);
                }
            }
            EXPECT_EQ(values, alone) << form;
        });
    }
}

}  // namespace
}  // namespace quintela::test
